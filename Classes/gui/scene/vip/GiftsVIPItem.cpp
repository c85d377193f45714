/*
 * Shows one gift bag with its icon, required VIP level, struck-out regular price and special
 * price, and sends its purchase. init builds the pieces and setItem fills them from an entry,
 * which is kept for the later clicks. A press of the buy button checks the level and the free
 * space before it asks the warehouse to purchase, and records the outcome for the form that
 * listens to the same button.
 */
#include "Classes/gui/scene/vip/GiftsVIPItem.h"

#include "Classes/entity/VIPInfo.h"
#include "Classes/entity/Warehouse.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/vip/MessButton.h"
#include "Classes/gui/widget/ItemVIPItem.h"
#include "Classes/gui/widget/VIPImage.h"

namespace {

constexpr int kRowPieces = 1027;
constexpr int kStripPieces = 1283;
constexpr Size kPriceStripSize{490, 44};
constexpr float kGap = 10;
constexpr int kPriceFontSize = 28;

}  // namespace

bool GiftsVIPItem::init() {
    if (!Widget::init()) return false;
    setOpacity(0);
    auto* bg = addPanel(this, "all_di3_", kRowPieces, kSize, at(kSize.width / 2, kSize.height / 2));
    setContentSize(kSize);

    m_itemBtn = add<ItemVIPItem>(bg, at(bg, 0.1f, 0.5f));
    m_itemBtn->setItem("event_baozang.png");
    m_itemBtn->bindEvtClick(this, &GiftsVIPItem::onItemBtnClicked);
    addImage(bg, "pay_xian.png", at(bg, 0.2f, 0.5f));
    m_vipImg = add<VIPImage>(bg, at(bg, 0.24f, 0.75f).anchor(kLeft));
    addImage(m_vipImg, "pay_meishuzi.png", rightOfParent(m_vipImg, kGap));
    auto* title = addText(bg, tr("vip07"), "white_4", at(bg, 0.24f, 0.5f).anchor(kLeft));
    title->addTagText(tr("vip08"), "green_3");
    addImage(bg, "pay_sizhe.png", at(0, kSize.height).anchor(kTopLeft));

    auto* strip = addPanel(bg, "all_di21_", kStripPieces, kPriceStripSize, at(bg, 0.5f, 0.25f));
    auto* regularLabel =
        addText(strip, tr("vip09"), {"white_4", kPriceFontSize}, at(strip, 0.05f, 0.5f).anchor(kLeft));
    // Each piece of the price hangs on the one before it, label, coin, then number, so moving the
    // label moves them all.
    auto* regularCoin = addImage(regularLabel, "all_xiaojinbi.png", rightOfParent(regularLabel, kGap));
    m_regularText = addText(regularCoin, "", {"white_4", kPriceFontSize}, rightOfParent(regularCoin, kGap));
    m_regularLabel = regularLabel;
    m_strikeLine = addImage(regularLabel, "pay_hongxian.png",
                            at(0, regularLabel->getContentSize().height / 2).anchor(kLeft));
    auto* special = addImage(strip, "pay_tejia.png", at(strip, 0.5f, 0.5f).anchor(kLeft));
    auto* priceCoin = addImage(special, "all_xiaojinbi.png", rightOfParent(special, kGap));
    m_priceText = addText(priceCoin, "0000", {"green_3", kPriceFontSize}, rightOfParent(priceCoin, kGap));

    m_buyBtn = add<MessButton>(bg, at(bg, 0.96f, 0.5f).anchor(kRight), "pay_goumai.png");
    // Bound here, before the form adds its own handler to the button, so that m_sentPurchase is
    // settled when the form reads it.
    m_buyBtn->bindEvtClick(this, &GiftsVIPItem::onBuyBtnClicked);
    return true;
}

void GiftsVIPItem::setItem(const Json::Value& entry) {
    m_giftInfo = entry;
    const std::string bagId = json::asString(entry, "giftbagID");
    // A bag that the item table doesn't list keeps the icon it had, which on a new row is the
    // chest from init.
    if (const Json::Value& bag = json::at(tables().item(), bagId); !bag.isNull()) {
        m_itemBtn->setItem(json::asString(bag, "iconPath"));
    }
    m_regularText->setText(std::to_string(json::asInt(entry, "original")));
    // Must follow the new price text, since the line is measured against its right end.
    strikeRegularPrice();
    m_priceText->setText(std::to_string(json::asInt(entry, "price")));
    m_vipImg->setItem(json::asInt(entry, "vipLevel"));
    // The form reads the id from here to know which purchase it waits for.
    m_buyBtn->m_message = bagId;
}

void GiftsVIPItem::strikeRegularPrice() {
    // The line runs from the label to the end of the price, however many digits that has.
    m_strikeLine->setScaleX(1);
    // Both lengths are world boxes and so compare in one unit. With the scale first put back to 1,
    // a reach of 180 over a line of 120 gives 1.5; without that reset, a second call would measure
    // the line already stretched.
    const float reach = m_regularText->worldBox().maxX() - m_regularLabel->worldBox().minX();
    const float length = m_strikeLine->worldBox().size.width;
    // A line without width can't be stretched, and the test keeps the division from a zero.
    if (length > 0) m_strikeLine->setScaleX(reach / length);
}

void GiftsVIPItem::onBuyBtnClicked() {
    // Cleared before the checks, so that a refused press doesn't leave the true of an earlier one
    // for the form to read.
    m_sentPurchase = false;
    // A bag of level 3 is refused to a player of level 2 and open to one of level 3.
    if (json::asInt(m_giftInfo, "vipLevel") > thePlayer().m_vipInfo->level())
        return gui::showTipID("recharge7");
    Warehouse& warehouse = *thePlayer().m_warehouse;
    if (warehouse.getFreeCellCount() < 1) return gui::showTipID("recharge3");
    m_sentPurchase = warehouse.purchase(m_buyBtn->m_message, 1);
}

void GiftsVIPItem::onItemBtnClicked() {
    ui().showGiftsPreviewVIPForm(m_giftInfo);
}
