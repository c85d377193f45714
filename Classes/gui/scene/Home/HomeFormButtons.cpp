// The doors to the game's features. The numbers are the tutorial steps at which its hand is on that button.
#include "Classes/SimpleSound.h"
#include "Classes/entity/AnnouncementList.h"
#include "Classes/entity/Arena.h"
#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/Dock/Sail.h"
#include "Classes/entity/Team.h"
#include "Classes/gui/SoundSwitches.h"
#include "Classes/gui/form/DialogForm.h"
#include "Classes/gui/scene/Home/HomeParts.h"
#include "Classes/gui/widget/ShipSupply.h"
#include "engine/io/KeyValueStore.h"

namespace {

/// The formation's mark pulses at the first step; the formation screen seats a teammate at the second.
constexpr int kStepFormationLesson = 397;
// The formation button moves the lesson from the first step straight to this one, skipping 398 to
// 402.
constexpr int kStepSeatTeammate = 403;

/// During the ninth guide task the story keeps the player ashore.
bool isKeptAshore() {
    // The lower bound is exclusive and the upper inclusive: a newbie at 146 or 166 is held back,
    // at 145 or 167 not. A player who is no longer a newbie passes at every step.
    return thePlayer().getIsNewbie() && tutorial::step() > 145 && tutorial::step() <= 166;
}

}  // namespace

// Takes the steps at which the calling button is the one the lesson wants. At step 27 a tap on the
// pub closes the overlay; at step 51, with an overlay made for 51, the same tap leaves it open.
void HomeForm::endGuideAt(std::initializer_list<int> steps) {
    // An overlay whose step has passed, its lesson done by another way, goes with the tap on what it lifts:
    // left over the harbour, it would keep the home form from being activated and taking the lesson on.
    if (tutorial::isAt(steps) || tutorial::step() != m_guideFormStep) m_guideForm.close();
    // A lone hand whose step the button has just ended would stay under the form that it opens.
    dropLoneHandOnceDone();
}

// The player bar

void HomeForm::onPlayerBtnClicked() {
    // Ends the friend bar's removal state, in which a tap on a friend asks whether to delete them,
    // before something else opens.
    recoverFriend();
    // The state is set by a visit, so in a friend's harbour this button asks for the friend's
    // details instead of opening the player's own form.
    if (thePlayer().m_friendState) return thePlayer().requipFriendDetails();
    ui().showPlayerInfoForm();
}

void HomeForm::onBarBtnClicked() {
    ui().showNoteForm();
}

void HomeForm::onDepotBtnClicked() {
    ui().showDepotForm();
}

void HomeForm::onRechargeBtnClicked() {
    ui().showChargeForm();
}

void HomeForm::onBackSoundClicked() {
    switchMusic(m_backSoundCheckBox->getIsSelect());
}

void HomeForm::onEffectSoundClicked() {
    switchEffects(m_effectSoundCheckBox->getIsSelect());
}

// The buildings

void HomeForm::onPubBtnClicked() {
    endGuideAt({27, 125});
    ui().showPubForm();
}

void HomeForm::onExploreBtnClicked() {
    endGuideAt({51, 107, 148, 272});
    UIFactory::showWorldScene();
}

void HomeForm::onTrainingBtnClicked() {
    // Without teammates the tap ends at the message, before the flag is written, so
    // firstTrainingOpen keeps its value.
    if (thePlayer().currentTeam().teammates().empty()) return gui::showMessageBox(tr("item95"));
    thePlayer().setClientSet("firstTrainingOpen", "0");
    ui().showTrainingForm();
}

void HomeForm::onShopBtnClicked() {
    ui().showShopForm(SHOP_TYPE_WEAPON);
}

void HomeForm::onDockBtnClicked() {
    // Read before the overlay is closed, so that the choice below rests on the step at the moment
    // of the tap.
    const bool guidedToShip = tutorial::isAt({183, 202});
    endGuideAt({3, 173, 183, 202});
    if (guidedToShip) return deployFirstShip();
    // Comes after the overlay is ended, so the line is not spoken beneath it.
    if (isKeptAshore()) return tell("NPC2");
    recoverFriend();
    UIFactory::showShipyardScene();
}

// Opens the deployment of the dock's front ship. With an empty dock nothing opens. The dock keeps
// its hold on the ship and the scene gets a bare pointer.
void HomeForm::deployFirstShip() {
    Dock& dock = thePlayer().currentDock();
    if (!dock.m_ships.empty()) UIFactory::showShipdeployScene(dock.m_ships.front().get());
}

void HomeForm::onShowRoomBtnClicked() {
    endGuideAt({352});
    recoverFriend();
    onTreasureBtnClicked();
}

void HomeForm::onTreasureBtnClicked() {
    ui().showShowRoomForm("");
}

void HomeForm::onHeroesBtnClicked() {
    recoverFriend();
    ui().showHeroesForm();
}

void HomeForm::onArenaBtnClick() {
    thePlayer().setClientSet("firstArenaOpen", "0");
    ui().showArenaFightForm();
}

void HomeForm::onShipEquipShopClicked() {
    endGuideAt({178});
    ui().showShipEquipShopForm();
}

void HomeForm::onShipTrainingBtnClicked() {
    ui().showShipTrainingForm();
}

// The adventure bar

void HomeForm::onUpWeaponBtnClicked() {
    endGuideAt({78});
    ui().createStrengthForm();
}

