// Firing a teammate or sending it ashore, the ways to the screens of other features, and the tutorial that
// teaches the player to put equipment on.
#include <algorithm>
#include <utility>

#include "Classes/entity/EquipItem.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Team.h"
#include "Classes/gui/Departure.h"
#include "Classes/gui/FeatureLevel.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/teammate/TeammateInfoForm.h"
#include "Classes/gui/widget/BagGrid.h"
#include "Classes/gui/widget/EquipBar.h"
#include "Classes/gui/widget/PanelItem.h"

namespace {

constexpr int kTutorialStart = 100;
constexpr int kTutorialTapItem = 101;
constexpr int kTutorialPutOnSent = 103;
constexpr int kTutorialClose = 104;
constexpr int kTutorialDone = 105;

Team& team() {
    return thePlayer().currentTeam();
}

}  // namespace

void TeammateInfoForm::dropForm() {
    getRoot()->deleteForm(this);
}

// Firing and going ashore

void TeammateInfoForm::onFireBtnClicked() {
    if (m_fireBtn->disabled) return showFeatureLevelTip(departure::kFeature);
    m_itemPanel->setVisible(false);
    if (!m_curTeammate) return;
    m_askedAbout = m_curTeammate->queryStr("pID");
    departure::askToFire(*m_curTeammate, AlertHandler(this, &TeammateInfoForm::onConfirmClick));
}

void TeammateInfoForm::onConfirmClick(MBCLICK_TYPE button, void*) {
    const std::string asked = std::exchange(m_askedAbout, "");
    if (button != MBCLICK_YES || !team().getTeamateByID(asked)) return;
    m_clickedCell = nullptr;
    m_itemPanel->setVisible(false);
    // A refused dismissal fires no event: the card forgets it as the request ends, so that a dismissal that
    // another screen makes later is not taken for this one.
    m_firing = asked;
    team().fireTeammate(m_firing, {this, [this] { m_firing.clear(); }});
}

void TeammateInfoForm::onOutBtnClicked() {
    if (m_outBtn->disabled) return showFeatureLevelTip(departure::kFeature);
    if (!m_curTeammate) return;
    m_askedAbout = m_curTeammate->queryStr("pID");
    departure::askToBench(*m_curTeammate, AlertHandler(this, &TeammateInfoForm::leaveTeam));
}

void TeammateInfoForm::leaveTeam(MBCLICK_TYPE button, void*) {
    const std::string asked = std::exchange(m_askedAbout, "");
    if (button == MBCLICK_YES && team().getTeamateByID(asked)) team().setRank(asked, 0);
}

// Another screen may have dismissed someone else: only a dismissal asked for here is this card's.
void TeammateInfoForm::onFireTeammate() {
    const std::string fired = std::exchange(m_firing, "");
    if (fired.empty()) return;
    if (m_curTeammate && m_curTeammate->queryStr("pID") == fired) m_curTeammate = nullptr;
    team().removeTeammate(fired);
    gui::showTipID("team17");
    showNextTeammate();
}

void TeammateInfoForm::onTeamOut() {
    if (m_curTeammate) {
        const std::string colour = qualityColour(m_curTeammate->queryStr("quality"));
        gui::showTipID("team03", tag1(m_curTeammate->queryStr("name"), colour));
    }
    showNextTeammate();
}

void TeammateInfoForm::showNextTeammate() {
    const std::vector<Teammate*> list = sortedTeammates();
    if (list.empty()) return dropForm();
    // The one who follows a teammate who has left stands at its place in the order now.
    Teammate* next = m_curTeammate;
    if (std::ranges::find(list, next) == list.end()) {
        next = list[m_teammateIndex < std::ssize(list) ? m_teammateIndex : 0];
    }
    setTeamateInfo(next);
    update();
    lockButtonsByLevel();
}

// The ways to other screens. One that is not there leaves this form as it is.

void TeammateInfoForm::onPubBtnClicked(BaseObject*, const vek::EventArg& arg) {
    if (!ui().showPubForm()) return;
    arg.handled = true;
    dropForm();
}

void TeammateInfoForm::onStgClicked(BaseObject*, const vek::EventArg& arg) {
    // Without a teammate the strengthening form opens as it would anywhere, above this one.
    if (!ui().createStrengthForm(m_curTeammate) || !m_curTeammate) return;
    arg.handled = true;
    dropForm();
}

void TeammateInfoForm::onCultivateBtnClicked() {
    if (m_cultivateBtn->disabled) return showFeatureLevelTip("train");
    m_itemPanel->setVisible(false);
    if (m_curTeammate) ui().showTrainForm(m_curTeammate->queryStr("pID"));
}

void TeammateInfoForm::onSmithBtnClicked(BaseObject*, const vek::EventArg& arg) {
    m_itemPanel->setVisible(false);
    if (!m_clickedCell || !m_clickedCell->getItem() || !m_curTeammate) return;
    m_clickedCell->setSelect(false);
    // The forge works on the piece where it is worn: the slot is the piece's type less one.
    const int slot = m_clickedCell->getItem()->queryInt("type") - ITEM_TYPE_WEAPON;
    ui().createConsolidateForm(m_clickedCell->m_upLevelID, slot, m_curTeammate->queryStr("pID"));
    arg.handled = true;
}

void TeammateInfoForm::toComposeForm(BaseObject*, const vek::EventArg& arg) {
    if (!m_clickedCell || !m_clickedCell->getItem()) return;
    arg.handled = true;
    if (ui().createComposeForm(m_clickedCell->getItem()->queryStr("itemID"))) dropForm();
}

void TeammateInfoForm::toConsolidateForm(const std::string& reelId) {
    ui().showConsolidateForm(reelId);
}

// The tutorial

void TeammateInfoForm::onNewbieTask() {
    if (tutorial::isAt(kTutorialStart)) {
        int cell = tutorial::firstKitCell(m_curTeammate);
        if (cell < 0) cell = tutorial::firstKitCell(m_curTeammate, true);
        EquipBar* target = m_itemPageView ? m_itemPageView->cell(cell) : nullptr;
        if (!target) {
            tutorial::saveStep(kTutorialDone);
            return dropForm();
        }
        m_guide.point(target, POINT_LEFT);
        tutorial::setStep(kTutorialTapItem);
    } else if (tutorial::isAt(kTutorialPutOnSent)) {
        if (tutorial::firstKitCell(m_curTeammate) >= 0) {
            tutorial::setStep(kTutorialStart);
            return onNewbieTask();
        }
        m_guide.explain(m_exitBtn, "newbie1");
        tutorial::setStep(kTutorialClose);
    }
}
