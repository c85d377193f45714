/*
 * Draws one adventurer's card from either a `Teammate` or a Json entry. Both sources are reduced
 * to the same seven values and passed to `setInfo`, which lays out the picture, texts and fighting
 * value. `init` must have run first, as it sets the size and the back picture. A card that is
 * given no adventurer shows just that back, or nothing once `setIsShowBack` has removed it.
 */
#include "Classes/gui/scene/playerinfo/PlayerOwnAdvItem.h"

#include <algorithm>

#include "Classes/entity/Teammate.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/ShrinkToFit.h"
#include "tarsex/serializers/JsonAccess.h"

namespace {

// The centre of the 352 by 117 card, with the height halved and rounded down.
constexpr Placement kBack = at(176, 58).z(1);
constexpr Placement kCell = at(60, 58).z(2);
constexpr Placement kQualityFrame = at(19, 89);
constexpr float kQualityScale = 0.6f;
constexpr float kTextLeft = 125;
constexpr float kTopLine = 92;
constexpr float kMiddleLine = 58;
constexpr float kSubOccLeft = 240;
constexpr float kNameGap = 10;
/// Long names and posts shrink rather than run onto the card's frame at its right edge.
constexpr float kRightMargin = 18;
// The left edge equals `kTextLeft`, and the fighting value's position in `setInfo` relies on that.
constexpr Placement kBadge = at(125, 26).anchor(gui::kLeft).z(2);
constexpr float kFightY = 24;

}  // namespace

bool PlayerOwnAdvItem::init() {
    if (!Widget::init()) return false;
    setContentSize(kSize);
    m_pBackImg = addImage(this, "main_hedi.png", kBack);
    return true;
}

void PlayerOwnAdvItem::setIsShowBack() {
    // The pointer is cleared after removal, so a second call does nothing.
    if (!m_pBackImg) return;
    m_pBackImg->removeFromParent();
    m_pBackImg = nullptr;
}

void PlayerOwnAdvItem::setTeammate(const Teammate* teammate) {
    // Null leaves the card an empty place.
    if (!teammate) return;
    setInfo(teammate->queryStr("icon"), teammate->queryStr("name"), teammate->queryInt("quality"),
            teammate->queryInt("level"), teammate->queryInt("occ"), teammate->queryInt("subOcc"),
            teammate->queryInt("fValue"));
}

void PlayerOwnAdvItem::update(const Json::Value& entry) {
    const std::string kind = json::asString(entry.get("resID", ""));
    // An id that the table lacks gives an empty picture name, through the two defaults.
    const std::string head = json::asString(tables().playerNormal().get(kind, {}).get("headImg", ""));
    // Kept in the member too because the player card sorts by it.
    m_level = entry.get("level", 0).asInt();
    setInfo(head, entry.get("name", "").asString(), entry.get("quality", 0).asInt(), m_level,
            entry.get("occ", 0).asInt(), entry.get("subOcc", 0).asInt(), entry.get("fValue", 0).asInt());
}

// Meant to run once per card: it adds new pictures and texts and removes none from an earlier
// call.
void PlayerOwnAdvItem::setInfo(const std::string& icon, const std::string& name, int quality, int level,
                               int occ, int subOcc, int fightValue) {
    m_pCellImg = addImage(this, "all_landi.png", kCell);
    addImage(m_pCellImg, icon, centreOf(m_pCellImg));
    addImage(m_pCellImg, Adventurer::getSmallerQualityImgPath(quality), kQualityFrame.scaled(kQualityScale));
    const Json::Value& look = tables().quality().get(std::to_string(quality), Json::Value::nullSingleton());
    // A quality that the table lacks leaves the colour key empty.
    const std::string colour = look.isObject() ? look.get("color", "").asString() : "";

    auto* levelText = addText(this, tr("item86") + std::to_string(level), colour,
                              at(kTextLeft, kTopLine).anchor(gui::kLeft).z(3));
    const float nameLeft = kTextLeft + levelText->getWidth() + kNameGap;
    auto* nameText = addText(this, name, colour, at(nameLeft, kTopLine).anchor(gui::kLeft).z(3));
    // With a level text 60 wide the name starts at 125 + 60 + 10 = 195, which leaves it 352 - 18 -
    // 195 = 139.
    shrinkToFit(nameText, kSize.width - kRightMargin - nameLeft);
    auto* occText = addText(this, tr("item253") + Adventurer::getOcc(occ), "white_1",
                            at(kTextLeft, kMiddleLine).anchor(gui::kLeft).z(3));
    // A longer occupation than the game's own pushes the sub-occupation right rather than under it.
    const float subOccLeft = std::max(kSubOccLeft, kTextLeft + occText->getWidth() + kNameGap);
    // An occupation text 100 wide would end with its gap at 235, so 240 holds; one 130 wide moves
    // this text to 265.
    auto* subOccText = addText(this, tr("item254") + Adventurer::getSubOcc(subOcc), "white_1",
                               at(subOccLeft, kMiddleLine).anchor(gui::kLeft).z(3));
    shrinkToFit(subOccText, kSize.width - kRightMargin - subOccLeft);

    auto* badge = addImage(this, "team_chuzhanzhong.png", kBadge);
    // Starts 2 past the badge's right edge.
    auto* fightLabel = addText(this, tr("item7"), "white_1",
                               at(badge->getWidth() + kTextLeft + 2, kFightY).anchor(gui::kLeft).z(3));
    // The 12 is that same 2 plus a gap of 10 after the label.
    addText(this, std::to_string(fightValue), "white_1",
            at(badge->getWidth() + kTextLeft + fightLabel->getWidth() + 12, kFightY).anchor(gui::kLeft).z(3));
}