void HomeForm::onSkillUpBtnClicked() {
    endGuideAt({374});
    ui().showAdvancedSkillsForm(-1, true);
}

void HomeForm::onFormationBtnClicked() {
    // The step must move first: at 397 it becomes 403, which the next call then finds in its list
    // and closes the overlay.
    if (tutorial::isAt(kStepFormationLesson)) tutorial::setStep(kStepSeatTeammate);
    endGuideAt({kStepSeatTeammate});
    ui().showFormationForm();
    SimpleSound::instance()->playEffect("datas/sound/gun.ogg");
}

void HomeForm::onRewardBtnClicked() {
    thePlayer().setClientSet("firstRewardOpen", "0");
    ui().createRewardTaskForm();
}

void HomeForm::onTaskListBtnClicked() {
    ui().showTaskListForm();
}

void HomeForm::onWareBtnClicked() {
    endGuideAt({100});
    forgetUnseenBagFinger();
    ui().showWarehouseForm(true, "");
}

void HomeForm::onTeamBtnClicked() {
    ui().showTeamForm();
}

void HomeForm::onSystemBtnClicked() {
    ui().showSystemSetForm();
}

// Each arrow shows while buttons are hidden on its side: BEFORE_START lights the left one alone,
// BOTH_ENDS lights both, and other values neither.
void HomeForm::onRiskPageMoved(BaseObject*, const gui::SCHideArg& arg) {
    using Hidden = gui::SCHideArg;
    m_riskSlideLeftImg->setVisible(arg.part == Hidden::BEFORE_START || arg.part == Hidden::BOTH_ENDS);
    m_riskSlideRightImg->setVisible(arg.part == Hidden::AFTER_END || arg.part == Hidden::BOTH_ENDS);
    // The buttons have moved with the page, so the finger has to be placed again.
    keepWarehouseFingerOnButton();
}

// The chain of friends

void HomeForm::onFriendsForBtnClicked() {
    recoverFriend();
    ui().showFriendAskFrom();
}

void HomeForm::onFriendNewsBtnClicked() {
    // Here the tap itself completes the lesson's step, and 426 is saved before the form opens. At
    // other steps the overlay is left alone.
    if (tutorial::isAt(425)) {
        m_guideForm.close();
        tutorial::saveStep(426);
    }
    recoverFriend();
    ui().showAddFriendFrom();
}

void HomeForm::onGiftReportBtnClicked() {
    ui().showGiftReportForm();
}

void HomeForm::onPresentGiftBtnClicked() {
    ui().showPresentGiftForm();
}

// The chain of events

void HomeForm::onReportBtnClicked() {
    // Puts out the circling light that onReportUpdate starts, as the reports are now being opened.
    runCirLightingAction(m_reportBtn, kLightRadius, false);
    ui().createReportForm();
}

void HomeForm::onDayActionBtnClick() {
    ui().showActionInfoForm();
}

void HomeForm::onThiefBtnClicked() {
    ui().showThiefInfoForm();
}

void HomeForm::onDayRewardBtnClick() {
    ui().showDayRewardForm();
}

void HomeForm::onDayActivityBtnClicked() {
    ui().showDayActivityForm();
}

void HomeForm::onAnnouncement() {
    // With no announcements the tap does nothing, rather than open an empty form.
    if (!thePlayer().m_announcementList->m_announcements.empty()) ui().showSystemannouncement();
}

void HomeForm::onVIPFristBtn() {
    ui().showVIPFristForm();
}

void HomeForm::onMidAutBtnClicked() {
    ui().showMidAutForm();
}

void HomeForm::onTournamentRankBtn() {
    // Opens no form itself: the rank form is created in onRankRewardCreate.
    thePlayer().m_arena->requestReward();
}

void HomeForm::onRankRewardCreate() {
    ui().createTournamentRankForm();
}

void HomeForm::onLoginClicked() {
    ui().createLoginRewardForm();
}

void HomeForm::onActivityBtnClicked() {
    gui::showMessageBox(tr("item320"));
}

// The way to sea

void HomeForm::onOutSeaBtnClicked() {
    endGuideAt({7, 228, 238, 253, 324, 332});
    if (isKeptAshore()) return tell("NPC1");
    showSailScene("");
}

// The checks run in order and the first that applies ends the call: a dock in its empty state, a
// dock without ships, an ocean already set. What is left is the sea scene, the one path that uses
// areaID.
void HomeForm::showSailScene(const std::string& areaID) {
    const Dock& dock = thePlayer().currentDock();
    if (dock.isEmptyState()) {
        // A count of zero or less gives just a tip; from one upwards the player is offered a
        // supply, with this form passed along as the receiver.
        if (dock.canSupplyTime() <= 0) return gui::showTipID("ship56");
        return askForShipSupply(this, "ship55", "green_2");
    }
    if (dock.m_ships.empty()) return DialogForm::play(gui::Desktop::currentRoot(), "tishi_1");

    Sail& sail = *thePlayer().m_sail;
    // An ocean already chosen takes precedence over areaID.
    if (!sail.m_oceanID.empty()) return sail.startNavigation(sail.m_oceanID, 0);
    UIFactory::showSeaScene(areaID);
}

void HomeForm::onSupplySucc() {
    // Does not set sail: after supplying, the player has to tap the sea button again.
    gui::showTipID("ship43");
}

void HomeForm::onStartNavgation() {
    // Reads the ocean from the sail, the same field that showSailScene hands to startNavigation.
    UIFactory::showVoyage(thePlayer().m_sail->m_oceanID);
}
