/*
 * Builds one row of the team list and fills it from a teammate. init makes all the widgets but the
 * star at once, hiding those that need a teammate, so an empty row offers recruiting. setPerson
 * then stores the teammate, writes the values, places the widgets whose position depends on a
 * width, and swaps the recruit button for the fire or the leave button. Either button asks the
 * player first, and a yes fires an event with the teammate's pID. The row itself changes nothing
 * in the team.
 */
#include "Classes/gui/scene/teamlist/TeamItem.h"

#include "Classes/entity/BattleArray.h"
#include "Classes/entity/Team.h"
#include "Classes/gui/Departure.h"
#include "Classes/gui/FeatureLevel.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/widget/TeammateLook.h"
#include "tarsex/tarsex_gui/controls/ProgressBar.h"
#include "tarsex/tarsex_gui/controls/StaticText.h"

namespace {

// The column right of the portrait, and its lines from the row's top edge.
constexpr float kColumnLeft = 135;
// The occupation badges hang on this line too, so moving it moves them along with the level and
// the name.
constexpr float kHeadingLine = 33;
constexpr float kExpIconLine = 66;
constexpr float kExpBarLine = 68;
constexpr float kFightLine = 108;
constexpr float kGap = 5;
/// For the level and the name together.
constexpr float kHeadingWidth = 200;
// Counted from the left edge of the fight plate, not of the row.
constexpr float kFightTextLeft = 90;

constexpr Placement kStarPlace = at(16, 18).z(3);

}  // namespace

bool TeamItem::init() {
    Button::init();
    buildPortrait();
    m_nameText = addText(this, "", "white_1", unplaced().z(2));
    m_levelText = addText(this, "", "white_1", unplaced().z(2));
    m_stateImg = addImage(this, "team_xiuxizhong.png", fromTopRight(351, 30).z(3).hidden());
    m_expIcon = addImage(this, "all_EXP.png", unplaced().z(4).hidden());
    m_expBar = addExpBar(this, unplaced().z(5).hidden());
    buildFightPlate();
    m_occ = addBadge(105, "team_gun.png");
    m_subOcc = addBadge(45, "team_jianzhang.png");
    buildButtons();
    // An empty row is no click target; setPerson makes it one.
    clickTarget = false;
    return true;
}

Placement TeamItem::fromTopRight(float left, float down) const {
    return at(this, 1, 1).offset(-left, -down);
}

// Widgets are placed by their middle, so half the width is added to keep the left edges in line. A
// widget 40 wide with no indent gets its middle at 135 + 20 = 155. The width must be final before
// the call, and the call also reveals the widget.
void TeamItem::placeInColumn(gui::Widget* widget, float indent, float down) const {
    place(widget, at(kColumnLeft + indent + widget->getWidth() / 2, getHeight() - down).visible(true));
}

void TeamItem::buildPortrait() {
    m_advHolder = addImage(this, "all_landi.png", fromTopRight(399, getHeight() / 2).z(1));
    m_advHolder->setSeparateOpacity(0);
    m_advImg = addImage(m_advHolder, "all_landi.png", centreOf(m_advHolder).z(1).hidden());
    m_qualityImg = addImage(m_advHolder, "all_D.png", kQualityBadgePlace.z(2).hidden());
}

void TeamItem::buildFightPlate() {
    auto* plate = m_fightPlate = addImage(this, "team_zhanlitiao.png", unplaced().z(6).hidden());
    addImage(plate, "team_chuzhanzhong.png", at(plate, 1, 1).offset(-160, -18).z(3));
    addText(plate, tr("item7"), {"brown_1", 22}, at(plate, 1, 0.5f).offset(-142, 0).anchor(kLeft).z(1));
    m_fightText = add<gui::StaticText>(plate, unplaced().z(2), "");
}

// The name is a child of the icon and hangs from the middle of its bottom edge. It is not hidden
// itself, so showing the icon is enough to show both.
TeamItem::Badge TeamItem::addBadge(float left, const char* namePicture) {
    gui::Image* icon = addImage(this, "all_canmou.png", fromTopRight(left, kHeadingLine).z(8).hidden());
    return {icon, addImage(icon, namePicture, at(icon, 0.5f, 0).anchor(kTop))};
}

void TeamItem::Badge::show(const std::string& iconPicture, const std::string& namePicture) const {
    icon->setPicture(iconPicture);
    name->setPicture(namePicture);
    icon->setVisible(true);
}

void TeamItem::buildButtons() {
    // The two buttons share one corner because a row shows just one of them: leave for a hero,
    // fire for anyone else.
    const Placement corner = fromTopRight(75, 101).hidden();
    m_outBtn = addButton(this, "team_lidui.png", corner.z(10), this, &TeamItem::onOutTeamBtnClicked);
    m_fireBtn = addButton(this, "team_jiegu.png", corner.z(11), this, &TeamItem::onFireBtnClicked);
    // Grey, but still taking the click that is answered with the level.
    m_outBtn->disabled = m_fireBtn->disabled = isFeatureClosed(departure::kFeature);
    m_recruitBtn = addButton(this, "team_zhaomu.png", fromTopRight(150, getHeight() / 2).z(11), this,
                             &TeamItem::onRecruitBtnClicked);
}

