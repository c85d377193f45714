/*
 * Shows the first-recharge reward in one of two layouts, chosen once in init from the player's
 * "isFirst" state: a line of cells with the contents, or a gift with a Collect button. Collecting
 * is a purchase of the reward's bag through the warehouse, and the list that holds the row is told
 * once it has been sent.
 */
#include "Classes/gui/scene/vip/PutVIPFristItem.h"

#include "Classes/entity/VIPInfo.h"
#include "Classes/entity/Warehouse.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/vip/MessButton.h"
#include "Classes/gui/widget/ItemVIPItem.h"

namespace {

constexpr int kRowPieces = 1027;
// Cell i stands at x 186 + 176 * i, so the third one is at 538.
constexpr float kFirstCellX = 186;
constexpr float kCellPitch = 176;
constexpr float kNameBelowCell = -2;
/// Small enough for the hint and the contents to end before the Collect button.
constexpr int kLineFontSize = 20;

enum GiftType { GIFT_ITEM = 0, GIFT_SILVER = 1, GIFT_GOLD = 2 };

const VIPInfo& vip() {
    return *thePlayer().m_vipInfo;
}

}  // namespace

bool PutVIPFristItem::init() {
    if (!Widget::init()) return false;
    setOpacity(0);
    m_bgImg = addPanel(this, "all_di3_", kRowPieces, kSize, at(kSize.width / 2, kSize.height / 2));
    setContentSize(kSize);
    auto* plate = addImage(m_bgImg, "pay_changdi.png", at(m_bgImg, 0.5f, 0.85f));
    addImage(plate, "pay_shouchong_biaoti.png", centreOf(plate));
    switch (vip().queryInt("isFirst", 0)) {
        case FIRST_RECHARGE_NONE: buildPreview(); break;
        case FIRST_RECHARGE_REWARD_WAITING: buildCollect(); break;
        // In another state the row keeps its title plate alone, and collectButton() stays null.
        default: break;
    }
    return true;
}

void PutVIPFristItem::buildPreview() {
    const Json::Value& rewards = json::at(vip().m_json, "firstReward");
    for (Json::ArrayIndex i = 0; i < rewards.size(); ++i) {
        const Json::Value& reward = rewards[i];
        auto* cell = add<ItemVIPItem>(
            m_bgImg, at(kFirstCellX + kCellPitch * static_cast<float>(i), kSize.height * 0.45f));
        // The preview cells have no click handler, so they aren't click targets either.
        cell->clickTarget = false;
        switch (json::asInt(reward, "type")) {
            case GIFT_SILVER: cell->setItem("coin"); break;
            case GIFT_GOLD: cell->setItem("money"); break;
            case GIFT_ITEM: cell->setItem(json::asString(reward, "resID")); break;
            // An unknown type sets no picture, but its name is still written under the cell.
            default: break;
        }
        addText(cell, json::asString(reward, "name"), "white_4",
                at(cell->getContentSize().width / 2, kNameBelowCell).anchor(kTop));
    }
}

void PutVIPFristItem::buildCollect() {
    // The one id serves twice: it finds the icon in the item table and names the goods that the
    // button purchases.
    const std::string bagId = vip().queryStr("frID");
    const std::string icon = json::asString(tables().item(), bagId, "iconPath");
    auto* gift = add<ItemVIPItem>(m_bgImg, at(m_bgImg, 0.06f, 0.4f).anchor(kLeft));
    // Without an icon in the table a general gift picture is shown.
    gift->setItem(icon.empty() ? "libao.png" : icon);
    gift->bindEvtClick(this, &PutVIPFristItem::onItemBtnClicked);
    addImage(m_bgImg, "pay_xian.png", at(m_bgImg, 0.21f, 0.4f));
    addImage(m_bgImg, "pay_shouchongzi.png", at(m_bgImg, 0.24f, 0.6f).anchor(kLeft));
    auto* hint =
        addText(m_bgImg, tr("vip16"), {"white_4", kLineFontSize}, at(m_bgImg, 0.24f, 0.4f).anchor(kLeft));
    hint->addTagText(tr("vip08"), "green_3");

    std::string names;
    for (const Json::Value& reward : json::at(vip().m_json, "firstReward")) {
        // The separator goes before each name but the first, so two names have one between them
        // and a single name has none.
        if (!names.empty()) names += tr("vip12");
        names += json::asString(reward, "name");
    }
    auto* contents = addText(m_bgImg, tr("vip11") + names, {"white_4", kLineFontSize},
                             at(m_bgImg, 0.24f, 0.2f).anchor(kLeft));
    // With no rewards there is no text to colour.
    if (!names.empty()) contents->addTagText(names, "green_3");

    m_getBtn = add<MessButton>(m_bgImg, at(m_bgImg, 0.96f, 0.4f).anchor(kRight), "pay_lingqu.png");
    m_getBtn->m_message = bagId;
    m_getBtn->bindEvtClick(this, &PutVIPFristItem::onGetBtnClicked);
}

void PutVIPFristItem::onItemBtnClicked() {
    // The preview window reads its rows from "itemList", so the reward array is wrapped in an
    // object of that shape.
    Json::Value bag;
    bag["itemList"] = json::at(vip().m_json, "firstReward");
    ui().showGiftsPreviewVIPForm(bag);
}

void PutVIPFristItem::onGetBtnClicked() {
    Warehouse& warehouse = *thePlayer().m_warehouse;
    // The reward needs at least one free cell; with none the player gets a tip and nothing is
    // sent.
    if (warehouse.getFreeCellCount() <= 0) return gui::showTipID("recharge5");
    // The list hears of it only when purchase returns true. PutVIPForm sets its waiting flag in
    // this call, and without the flag it would pass over the reply.
    if (warehouse.purchase(m_getBtn->m_message, 1)) m_onCollectSent();
}
