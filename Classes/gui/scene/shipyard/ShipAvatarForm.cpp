/*
 * Lets the player browse a ship's looks, buy them and put one on. onCreate builds the list, the
 * default look first and the dock's looks after it; select fills the card for one look, and the
 * buttons act on that selection. Buying and changing are handed to the dock and the ship, and the
 * page redraws itself when their events arrive. The list must keep the dock's order, because a
 * refresh pairs the two by position.
 */
#include "Classes/gui/scene/shipyard/ShipAvatarForm.h"

#include "Classes/entity/Dock/Dock.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/shipyard/AvatarItem.h"
#include "tarsex/serializers/JsonAccess.h"
#include "tarsex/tarsex_gui/controls/FontText.h"
#include "tarsex/tarsex_gui/controls/PageView.h"

namespace {

constexpr Size kPageArea{506, 350};
constexpr int kColumns = 3;
constexpr int kRows = 2;
/// Three frames fill the width, so that no edge of the next page shows.
constexpr int kColumnGap = 18;
constexpr float kCoinScale = 0.7f;
constexpr Vec2 kCoinOffset{110, -15};
constexpr float kPriceShift = 40;
constexpr float kTopTextX = 190;
constexpr float kTopTextPitch = 40;
constexpr int kTopTextSize = 24;
constexpr char kVipForLooks[] = "3";

// Indexes into the base form's info labels and values; the last one, 3, just fits its four rows.
enum Row { kPrice = 0, kDuration = 1, kBonus = 2, kAbout = 3 };

Dock& dock() {
    return thePlayer().currentDock();
}

const Json::Value& rowOf(const ShipAvatar& avatar) {
    return json::at(tables().shipAvatar(), avatar.queryStr("resID"));
}

}  // namespace

ShipAvatarForm::ShipAvatarForm(gui::Root* root, Ship* ship) : BaseSetupForm(root), m_ship(ship) {}

ShipAvatarForm::~ShipAvatarForm() = default;

bool ShipAvatarForm::init() {
    // The base form comes first because everything below alters its parts. A null ship fails init,
    // which is why onCreate and select can read m_ship without a test.
    if (!BaseSetupForm::init() || !m_ship) return false;
    setTitleImg("shipyard_waixing.png");
    Parts& parts = m_parts;
    parts.infoLabels[kPrice]->setText(tr("item168"));
    const Vec2 price = parts.infoValues[kPrice]->getPosition();
    m_coinIcon =
        addImage(parts.sidePanel, "all_jinbi.png", at(price + kCoinOffset).anchor(kLeft).scaled(kCoinScale));
    // The row's original place is kept because the value moves 40 to the right to make room for
    // the coin; select moves it back for a look without a price.
    m_pricePos = price;
    parts.infoValues[kPrice]->setPosition(price + Vec2{kPriceShift, 0});
    parts.infoLabels[kBonus]->setText(tr("ship02"));
    parts.infoLabels[kAbout]->setText(tr("item309"));

    // Three looks a row, larger than the base's items.
    parts.pageView->removeFromParent();
    // The base form's page view has just been removed, so its pointer in m_parts must be replaced
    // before anything uses it again.
    parts.pageView = add<gui::PageView>(m_board, unplaced(), "all_huadong2_1.png", kColumns, kRows,
                                        kPageArea.width, kPageArea.height, kColumnGap, 0);
    parts.pageView->m_flagOffset = {0, 10};
    parts.pageView->m_iClipMode = gui::CLIP_HORIZONTALLY;
    parts.pageView->showBack(false);
    place(parts.pageView, at(kPageArea.width / 2 + 50, kPageArea.height / 2 + 60));

    m_buyBtn =
        addButton(parts.sidePanel, "all_goumai.png", at(parts.sidePanel->getContentSize().width / 2, 40),
                  this, &ShipAvatarForm::onBuyAvatarBtnClick);
    const float middle = parts.topPanel->getContentSize().height / 2;
    m_currentNameText = addText(parts.topPanel, "", {"white_3", kTopTextSize},
                                at(kTopTextX, middle + kTopTextPitch).anchor(kLeft));
    m_currentAttrText =
        addText(parts.topPanel, "", {"white_3", kTopTextSize}, at(kTopTextX, middle).anchor(kLeft));
    addText(parts.topPanel, tr("item167"), {"white_3", kTopTextSize},
            at(kTopTextX, middle - kTopTextPitch).anchor(kLeft));
    listen(GBE_SHIP_AVATAR_CHANGED, &ShipAvatarForm::onUpdateAvatarSuccess);
    listen(GBE_SHIP_AVATAR_BOUGHT, &ShipAvatarForm::onBuyAvatarSuccess);
    listen(GBE_SHIP_AVATARS_REFRESHED, &ShipAvatarForm::onRefresh);
    return true;
}