void TeamItem::setPerson(Teammate* teammate) {
    if (!teammate) return;
    // Stored before anything is shown, since isHero, showPortrait, showHeading and refreshFValue
    // all read the teammate from here. One of the two buttons is revealed below and neither is
    // hidden, which is why the row has to be empty beforehand.
    m_teammate = teammate;
    clickTarget = true;
    showPortrait();
    showHeading();
    (isHero() ? m_outBtn : m_fireBtn)->setVisible(true);

    placeInColumn(m_expIcon, 0, kExpIconLine);
    showExp(m_expBar, *teammate);
    // The bar starts behind the icon: with an icon 40 wide its indent is 45, which puts its left
    // edge at 135 + 45 = 180.
    placeInColumn(m_expBar, m_expIcon->getWidth() + kGap, kExpBarLine);
    refreshFValue();

    const int occ = teammate->queryInt("occ");
    const int subOcc = teammate->queryInt("subOcc");
    m_occ.show(Adventurer::getOccImgPath(occ, true), Adventurer::getOccImgPath(occ, false));
    m_subOcc.show(Adventurer::getSubOccImgPath(subOcc, true), Adventurer::getSubOccImgPath(subOcc));
    m_recruitBtn->setVisible(false);
}

// False for an empty row too, so IsAction can be called on any row.
bool TeamItem::isHero() const {
    return m_teammate && m_teammate->queryInt("isSuper") == 1;
}

void TeamItem::showPortrait() {
    m_advImg->setPicture(m_teammate->queryStr("icon"));
    m_advImg->setVisible(true);
    m_qualityImg->setPicture(Adventurer::getSmallerQualityImgPath(m_teammate->queryInt("quality")));
    m_qualityImg->setVisible(true);

    // With a single teammate in the team the formation is not asked: that one counts as fighting,
    // and the mark is shown even if isInTeam says otherwise. Otherwise the mark tells fighting
    // from resting and appears just for those in the team.
    const bool alone = thePlayer().currentTeam().m_inTeamCount == 1;
    const bool fights = alone || thePlayer().m_battleArray->isInFormation(m_teammate->queryStr("pID"));
    m_stateImg->setPicture(fights ? "team_chuzhan.png" : "team_xiuxizhong.png");
    m_stateImg->setVisible(alone || m_teammate->isInTeam());
}

void TeamItem::showHeading() {
    const std::string fontKey = qualityLook(*m_teammate, "color");
    m_levelText->setText("Lv." + std::to_string(m_teammate->queryInt("level")));
    placeInColumn(m_levelText, 0, kHeadingLine);
    m_levelText->setKey(fontKey);

    // The level is written first because its width decides where the name starts and how much room
    // is left. A level 60 wide gives an indent of 65 and leaves the name 200 - 65 = 135.
    const float indent = m_levelText->getWidth() + kGap;
    setFittedText(m_nameText, m_teammate->queryStr("name"), gui::kDefaultFontSize, kHeadingWidth - indent);
    m_nameText->setKey(fontKey);
    placeInColumn(m_nameText, indent, kHeadingLine);
}

void TeamItem::refreshFValue() {
    if (!m_teammate) return;
    m_fightText->setText(std::to_string(m_teammate->queryInt("fValue")));
    placeInColumn(m_fightPlate, 0, kFightLine);
    // Placed anew after each change of the number, because its middle moves with its width while
    // its left edge stays 90 from the plate's.
    place(m_fightText, at(m_fightPlate, 0, 0.5f).offset(kFightTextLeft + m_fightText->getWidth() / 2, 0));
}

void TeamItem::IsAction() {
    if (isHero()) FivePointAction();
}

void TeamItem::FivePointAction() {
    if (!m_starImg) m_starImg = addImage(m_advHolder, "trainingAnimate_f0.png", kStarPlace);
    // The star is kept between calls, so the earlier twinkle is stopped first; otherwise each call
    // would add another endless action. If the animation is not found, the star stays still.
    m_starImg->stopAllActions();
    if (auto* twinkle = animations().getAnimate("trainingAnimate"))
        m_starImg->runAction(act::repeatForever(twinkle));
}

void TeamItem::onFireBtnClicked() {
    if (m_fireBtn->disabled) return showFeatureLevelTip(departure::kFeature);
    // Nothing is sent yet: onConfirmClick runs when the player says yes.
    departure::askToFire(*m_teammate, AlertHandler::onYes(this, &TeamItem::onConfirmClick));
}

void TeamItem::onOutTeamBtnClicked() {
    if (m_outBtn->disabled) return showFeatureLevelTip(departure::kFeature);
    departure::askToBench(*m_teammate, AlertHandler::onYes(this, &TeamItem::leaveTeam));
}

void TeamItem::onRecruitBtnClicked() {
    ui().showPubForm();
}

void TeamItem::onConfirmClick() {
    m_fireEvent.fire({{}, m_teammate->queryStr("pID")});
}

void TeamItem::leaveTeam() {
    // rankType keeps its default of 0, which is the value that means leaving the team.
    m_outOrStayEvent.fire({{}, m_teammate->queryStr("pID")});
}
