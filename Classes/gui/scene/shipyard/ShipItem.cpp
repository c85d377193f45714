/*
 * Builds the card of one ship with its name, type, picture, figures and buttons. init draws
 * everything once from m_ship, which must not be null at that point; later setOnSail and
 * onUpdateAvatar change single parts. The click handlers test again for a player who is only
 * looking and for a missing ship, then send their requests through the player's own dock, while
 * the mark for the ship in use comes from the dock being shown.
 */
#include "Classes/gui/scene/shipyard/ShipItem.h"

#include "Classes/Formatting.h"
#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/Dock/Sail.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Warehouse.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/ShownHarbour.h"
#include "Classes/gui/ShrinkToFit.h"
#include "tarsex/serializers/JsonAccess.h"
#include "tarsex/tarsex_gui/controls/FontText.h"

namespace {

/// The card is drawn for these places, counted from its bottom left corner.
constexpr float kNameDrop = 35;
constexpr Vec2 kTypeIconInset{10, 30};
constexpr float kPictureX = 80;
constexpr float kPictureDrop = 135;
constexpr Size kPictureSize{130, 130};
constexpr float kInfoX = 224;
// From kInfoX to the inner panel's right edge, less a margin.
constexpr float kInfoRoom = 58;
constexpr float kTypeNameDrop = 158;
constexpr float kFightValueY = 344;
constexpr float kAttributeX = 130;
constexpr Vec2 kDiscardInset{40, 60};
constexpr float kSailY = 40;
// Below the inner panel's foot, where the Set Sail button stands on the other cards.
constexpr float kAtSeaY = 22;
// Bytes and not letters: in UTF-8 six bytes hold six Latin letters, or two Chinese characters of
// three bytes each.
constexpr std::size_t kTypeNameBytes = 6;
/// Small enough for six letters to end inside the card, with room to spare.
constexpr int kTypeNameSize = 18;
constexpr char kFallbackPicture[] = "ship_jifeng.png";

struct AttributeRow {
    const char* key;
    bool percent;
    float y;
};
// Runs from top to bottom, and rowsBox relies on that order: the first figure gives its upper edge
// and the last its lower one.
constexpr AttributeRow kAttributes[] = {{"hp", false, 289},      {"str", false, 246}, {"def", false, 203},
                                        {"accurate", true, 160}, {"crit", true, 116}, {"dodge", true, 74}};

/// The player's own, through which the card's requests go.
Dock& ownDock() {
    return thePlayer().currentDock();
}

// Empty for a ship without an avatar as well as for an avatar with an empty iconPath, so callers
// need only test the text.
std::string avatarIcon(const Ship& ship) {
    return ship.m_avatar ? json::asString(*ship.m_avatar->m_config, "iconPath") : "";
}

}  // namespace

std::string cutAtCharacter(const std::string& text, std::size_t bytes) {
    // Past this test the text is longer than the limit, so text[end] below is a byte inside it.
    if (text.size() <= bytes) return text;
    std::size_t end = bytes;
    // Step back over continuation bytes to the lead byte of the character that the cut would split.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    // The result can be shorter than the limit: for two characters of three bytes each and a limit
    // of 4, end steps from 4 back to 3 and only the first character is kept.
    return text.substr(0, end);
}

ShipItem::ShipItem(gui::Root* root, const std::string& picture, Ship* ship)
    : Image(root, picture), m_ship(ship) {}

bool ShipItem::init() {
    if (!Image::init()) return false;
    clickTarget = true;
    const Size card = getContentSize();
    addText(this, m_ship->queryStr("name"), "white_1", at(card.width / 2, card.height - kNameDrop));
    addImage(this, json::asString(m_ship->m_shipType, "typeIcon"),
             at(card.width - kTypeIconInset.x, card.height - kTypeIconInset.y).anchor(kRight));

    const std::string icon = avatarIcon(*m_ship);
    m_picture =
        addImage(this, icon.empty() ? kFallbackPicture : icon, at(kPictureX, card.height - kPictureDrop));
    m_picture->stretchTo(kPictureSize);
    // A player who is only looking gets neither the click nor the small badge on the picture.
    if (!thePlayer().onlyLooking()) {
        m_picture->onClick(this, &ShipItem::onAvatarClick);
        addImage(m_picture, "shipyard_wxgh.png",
                 at(m_picture->getContentSize().width, 10).anchor(kBottomRight));
    }

    const std::string typeName = json::asString(tables().shipType(), m_ship->queryStr("type"), "name");
    shrinkToFit(addText(this, cutAtCharacter(typeName, kTypeNameBytes), {"white_1", kTypeNameSize},
                        at(kInfoX, card.height - kTypeNameDrop).anchor(kBottomLeft)),
                kInfoRoom);
    m_discardBtn =
        addButton(this, "shipyard_feiqi.png",
                  at(card.width - kDiscardInset.x, card.height - kDiscardInset.y).anchor(kTopRight), this,
                  &ShipItem::onDiscardBtnClicked);
    // The button is made in either case and only hidden from a visitor, so m_discardBtn can be
    // used without a null test after init.
    m_discardBtn->setVisible(!thePlayer().onlyLooking());
    shrinkToFit(addText(this, m_ship->queryStr("shipFValue"), "white_1",
                        at(kInfoX, kFightValueY).anchor(kBottomLeft)),
                kInfoRoom);
    for (const AttributeRow& row : kAttributes)
        m_figures.push_back(createAttrLbl(row.key, row.percent, row.y));

    m_setSailBtn = addButton(this, "shipyard_chuhaisheding.png", at(card.width / 2, kSailY), this,
                             &ShipItem::onSetSailBtnClicked);
    m_atSeaText = addText(this, tr("ship03"), "white_1", at(card.width / 2, kAtSeaY));
    // The dock that holds the card's ship: the visited friend's during a visit.
    setOnSail(shownDock().m_usingShip == m_ship);
    listen(GBE_SHIP_AVATAR_CHANGED, &ShipItem::onUpdateAvatar);
    return true;
}

