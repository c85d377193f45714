/*
 * Builds a picture card from a row of the monster table: the icon in the middle, the level on a
 * plate at the icon's corner, and the name with the count below the card's edge.
 */
#include "Classes/gui/scene/MissionZone/MonsterItem.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/ShrinkToFit.h"

namespace {

// SweepForm sets three cards 180 apart, so names held to 174 leave 6 between neighbours.
constexpr float kNameWidth = 174;

}  // namespace

MonsterItem::MonsterItem(gui::Root* root, std::string monsterID, int count)
    : Image(root, utils::getPicture("all_landi.png")), m_monsterID(std::move(monsterID)), m_count(count) {}

bool MonsterItem::init() {
    if (!Image::init()) return false;
    const Json::Value& monster = json::at(tables().monster(), m_monsterID);
    auto* icon = addImage(this, json::asString(monster, "iconPath"), centreOf(this));
    auto* levelFrame =
        addImage(icon, "main_dengjikuang.png", at(icon, 1, 0).offset(-10, 7).anchor(kBottomRight));
    // In the middle of its plate, clear of both ends.
    addText(levelFrame, "Lv." + json::asString(monster, "level"), "white_2", centreOf(levelFrame));

    const std::string name = json::asString(monster, "name") + " x" + std::to_string(m_count);
    shrinkToFit(addText(this, name, "white_2", at(this, 0.5f, 0).offset(0, -15)), kNameWidth);
    return true;
}
