// The mission list on the elite stage, whose missions are won once and then need a paid refresh.
#include "Classes/gui/Screen.h"
#include "Classes/gui/form/FightEventForm.h"
#include "Classes/gui/scene/MissionZone/MissionForm.h"
#include "Classes/gui/scene/MissionZone/MissionItem.h"
#include "Classes/gui/scene/MissionZone/Stages.h"
#include "tarsex/tarsex_gui/controls/PageView.h"

namespace {

constexpr int kRefreshPriceStep = 50;

int refreshPrice() {
    // The price rises by one step with each refresh counted: 50 at a count of 0, 150 at a count of
    // 2.
    return (missionZone().m_jyReTimes + 1) * kRefreshPriceStep;
}

}  // namespace

// Turns the common form into the elite one. It is meant to run once for a form, since each call
// adds another caption, counter and button. Every piece is placed beside the one before it, so the
// power bar has to be moved first.
void MissionForm::buildEliteRow() {
    m_teamBtn->setVisible(false);
    m_formationBtn->setVisible(false);
    setTitleImg("quest_bossbiaoti.png");
    place(m_powerBar, beside(m_powerBar, 80, 0));

    auto* caption = addText(m_board, tr("battle12"), "white_1", beside(m_powerBar, 80, 0).anchor(kLeft));
    auto* countFrame = addImage(m_board, "all_smallcao.png", beside(caption, 235, 0));
    m_eliteCountLbl = addText(countFrame, "", "white_3", centreOf(countFrame));
    showRefreshesLeft();
    addButton(m_board, "quest_shuaxin.png", beside(countFrame, 140, 0).z(1), this,
              &MissionForm::onRefreshBtnClicked);
}

void MissionForm::showRefreshesLeft() {
    // The label exists only on the elite stage, but the events that lead here are listened to on
    // every stage.
    if (m_eliteCountLbl) m_eliteCountLbl->setText(std::to_string(missionZone().getEliteFreshTimes()));
}

void MissionForm::showDrops(const Json::Value& mission) {
    auto* box = createInst<FightEventForm>(getRoot());
    const std::string title = tr("battle09");
    box->setTitle(title, {{title, {title, "yellow_1"}}});

    std::string names;
    FontStyleMap styles;
    for (const Json::Value& drop : json::at(mission, "drops")) {
        const Json::Value& item = json::at(tables().item(), json::asString(drop, "resID"));
        // Names still being empty means the first drop, which gives the box its icon; each later
        // one is preceded by the separator. Two drops A and B read as A, separator, B under the
        // picture of A.
        if (names.empty()) {
            box->setIcon(json::asString(item, "iconPath"));
        } else {
            names += tr("item137");
        }
        const std::string name = json::asString(item, "name");
        names += name;
        // The name is also the key by which its part of the line gets the colour of its quality,
        // so of two drops with the same name the later colour holds.
        styles[name] = {name, qualityColour(json::asString(item, "quality"))};
    }
    box->setTip(names, styles);
}

void MissionForm::onNewEliteMission() {
    const MissionZone& zone = missionZone();
    const int index = zone.getCurrentEliteIndex();
    showPageOf(index);
    // Unlike in onNewMission, the next card may still be closed, so its lock is asked for and not
    // simply lifted.
    if (MissionItem* next = rowAt(index)) next->setIsLocked(!zone.isMissionOpened(zone.getCurrentEliteID()));
    showRefreshesLeft();
}

void MissionForm::onRefreshElite() {
    gui::showTipID("checkpoint21");
    showRefreshesLeft();
    for (MissionItem* row : m_pageView->itemsAs<MissionItem>()) row->setDone(false);
}

void MissionForm::onRefreshBtnClicked() {
    // With no elite mission done there is nothing to win back, so this is said before the
    // refreshes left are looked at.
    if (missionZone().m_doneElites.empty()) return gui::showTipID("checkpoint17");
    if (missionZone().getEliteFreshTimes() <= 0) return gui::showTipID("checkpoint13");
    gui::showMessageBoxID("checkpoint12", tag1(refreshPrice(), "green_2"),
                          {this, &MissionForm::onConfirmRefresh}, MT_YESNO);
}

void MissionForm::onConfirmRefresh(MBCLICK_TYPE button) {
    if (requireGold(refreshPrice(), "shop03") && button == MBCLICK_YES) missionZone().refreshElite();
}
