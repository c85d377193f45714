/*
 * Fills one experience cell with either the player's or a teammate's figures. The widgets come
 * from the "WinItem" layout, apart from the experience bar, which init builds over them, so init
 * has to run before the setters. Both ways of filling the cell pass through describe, and the
 * player's may then overwrite level and experience from the battle record.
 */
#include "Classes/gui/scene/MissionZone/battle/WinItem.h"

#include "Classes/entity/Teammate.h"
#include "Classes/gui/Screen.h"
#include "Classes/login/Server.h"
#include "tarsex/tarsex_gui/common/UIEditor.h"
#include "tarsex/tarsex_gui/controls/ProgressBar.h"

namespace {

constexpr Size kCellSize{240, 110};
constexpr Size kExpBarSize{70, 30};
constexpr Size kRolePortraitSize{90, 90};
constexpr float kBadgeScale = 0.6f;
constexpr float kExpFillSeconds = 1;

}  // namespace

bool WinItem::init() {
    setContentSize(kCellSize);
    m_elements = gui::loadLayout(this, "WinItem");
    m_expBar =
        add<gui::ProgressBar>(m_elements.get("SpliceImage"), beside(m_elements.get("ExpImage"), 60, 0).z(2),
                              gui::stripFrame("all_expk_zuo.png", "all_expk_zhong.png", kExpBarSize),
                              "all_zitiaolashen.png", "all_zitiaoyuanjiao.png");
    m_expBar->setTopInterval(3);
    return true;
}

void WinItem::setRoleInfo(const Player& player, const Json::Value& record) {
    setImageInfo(Server::getRoleImg(player.queryInt("imgID")), true);
    describe(player, "rName", 0);
    // The player's present figures are already shown by describe. A record without "level" leaves
    // them standing, even if it carries experience.
    if (!json::has(record, "level")) return;
    setLVInfo(json::asInt(record, "level"));
    setExpInfo(json::asInt(record, "maxExp"), json::asInt(record, "exp"));
}

void WinItem::setTeammateInfo(const Teammate* teammate) {
    if (!teammate) return;
    const int quality = teammate->queryInt("quality");
    setImageInfo(teammate->queryStr("icon"), false);
    setQualityBack(Adventurer::getQualityBackImge(quality));
    describe(*teammate, "name", quality);
}

void WinItem::describe(const JsonRecord& fighter, const std::string& nameKey, int quality) {
    setLVInfo(fighter.queryInt("level"));
    setNameInfo(fighter.queryStr(nameKey));
    setQuality(quality);
    setExpInfo(fighter.queryInt("maxExp"), fighter.queryInt("exp"));
}

void WinItem::setImageInfo(const std::string& picture, bool isRole) {
    // An empty path leaves the picture that the cell already has.
    if (picture.empty()) return;
    Widget* portrait = m_elements.get("partnerImag");
    portrait->setPicture(picture);
    if (isRole) portrait->stretchTo(kRolePortraitSize);
}

void WinItem::setQualityBack(const std::string& picture) {
    m_elements.get("Image")->setPicture(picture);
}

// Without a badge picture for the quality, the badge is hidden and the name keeps its colour.
void WinItem::setQuality(int quality) {
    Widget* badge = m_elements.get("QualityImg");
    const std::string picture = Adventurer::getSmallerQualityImgPath(quality);
    badge->setVisible(!picture.empty());
    if (picture.empty()) return;
    badge->setPicture(picture);
    badge->setScale(kBadgeScale);
    m_elements.get<FontText>("Name")->setKey(qualityColour(std::to_string(quality)));
}

void WinItem::setLVInfo(int level) {
    m_elements.get<FontText>("LVText")->setText(std::to_string(level));
}

void WinItem::setNameInfo(const std::string& name) {
    m_elements.get<FontText>("Name")->setText(name);
}

void WinItem::setExpInfo(int maxExp, int exp) {
    // The maximum goes in first, so that the fill towards the new value is measured against this
    // fighter's range.
    m_expBar->setMaxValue(maxExp);
    m_expBar->setValue(exp, kExpFillSeconds);
}