FontText* ShipItem::createAttrLbl(const std::string& key, bool percent, float y) {
    const std::string text =
        percent ? formatAttributeInPercent(m_ship->queryInt(key)) : m_ship->queryStr(key);
    // An empty value is written as 0, so the row never stands blank.
    return addText(this, text.empty() ? "0" : text, "white_1", at(kAttributeX, y).anchor(kBottomLeft));
}

// Takes the card's full width but only the height of the figures, in scene coordinates. It needs
// init to have run, since front() and back() are undefined on an empty m_figures.
engine::Rect ShipItem::rowsBox() const {
    const engine::Rect card = boundingBoxToScene();
    const float bottom = m_figures.back()->boundingBoxToScene().minY();
    const float top = m_figures.front()->boundingBoxToScene().maxY();
    return {card.minX(), bottom, card.size.width, top - bottom};
}

// The text and the button never show together. On a visit, a ship that is not in use shows
// neither.
void ShipItem::setOnSail(bool atSea) {
    m_atSeaText->setVisible(atSea);
    m_setSailBtn->setVisible(!atSea && !thePlayer().onlyLooking());
}

void ShipItem::onSetSailBtnClicked() {
    if (thePlayer().onlyLooking() || !m_ship) return;
    // With an ocean ID set, the player gets the message and no request goes out.
    if (!thePlayer().m_sail->m_oceanID.empty()) return gui::showTipID("ship45");
    ownDock().setSailRequest(m_ship);
}

// The refusals come before the question, so the box opens only for a ship that is neither in use
// nor in training. Room for its equipment is counted after the yes.
void ShipItem::onDiscardBtnClicked() {
    if (thePlayer().onlyLooking() || !m_ship) return;
    if (ownDock().m_usingShip == m_ship) return gui::showTipID("ship02");
    if (m_ship->m_isTraining) return gui::showTipID("ship36");
    gui::showMessageBoxID("ship01", tag1(m_ship->queryStr("name")),
                          AlertHandler(this, &ShipItem::onDiscardConfirm), MT_YESNO);
}

void ShipItem::onDiscardConfirm(MBCLICK_TYPE button) {
    // The box stays open for a while, so the ship is tested again here, and the bag is counted as
    // it is now and not as it was at the click.
    if (button != MBCLICK_YES || !m_ship) return;
    const int used = static_cast<int>(thePlayer().m_kitbag->getItemList(KITBAGITEM_TYPE_SHIP_EQUIP).size());
    const int free = thePlayer().m_warehouse->m_shipCellLimit - used;
    // The ship's pieces need room: with a limit of 50 and 46 taken, 4 are free, so a ship with 4
    // pieces may go and one with 5 may not. The cast to int matters when the bag is over its
    // limit: a negative number compared with an unsigned size would become huge and pass.
    if (free < static_cast<int>(m_ship->m_equips.size())) {
        return gui::showMessageBoxID("ship03", tag1(m_ship->queryStr("name"), ""));
    }
    ownDock().abandonShipRequest(m_ship);
}

void ShipItem::onAvatarClick() {
    if (thePlayer().onlyLooking() || !m_ship) return;
    ui().showAvaterForm(m_ship);
}

// The handler is given no ship, so the card reads its own avatar again whichever ship has changed.
void ShipItem::onUpdateAvatar() {
    if (!m_ship) return;
    if (const std::string icon = avatarIcon(*m_ship); !icon.empty()) m_picture->setPicture(icon);
}