void ShipAvatarForm::onCreate() {
    m_selectedItem = nullptr;
    Parts& parts = m_parts;
    // Shows the look the ship wears now. It gets no click handler, so it never becomes the
    // selection.
    m_currentAvatarItem =
        add<AvatarItem>(parts.topPanel, at(100, parts.topPanel->getContentSize().height / 2));
    m_currentAvatarItem->setAvatar(m_ship->m_avatar.get());
    // Must follow setAvatar, which shows the day count again for a look with time left.
    m_currentAvatarItem->showNum(false);
    place(parts.pageView,
          at(static_cast<int>(kPageArea.width / 2 + 50), static_cast<int>(kPageArea.height / 2 + 20)));
    parts.topInfoText->setPositionX(parts.topInfoText->getPositionX() + 30);

    // The form holds this look itself, because the list item is given only a raw pointer to it.
    m_defaultAvatar =
        std::make_unique<ShipAvatar>(json::at(tables().shipAvatar(), m_ship->queryStr("defaultAvatar")), 0);
    auto* own = createInst<AvatarItem>(getRoot());
    own->setAvatar(m_defaultAvatar.get());
    own->bindEvtClick(this, &ShipAvatarForm::onAvatarItemClick);
    // Goes in first, so index 0 is the default look and the dock's looks start at index 1;
    // onRefresh counts on this.
    m_avatarItems.push_back(own);
    for (const auto& avatar : dock().m_avatars) {
        auto* item = createInst<AvatarItem>(getRoot());
        item->setAvatar(avatar.get());
        item->setVipIcon(true);
        item->bindEvtClick(this, &ShipAvatarForm::onAvatarItemClick);
        m_avatarItems.push_back(item);
    }
    // Fills up the last page with items that have no look and no click handler. With six to a
    // page, eight looks get four fillers to make twelve.
    while (m_avatarItems.size() % kItemsPerPage != 0)
        m_avatarItems.push_back(createInst<AvatarItem>(getRoot()));
    parts.pageView->setItems(m_avatarItems);
    parts.pageView->showPageFlag(true);
    select(own);
    // select runs setNumLbl, which sets the visibility itself, so the count has to be hidden after
    // it.
    own->showNum(false);
    showCurrent();
}

void ShipAvatarForm::showCurrent() {
    if (!m_ship || !m_ship->m_avatar) return;
    const Json::Value& row = rowOf(*m_ship->m_avatar);
    m_currentNameText->setText(json::asString(row, "name"));
    const std::string label = tr("ship02");
    const std::string attr = json::asString(row, "attr");
    m_currentAttrText->setText(label + "  " + attr);
    m_currentAttrText->addTagText(label, "cyan_1");
    m_currentAttrText->addTagText(attr, "green_1");
}

void ShipAvatarForm::onAvatarItemClick(BaseObject* sender, const vek::EventArg&) {
    select(static_cast<AvatarItem*>(sender));
}

void ShipAvatarForm::select(AvatarItem* item) {
    // An item without a look is ignored and the earlier selection stands.
    if (!item || !item->avatar()) return;
    // Unmarking comes before marking, so selecting the same item again, as happens after a
    // purchase, leaves it marked.
    if (m_selectedItem) m_selectedItem->setSelected(false);
    m_selectedItem = item;
    item->setSelected(true);
    const ShipAvatar& avatar = *item->avatar();
    const Json::Value& row = rowOf(avatar);
    Parts& parts = m_parts;
    parts.nameText->setText(json::asString(row, "name"));
    parts.infoValues[kBonus]->setText(json::asString(row, "attr"));
    parts.infoValues[kAbout]->setText(json::asString(row, "des"));
    const FontText* bonus = parts.infoValues[kBonus];
    // The description hangs under the bonus text, whose height depends on the text just set, so
    // this must come after it. A bonus at 205 that is 60 high puts the description at 145.
    const float aboutY = bonus->getPositionY() - bonus->getContentSize().height;
    parts.infoLabels[kAbout]->setPosition({30, aboutY});
    parts.infoValues[kAbout]->setPosition({30, aboutY});

    const int price = json::asInt(row, "price");
    m_coinIcon->setVisible(price != 0);
    // A price of 0 is shown as words, without the coin and without the shift that makes room for
    // it.
    parts.infoValues[kPrice]->setText(price != 0 ? std::to_string(price) : tr("item362"));
    parts.infoValues[kPrice]->setPosition(price != 0 ? m_pricePos + Vec2{kPriceShift, 0} : m_pricePos);
    showDuration();
    // The ship's default look is not for sale, so its card has no buy button.
    m_buyBtn->setVisible(json::asString(row, "resID") != m_ship->queryStr("defaultAvatar"));
    item->setNumLbl();

    const bool isCurrent =
        m_ship->m_avatar && m_ship->m_avatar->queryStr("resID") == json::asString(row, "resID");
    // A look can be put on while it has time left, or without any if its row is marked as a
    // default. The one being worn is ruled out below by its resID.
    const bool wearable = avatar.m_secondsLeft > 0 || json::asInt(row, "default") != 0;
    parts.changeBtn->setEnable(!isCurrent && wearable);
}

void ShipAvatarForm::showDuration() {
    // onRefresh calls this without going through select, so the selection is tested here too.
    if (!m_selectedItem || !m_selectedItem->avatar()) return;
    const ShipAvatar& avatar = *m_selectedItem->avatar();
    const bool owned = avatar.m_secondsLeft > 0;
    m_parts.infoLabels[kDuration]->setText(tr(owned ? "item383" : "item16"));
    // An owned look shows the days it has left, another one the time its row gives. The button
    // changes its picture to match but keeps the same handler.
    m_parts.infoValues[kDuration]->setText(owned ? avatar.getDays() : json::asString(rowOf(avatar), "time"));
    m_buyBtn->setPicture(owned ? "shipyard_xuqi.png" : "all_goumai.png");
}

// Buying and wearing

void ShipAvatarForm::onBuyAvatarBtnClick() {
    if (!m_selectedItem || !m_selectedItem->avatar()) return;
    // The right to buy is tested before the question is asked; the gold is tested only after a
    // YES.
    if (!dock().canBuyAvatar()) return gui::showTipID("ship37", tag1(kVipForLooks));
    const Json::Value& row = rowOf(*m_selectedItem->avatar());
    gui::showMessageBoxID("ship29",
                          {{"*tag1*", {json::asString(row, "price"), "green_2"}},
                           {"*tag2*", {json::asString(row, "name"), "green_2"}}},
                          AlertHandler(this, &ShipAvatarForm::onConfirmBuy), MT_YESNO);
}

void ShipAvatarForm::onConfirmBuy(MBCLICK_TYPE button) {
    // The box does not carry the look with it, so the selection is read, and tested, again when
    // the answer comes.
    if (button != MBCLICK_YES || !m_selectedItem || !m_selectedItem->avatar()) return;
    const ShipAvatar& avatar = *m_selectedItem->avatar();
    // Gold equal to the price is enough. When it is short, a second question leads to the recharge
    // form, and the purchase is not resumed afterwards: the player has to press buy again.
    if (thePlayer().queryInt("money") < json::asInt(rowOf(avatar), "price")) {
        return gui::showMessageBoxID("ship31", AlertHandler(this, &ShipAvatarForm::onConfirmCharge),
                                     MT_YESNO);
    }
    dock().buyAvatar(&avatar);
}

void ShipAvatarForm::onConfirmCharge(MBCLICK_TYPE button) {
    if (button == MBCLICK_YES) ui().showChargeForm();
}

void ShipAvatarForm::onBuyAvatarSuccess() {
    if (!m_selectedItem) return;
    // Setting the same look again redraws the item, and select then brings the card, the day count
    // and both buttons up to date.
    m_selectedItem->setAvatar(m_selectedItem->avatar());
    select(m_selectedItem);
}

void ShipAvatarForm::onChangeBtnClicked(BaseObject*, const vek::EventArg&) {
    if (m_selectedItem && m_selectedItem->avatar() && m_ship) {
        // Nothing on the page changes yet; onUpdateAvatarSuccess redraws it when the event
        // arrives.
        m_ship->changeAvatar(m_selectedItem->avatar()->queryStr("resID"));
    }
}

void ShipAvatarForm::onUpdateAvatarSuccess() {
    if (!m_ship || !m_ship->m_avatar) return;
    gui::showTipID("ship28", tag1(json::asString(rowOf(*m_ship->m_avatar), "name")));
    m_currentAvatarItem->setAvatar(m_ship->m_avatar.get());
    if (m_selectedItem) m_selectedItem->setAvatar(m_selectedItem->avatar());
    // Stays disabled until select works it out again.
    m_parts.changeBtn->setEnable(false);
    showCurrent();
}

void ShipAvatarForm::onRefresh() {
    // The dock has sorted its looks anew, so the selection follows its look rather than its place.
    const std::string selected =
        m_selectedItem && m_selectedItem->avatar() ? m_selectedItem->avatar()->queryStr("resID") : "";
    // Item 0 is the default look and is skipped, so item i takes dock look i - 1: three looks go
    // to items 1 to 3. The loop ends with the shorter of the two lists.
    for (std::size_t i = 1; i < m_avatarItems.size() && i - 1 < dock().m_avatars.size(); ++i) {
        m_avatarItems[i]->setAvatar(dock().m_avatars[i - 1].get());
    }
    for (AvatarItem* item : m_avatarItems) {
        // The first item with the remembered resID wins, and the default look is tried first. If
        // none matches, the selection stays on the item it was on.
        if (item->avatar() && item->avatar()->queryStr("resID") == selected) {
            if (m_selectedItem && m_selectedItem != item) m_selectedItem->setSelected(false);
            m_selectedItem = item;
            item->setSelected(true);
            break;
        }
    }
    // Comes last because it reads the selection that the loop has just settled.
    showDuration();
}
