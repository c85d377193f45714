/*
 * Holds a table of openings: each entry names a screen, form or box and gives the action that
 * opens it, with two optional steps, a preparation that comes before and a close of its own.
 * Preparations run server rules or game requests and leave the results in the stage's reply and
 * record, from which the openings are then fed. The stage also lends a blank screen with a ground
 * form and a button to work on, so setUp has to come before everything else. Closing goes the
 * entry's own way if it has one, and otherwise depends on whether a new screen or a form appeared.
 * The groups of entries are joined once into a single list.
 */
#include "tools/drive/Openings.h"

#include <algorithm>
#include <iterator>

#include "Classes/entity/BattleInfo.h"
#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/Dock/Sail.h"
#include "Classes/entity/Team.h"
#include "Classes/entity/TreasureList.h"
#include "Classes/entity/VIPInfo.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/form/ChargeForm.h"
#include "Classes/gui/form/DialogForm.h"
#include "Classes/gui/form/GUIMessageBox.h"
#include "Classes/gui/form/ReadyForm.h"
#include "Classes/gui/scene/Dock/sea_battle/SeaBattleScene.h"
#include "Classes/gui/scene/Home/HomeScene.h"
#include "Classes/gui/scene/Home/NewbieAnimateForm1.h"
#include "Classes/gui/scene/Loading/LoadingForm.h"
#include "Classes/gui/scene/Loading/ReloadingForm.h"
#include "Classes/gui/scene/Login/LoginForm.h"
#include "Classes/gui/scene/Login/RegisterForm.h"
#include "Classes/gui/scene/Logo/LogoForm.h"
#include "Classes/gui/scene/MissionZone/PassStageForm.h"
#include "Classes/gui/scene/MissionZone/WorldScene.h"
#include "Classes/gui/scene/MissionZone/battle/BattleScene.h"
#include "Classes/gui/scene/SelectRole/SelectRoleForm.h"
#include "Classes/gui/scene/Server/ServerForm.h"
#include "Classes/gui/scene/Tale/TalePages.h"
#include "Classes/gui/scene/friends/RobAnimateForm.h"
#include "Classes/gui/scene/sailing/DepotForm.h"
#include "Classes/gui/scene/sailing/FightEscapeForm.h"
#include "Classes/gui/scene/sailing/GetTreasureForm.h"
#include "Classes/gui/scene/sailing/PassSeaForm.h"
#include "Classes/gui/scene/sailing/SailAnimaForm.h"
#include "Classes/gui/scene/sailing/SeaScene.h"
#include "Classes/gui/scene/settings/BackToForm.h"
#include "Classes/gui/scene/settings/PWReviseWForm.h"
#include "Classes/gui/scene/settings/SystemScene.h"
#include "Classes/gui/scene/shipyard/NewbieAnimateForm2.h"
#include "Classes/gui/scene/shipyard/ShipyardScenes.h"
#include "Classes/gui/scene/smithy/SmithyScenes.h"
#include "Classes/gui/scene/teamlist/TeamScene.h"
#include "server/Params.h"
#include "server/Rules.h"
#include "server/battle/SeaBattle.h"
#include "server/model/Ledger.h"
#include "tarsex/tarsex_gui/Build.h"
#include "tarsex/tarsex_gui/common/Desktop.h"
#include "tarsex/tarsex_gui/common/Root.h"

namespace drive {

// The ground is the stage's own form, over which the others open. That is why close takes a count
// of one form on this screen to mean that nothing was opened.
void OpeningStage::setUp() {
    driver.pushBlankScreen();
    ground = openForm<gui::Form>();
    // Shown only by the openings that work on it, so that no other screen seems to have it. It lies where
    // a board's button would, at the foot of the window's middle.
    target = addButton(ground, "all_queding.png", onScreen(0, 100, ALIGN_BOTTOM_CENTER).hidden());
}

// Called by the openings TutorialOverlay and RobAnimateForm just before they hand the button on.
void OpeningStage::showTarget() {
    target->setVisible(true);
}

// Tries three ways in turn: the opening's own close, popping a screen that was pushed, and taking
// forms off the stage's screen. LoginScene, for example, changes the root and is popped. An
// opening's own close replaces all the rest, the check for a missing form included.
void OpeningStage::close(const Opening& opening, const gui::Root* screen) {
    if (opening.close) return opening.close(*this);
    // A root other than the stage's screen means that the opening pushed a scene. One pop is
    // enough for DelRoleForm too: its form is opened on the pushed SystemScene and goes with it.
    if (gui::Desktop::currentRoot() != screen) return desktop().popRoot();
    // The ground counts as one, so a form over it makes two. At one the opening had no effect, and
    // the failure gives its name instead of letting it pass as closed.
    if (screen->forms().size() <= 1) throw Failure(std::string(opening.name) + " opened no form");
    // The close button is preferred where it is in sight, so that the form goes through its own
    // way of closing, as it would for a player. The wait gives it a second and a half to go.
    if (Driver::sees(picture("all_guanbianniu.png"))) {
        driver.tap(picture("all_guanbianniu.png"));
        driver.wait(1.5);
    }
    // The count is taken again after the tap. Forms without that button, and those still there in
    // spite of it, are taken off directly; if only the ground is left there is nothing to do.
    if (screen->forms().size() > 1) gui::Desktop::currentRoot()->deleteToForm();
}

// For screens with a button that leads back, such as WorldScene, SeaScene and the voyage. They are
// left through the game's own handling of the tap, not by popping the root, and the second of
// waiting lets the change of screen happen.
void OpeningStage::leaveBy(const std::string& exitPicture) {
    driver.tap(picture(exitPicture));
    driver.wait(1);
}

// Reads the reply afresh at each call and hands the new object over to the caller. The reply must
// already hold a mission's result, so fightOnLand has to run first.
std::unique_ptr<BattleInfo> OpeningStage::copyOfRecord() const {
    auto copy = std::make_unique<BattleInfo>();
    copy->initValues(reply);
    return copy;
}

namespace {

// Creates the scene and makes it the current root. The changed root is what close later
// recognises, so an entry that uses this needs no close of its own.
template <class Scene, class... Args>
void push(Args&&... args) {
    desktop().pushRoot(engine::create<Scene>(std::forward<Args>(args)...));
}

/// The demon lord's screen as the server's reply opens it.
void showDevils(OpeningStage& stage) {
    stage.driver.editRole(As::Veteran, [&](server::Command& command) {
        // The rule is run directly and its answer kept, so no request goes out from the game.
        // ActionInfoForm then passes the kept reply to onRequestDevAction, which opens the form
        // from it.
        server::findRule("showDevils")(command);
        stage.reply = command.reply();
    });
}

/// The day's reward of the arena as the server pays it, which the harbour's tournament board is opened for
/// and then filled with; the role is not paid.
void collectArenaReward(OpeningStage& stage) {
    stage.driver.tryOnRole(As::Veteran, [&](server::Command& command) {
        server::findRule("arenaReward")(command);
        stage.reply = command.reply();
    });
}

/// The friend lists come with the friend bar's request.
void openFriendBar(OpeningStage& stage) {
    // The lists arrive some time after the request, so the half second has to pass before the chat
    // or a friend form is opened on them.
    thePlayer().sendOpenInteractModel();
    stage.driver.wait(0.5);
}

/// A mission that the ready role has passed and plays again, whose foes it beats.
constexpr const char* kReplayedMission = "stage09_2";

/// The replies of a won mission and of a fight at sea, as the server writes them. The mission's reply also
/// holds what a win brings: the friend's support, the crew's experience, the silver and the drops. The role
/// keeps none of it, so that it stays as the game knows it.
void fightOnLand(OpeningStage& stage) {
    stage.driver.tryOnRole(As::Veteran, [&](server::Command& command) {
        // A second command is built because the rule needs the mission's id among its parameters.
        // It shares the realm, role, tables, random source and time of the command it was given,
        // so the fight is worked out for the same role at the same moment.
        server::Command mission(server::Params(protocol::ParamMap{{"mID", kReplayedMission}}),
                                command.realm(), command.role(), command.tables(), command.random(),
                                command.nowMs());
        server::findRule("doMission")(mission);
        // The result stands in the inner command's reply; the outer command's reply was not
        // written to by the rule.
        stage.reply = mission.reply();
    });
    // Has to follow the reply, from which it is read. SupportForm, WinForm and LoseForm get a bare
    // pointer to this record, so the stage must keep it for as long as one of them is open.
    stage.record = stage.copyOfRecord();
}

// Fills the reply for the whole group of sea battles: the battle scene plays it and the win and
// lose forms read it.
void fightAtSea(OpeningStage& stage) {
    stage.driver.editRole(As::Veteran, [&](server::Command& command) {
        server::fightAtSea(command, server::flagship(command),
                           server::seaMonster(command.tables(), "sea_shayu", 40));
        stage.reply = command.reply();
    });
    // Fixed figures, whatever the fight itself brought, so that the result forms have something to
    // show. They are set after the fight because the assignment above replaces the whole reply and
    // would wipe them out.
    stage.reply["fightCoin"] = 240;
    stage.reply["earnExp"] = 35;
    stage.reply["trID"] = "bw_2_3";
}

// The seconds are a template argument so that waitFor<3> is a plain function of the stage and fits
// the place of a close. It serves for things that go away by themselves, and takes nothing off the
// screen itself.
template <int seconds>
void waitFor(OpeningStage& stage) {
    stage.driver.wait(seconds);
}

/// Sets sail in Gull Bay, upon which the harbour below opens the voyage's screen.
void startVoyage(OpeningStage&) {
    thePlayer().m_sail->startNavigation("haiyu01", 0);
}

// Prepares the forms that belong to a voyage. Settling lets the voyage's screen open first; a pop
// before that would take away another screen. After the pop the stage's screen is current again
// while the voyage that was started is not ended here, and one more step is run before the form
// opens.
void enterVoyage(OpeningStage& stage) {
    startVoyage(stage);
    stage.driver.settle();
    desktop().popRoot();
    stage.driver.step();
}

/// The pub's candidates, as the first visit after a login fetches them.
void fetchCandidates(OpeningStage& stage) {
    // Marks the first visit as made, since the fetch it would cause is done here by hand. Settling
    // then lets the answer arrive, without which PubAdventurerInfoForm would ask for candidate 0
    // of a list not yet filled.
    thePlayer().m_pubFirstEnter = false;
    thePlayer().getPubInfo(0);
    stage.driver.settle();
}

void loadSeaEvents(OpeningStage&) {
    // Both entries that create a SailAnimaForm use this, so that the animations of the events are
    // loaded before the form plays one.
    animations().loadAnimations(SailAnimaForm::kEventAnimations);
}

// Start-up
std::vector<Opening> startUp() {
    // No entry here has a preparation or a close of its own, so all go by the default: a new root
    // is popped, and a form over the ground is taken off.
    return {
        {"LoadingScene", [](auto&) { push<LoadingScene>(); }},
        {"ReloadingScene", [](auto&) { push<ReLoadimgScene>(); }},
        {"ReloadingForm", [](auto&) { ui().createLoadingFrom(); }},
        {"LogoScene", [](auto&) { push<LogoScene>(); }},
        {"LoginScene", [](auto&) { push<LoginScene>(); }},
        {"RegisterScene", [](auto&) { push<RegisterScene>(); }},
        {"ServerScene", [](auto&) { push<ServerScene>(); }},
        {"ServerForm", [](auto&) { ui().showServerList(); }},
        {"SelectRoleScene", [](auto&) { push<SelectRoleScene>(); }},
        {"TaleScene", [](auto&) { push<TaleScene>(); }},
        {"Tale2Scene", [](auto&) { push<Tale2Scene>(); }},
        {"Tale3Scene", [](auto&) { push<Tale3Scene>(); }},
        {"Tale4Scene", [](auto&) { push<Tale4Scene>(); }},
        {"Tale5Scene", [](auto&) { push<Tale5Scene>(); }},
    };
}

// The harbour and what opens over any screen
std::vector<Opening> harbour() {
    // The places in an entry are name, opening, preparation and close. An entry with a close but
    // no preparation has nullptr in the third place, as the Tip and the locks do.
    return {
        {"HomeScene", [](auto&) { push<HomeScene>(); }},
        {"FriendBoxForm", [](auto&) { ui().showFriendBoxFrom(); }},
        {"NewFunctionForm", [](auto&) { ui().showNewFunctionForm(""); }},
        {"NewOceanForm", [](auto&) { ui().showNewOceanForm(""); }},
        {"UpLevelForm", [](auto&) { ui().showPlayerUpLevelForm(); }},
        {"UpVIPForm", [](auto&) { ui().showUpVipForm(); }},
        {"BuyForm", [](auto&) { ui().showBuyForm(10, 100); }},
        {"ChargeConfirmForm", [](auto&) { ui().showChargeConfirmForm(); }},
        {"ChargeForm", [](auto&) { openForm<gui::ChargeForm>(); }},
        {"MessageTips", [](auto&) { ui().createMessageTips(); }},
        {"TreasureCompleteForm",
         [](auto&) {
             // The form is opened for the first treasure in the player's list, so the list must
             // not be empty. The reward is made up here and does not reach the player's money.
             Json::Value reward;
             reward["trMoney"] = 50;
             ui().showTreasureCompleteForm(thePlayer().m_treasureList->m_treasures.at(0)->queryStr("resID"),
                                           reward);
         }},
        {"NewbieAnimateForm1",
         [](OpeningStage& stage) {
             // Made to close in place by itself, which is why the entry's close only waits three
             // seconds.
             stage.ground->getRoot()->createForm<NewbieAnimateForm1>("shipeq_cannon_01.png", Vec2{480, 100},
                                                                     NewbieAnimateForm1::CLOSE_IN_PLACE);
         },
         nullptr, waitFor<3>},
        {"NewbieAnimateForm2",
         [](OpeningStage& stage) { stage.ground->getRoot()->createForm<NewbieAnimateForm2>(); }},
        {"DialogForm", [](auto&) { DialogForm::play(gui::Desktop::currentRoot(), "tishi_1"); }},
        {"TutorialOverlay",
         [](OpeningStage& stage) {
             // The button is hidden until now, and the guide needs a visible one to point at.
             stage.showTarget();
             stage.guide.point(stage.target, POINT_LEFT);
         }},
        {"MessageBox", [](auto&) { gui::showMessageBox("Land ho!"); }},
        {"QuestionBox", [](auto&) { gui::showMessageBox("Land ho?", AlertHandler(), MT_YESNO); }},
        {"RechargeBox", [](auto&) { ui().offerRecharge("shop03"); }},
        {"ChargeBox",
         [](auto&) {
             createInst<GUIMessageBox_CHARGE>(gui::Desktop::currentRoot(), "Fill the coffers?",
                                              AlertHandler());
         }},
        {"Toast", [](auto&) { gui::showToast("Fair winds", 1); }},
        {"Tip", [](auto&) { gui::showTip("Fair winds"); }, nullptr, waitFor<4>},
        {"LockScreen", [](auto&) { ui().lockScreen(); }, nullptr, [](auto&) { ui().unLockScreen(); }},
        {"TransparentLock",
         [](auto&) {
             // lockScreen takes no argument, so the kind of lock is set on the factory beforehand.
             // Like the plain lock, this one is ended by unLockScreen.
             ui().m_lockType = LOCKSCREEN_TRANSPARENT;
             ui().lockScreen();
         },
         nullptr, [](auto&) { ui().unLockScreen(); }},
    };
}

// Daily rewards, the festival, the notices and the settings
std::vector<Opening> dailyAndSettings() {
    return {
        {"LoginRewardForm", [](auto&) { ui().createLoginRewardForm(); }},
        {"DayRewardForm", [](auto&) { ui().showDayRewardForm(); }},
        {"DayActivityForm", [](auto&) { ui().showDayActivityForm(); }},
        {"MoneyCatForm", [](auto&) { ui().showMoneyCatForm(); }},
        {"MidAutForm", [](auto&) { ui().showMidAutForm(); }},
        {"DevInfoForm", [](auto&) { ui().showDevInfoFrom(); }},
        {"SystemSetMent", [](auto&) { ui().showSystemannouncement(); }},
        {"NoteForm", [](auto&) { ui().showNoteForm(); }},
        {"SystemSetForm", [](auto&) { ui().showSystemSetForm(); }},
        {"PWReviseScene", [](auto&) { push<PWReviseScene>(); }},
        {"BackToScene", [](auto&) { push<BackToScene>(); }},
        {"SystemScene", [](auto&) { push<SystemScene>(); }},
        {"DelRoleForm",
         [](auto&) {
             push<SystemScene>();
             // The cast holds only because the line before made a SystemScene the current root.
             // With another root there, the call would be undefined behaviour.
             static_cast<SystemScene*>(gui::Desktop::currentRoot())->onShowDelRoleForm();
         }},
        {"MakeTeamForm",
         [](auto&) {
             push<SystemScene>();
             // Relies on the scene pushed just before, as DelRoleForm does.
             static_cast<SystemScene*>(gui::Desktop::currentRoot())->onMakeTeamRoleForm();
         }},
    };
}

// Missions and tasks
std::vector<Opening> missions() {
    // WorldScene is left by its own button, while the forms after it go the default way.
    return {
        {"WorldScene", [](auto&) { UIFactory::showWorldScene(); }, nullptr,
         [](OpeningStage& stage) { stage.leaveBy("quest_huicheng.png"); }},
        {"WorldForm", [](auto&) { ui().showWorldForm(); }},
        {"MissionForm", [](auto&) { ui().showMissionForm(3, 0); }},
        {"SweepForm", [](auto&) { ui().showSweepForm("stage01_1"); }},
        {"PassStageForm", [](OpeningStage& stage) { createInst<PassStageForm>(stage.ground->getRoot()); }},
        {"TaskListForm", [](auto&) { ui().showTaskListForm(); }},
        {"RewardTaskForm", [](auto&) { ui().createRewardTaskForm(); }},
    };
}

// The team
std::vector<Opening> team() {
    // TrainForm takes the id of the first teammate, so the current team must have at least one.
    // The two TeammateInfoForm entries make the same call and differ in its first argument, so
    // that both states of the form are opened.
    return {
        {"TeamScene", [](auto&) { push<TeamScene>(); }},
        {"TeamForm", [](auto&) { ui().showTeamForm(); }},
        {"FormationForm", [](auto&) { ui().showFormationForm(); }},
        {"AdvancedSkillsForm", [](auto&) { ui().showAdvancedSkillsForm(-1, true); }},
        {"TrainForm",
         [](auto&) { ui().showTrainForm(thePlayer().currentTeam().teammates().front()->queryStr("pID")); }},
        {"TeammateInfoForm", [](auto&) { ui().showWarehouseForm(true, ""); }},
        {"TeammateInfoFormUpgrade", [](auto&) { ui().showWarehouseForm(false, ""); }},
    };
}

// The pub
std::vector<Opening> pub() {
    // The two entries with a preparation show candidates, which have to be fetched.
    // AdventurerInfoForm shows someone already in the team and needs no fetch; it gets a bare
    // pointer, and the team goes on owning the teammate.
    return {
        {"PubForm", [](auto&) { ui().showPubForm(); }, fetchCandidates},
        {"HeroesForm", [](auto&) { ui().showHeroesForm(); }},
        {"PubAdventurerInfoForm", [](auto&) { ui().showPubAdventurerInfoForm(0); }, fetchCandidates},
        {"AdventurerInfoForm",
         [](auto&) { ui().showAdventurerInfoForm(thePlayer().m_team->m_teammates.front().get()); }},
    };
}

// The arena
std::vector<Opening> arena() {
    return {
        {"ArenaFightForm", [](auto&) { ui().showArenaFightForm(); }},
        {"ArenaRankForm", [](auto&) { ui().showArenaRankForm(); }},
        {"TournamentRankForm",
         [](OpeningStage& stage) {
             ui().createTournamentRankForm();
             // The board has to exist before the event is fired, since the event is what fills it.
             // The reply comes from collectArenaReward.
             fireEvent(GBE_ARENA_REWARD, stage.reply);
         },
         collectArenaReward},
    };
}

// Training and the player card
std::vector<Opening> training() {
    return {
        {"TrainingForm", [](auto&) { ui().showTrainingForm(); }},
        {"AccelForm",
         [](auto&) { ui().showAccelForm(thePlayer().currentTeam().teammates().front()->queryStr("pID")); }},
        {"ShipTrainingForm", [](auto&) { ui().showShipTrainingForm(); }},
    };
}

// The shipyard
std::vector<Opening> shipyard() {
    // The dock must hold a ship, as the first one is taken for ShipdeployScene. Ships are passed
    // as bare pointers into the player's dock. ShipBagForm is opened twice, once for equipment and
    // once for sailors.
    return {
        {"ShipyardScene", [](auto&) { UIFactory::showShipyardScene(); }},
        {"ShipdeployScene",
         [](auto&) { UIFactory::showShipdeployScene(thePlayer().currentDock().m_ships.front().get()); }},
        {"BuildShipForm", [](auto&) { ui().showBuildShipForm(); }},
        {"ShipNameForm", [](auto&) { ui().showShipNameForm(1); }},
        {"ShipBagForm",
         [](auto&) { ui().showShipBagForm(BAGTYPE_EQUIP, thePlayer().currentDock().m_usingShip); }},
        {"ShipAvatarForm", [](auto&) { ui().showAvaterForm(thePlayer().currentDock().m_usingShip); }},
        {"EquipUpgradeForm",
         [](auto&) { ui().showEquipUpgradeForm(thePlayer().currentDock().m_usingShip, nullptr); }},
        {"ShipBagFormSailors",
         [](auto&) { ui().showShipBagForm(BAGTYPE_SAILOR, thePlayer().currentDock().m_usingShip); }},
        {"PlayerInfoForm", [](auto&) { ui().showPlayerInfoForm(); }},
        {"ActorInfo",
         [](auto&) {
             // The player on the card is made up, so the opening depends on no friend or rival
             // being there.
             Json::Value details;
             details["name"] = "Barnaby";
             details["imgID"] = 2;
             ui().showActorInfo(details);
         }},
    };
}

// Friends, chat, gifts and reports
std::vector<Opening> friends() {
    return {
        {"WorldChatForm", [](auto&) { ui().showWorldChatFrom(); }},
        {"ChatForm", [](auto&) { ui().showChatFrom(); }, openFriendBar},
        {"FriendForm", [](auto&) { ui().showAddFriendFrom(); }, openFriendBar},
        {"FriendAskForm", [](auto&) { ui().showFriendAskFrom(); }, openFriendBar},
        {"GiftReportForm", [](auto&) { ui().showGiftReportForm(); }},
        {"PresentGiftForm", [](auto&) { ui().showPresentGiftForm(); }},
        {"ReportForm", [](auto&) { ui().createReportForm(); }},
        {"RobAnimateForm",
         [](OpeningStage& stage) {
             stage.showTarget();
             stage.ground->getRoot()->createForm<RobAnimateForm>()->addDragNode(stage.target);
         },
         nullptr,
         // Deleted through its root, as the screens that use it do, it puts the lifted button back.
         [](OpeningStage& stage) {
             stage.ground->getRoot()->deleteForm(&stage.driver.expect<RobAnimateForm>());
         }},
    };
}

// The sea
std::vector<Opening> sea() {
    // SailForm is opened for haiyu01, the same sea that its preparation sets sail in; a change to
    // one needs the other. Voyage uses startVoyage as the opening itself, and so leaves the new
    // screen by its button.
    return {
        {"SeaScene", [](auto&) { UIFactory::showSeaScene(""); }, nullptr,
         [](OpeningStage& stage) { stage.leaveBy("quest_huicheng.png"); }},
        {"SeaForm", [](auto&) { ui().showSeaForm(""); }},
        {"Voyage", startVoyage, nullptr, [](OpeningStage& stage) { stage.leaveBy("quest_huigang.png"); }},
        {"SailForm", [](auto&) { ui().showSailForm("haiyu01"); }, enterVoyage},
        {"SailSettleForm", [](auto&) { ui().showSailSettleForm(); }, enterVoyage},
        {"DepotForm", [](auto&) { layOut<DepotForm::CentredLayer>(openForm<DepotForm>()); }},
        {"SailAnimaForm",
         [](OpeningStage& stage) {
             createInst<SailAnimaForm>(stage.ground->getRoot(), 1, "event_mouse", nullptr);
         },
         loadSeaEvents},
        {"ShortageWarning",
         [](OpeningStage& stage) {
             // The same form as in the entry before; only the event's name differs, which gives
             // the warning an opening of its own.
             createInst<SailAnimaForm>(stage.ground->getRoot(), 1, "event_baodong", nullptr);
         },
         loadSeaEvents},
        {"FightEventForm",
         [](OpeningStage& stage) {
             // The text is set on the form that createInst returns, so the form already exists
             // when it gets its tip.
             createInst<FightEventForm>(stage.ground->getRoot())->setTip("Raiders!");
         }},
        {"FightEscapeForm",
         [](OpeningStage& stage) { createInst<FightEscapeForm>(stage.ground->getRoot()); }},
        {"GetTreasureForm",
         [](OpeningStage& stage) { createInst<GetTreasureForm>(stage.ground->getRoot()); }},
        {"PassSeaForm",
         [](OpeningStage& stage) {
             createInst<PassSeaForm>(stage.ground->getRoot())->setStageName("Gull Bay");
         }},
    };
}

// Land battles
std::vector<Opening> landBattles() {
    // BattleScene is handed a fresh copy that it owns, while the result forms borrow the stage's
    // record. WinForm and LoseForm are fed from the same won mission: the call picks the form, not
    // the outcome of the fight.
    return {
        {"BattleScene",
         [](OpeningStage& stage) { UIFactory::showBattleScene(stage.copyOfRecord(), BATTLE_TYPE_MISSION); },
         fightOnLand},
        {"ReadyForm", [](OpeningStage& stage) { openForm<ReadyForm>(stage.ground, [] {}); }},
        {"SupportForm", [](OpeningStage& stage) { ui().showSupportForm(stage.record.get(), nullptr); },
         fightOnLand},
        {"WinForm", [](OpeningStage& stage) { ui().showWinForm(stage.record.get()); }, fightOnLand},
        {"LoseForm", [](OpeningStage& stage) { ui().showLoseForm(stage.record.get()); }, fightOnLand},
        {"RewardForm", [](OpeningStage& stage) { ui().showRewardForm(stage.reply); }, fightOnLand},
    };
}

// Sea battles
std::vector<Opening> seaBattles() {
    // All entries share one preparation, and the lose forms read the same reply as the win forms,
    // the added coins and experience included.
    return {
        {"SeaBattleScene",
         [](OpeningStage& stage) { SeaBattleScene::play(BATTLE_TYPE_SEA_MONSTER, stage.reply); }, fightAtSea},
        {"PVEWinForm", [](OpeningStage& stage) { ui().showSeaPVEWinForm(stage.reply); }, fightAtSea},
        {"PVPWinForm", [](OpeningStage& stage) { ui().showSeaPVPWinForm(stage.reply); }, fightAtSea},
        {"KeltraWinForm", [](OpeningStage& stage) { ui().showKeltraWinForm(stage.reply); }, fightAtSea},
        {"RobWinForm", [](OpeningStage& stage) { ui().showRobWinForm(stage.reply); }, fightAtSea},
        {"OctopusLoseForm", [](OpeningStage& stage) { ui().showOctopusLoseForm(stage.reply); }, fightAtSea},
        {"SeaPVPLoseForm", [](OpeningStage& stage) { ui().showSeaPVPLoseForm(stage.reply); }, fightAtSea},
        {"KeltraLoseForm", [](OpeningStage& stage) { ui().showKeltraLoseForm(stage.reply); }, fightAtSea},
        {"RobLoseForm", [](OpeningStage& stage) { ui().showRobLoseForm(stage.reply); }, fightAtSea},
    };
}

// VIP, recharge and the shops
/// The ready role has bought every bundle of its level; here it has bought none, and the bundles' page
/// lists them all. The record is fetched once, beforehand, as the recharge list fetches it before a player
/// turns to the bundles; its reply opens that list, which goes again, so that the opening is of the bundles
/// alone.
void offerEveryVipBag(OpeningStage& stage) {
    // The edit must last until the request below reads the role's record, so it is made with
    // editRole. The record becomes an empty array, a list with nothing bought.
    stage.driver.editRole(As::Veteran, [](server::Command& command) {
        server::Ledger::lasting(command)["boughtVipBags"] = Json::Value(Json::arrayValue);
    });
    // Goes out only after the edit, or the answer would still name the bundles as bought. Settling
    // lets the answer and the list that it opens arrive, so that the next line has that list to
    // take away.
    thePlayer().m_vipInfo->sendGetVIPInfo();
    stage.driver.settle();
    gui::Desktop::currentRoot()->deleteToForm();
}

std::vector<Opening> vipAndShops() {
    // GiftsVIPForm has two entries with the same call: one with the role's purchases as they are,
    // one after offerEveryVipBag.
    return {
        {"PutVIPForm", [](auto&) { ui().showChargeForm(); }},
        {"VIPFristFrom", [](auto&) { ui().showVIPFristForm(); }},
        {"PowerVIPForm", [](auto&) { ui().showPowerVIPForm(); }},
        {"GiftsVIPForm", [](auto&) { ui().showGiftsVIPForm(); }},
        {"GiftsVIPFormOnOffer", [](auto&) { ui().showGiftsVIPForm(); }, offerEveryVipBag},
        {"GiftsPreviewVIPForm",
         [](auto&) { ui().showGiftsPreviewVIPForm(json::at(tables().gifts(), "LB_first")); }},
        {"ShopForm", [](auto&) { ui().showShopForm(SHOP_TYPE_WEAPON); }},
        {"ShopFormSkills", [](auto&) { ui().showShopForm(SHOP_TYPE_SKILL); }},
        {"ShipEquipShopForm", [](auto&) { ui().showShipEquipShopForm(); }},
        {"RechargeForm", [](auto&) { ui().showRechargeForm(); }},
    };
}

// Treasure
std::vector<Opening> treasure() {
    return {
        {"ShowRoomForm", [](auto&) { ui().showShowRoomForm(""); }},
        {"TreasureInformationForm", [](auto&) { ui().showTreasureInformationForm("bw_2_1"); }},
        {"RobForm", [](auto&) { ui().showRobForm("bw_2_1"); }},
    };
}

// Activities
std::vector<Opening> activities() {
    // The devils' form is the one entry here that needs a server reply first.
    return {
        {"ActionInfoForm", [](OpeningStage& stage) { ui().onRequestDevAction(stage.reply); }, showDevils},
        {"BanditsInfoForm", [](auto&) { ui().showThiefInfoForm(); }},
        {"ActionForm", [](auto&) { ui().showActionForm(); }},
    };
}

// The smithy and strengthening
std::vector<Opening> smithy() {
    return {
        {"ComposeForm", [](auto&) { ui().createComposeForm(); }},
        {"ConsolidateScene", [](auto&) { push<ConsolidateScene>(); }},
        {"StrengthScene", [](auto&) { push<StrengthScene>(); }},
        {"ConsolidateForm", [](auto&) { ui().createConsolidateForm(); }},
        {"StrengthForm", [](auto&) { ui().showStrengthForm(); }},
    };
}

}  // namespace

// The list is built at the first call and kept until the program ends, so references to its
// entries stay valid.
const std::vector<Opening>& allOpenings() {
    static const std::vector<Opening> openings = [] {
        std::vector<Opening> all;
        // The order of the groups is the order of the list: startUp gives 14 entries, so
        // HomeScene, the first of harbour, stands at index 14. A new group has to be named here,
        // or its openings are missing from the list.
        for (auto* group :
             {&startUp, &harbour, &dailyAndSettings, &missions, &team, &pub, &arena, &training, &shipyard,
              &friends, &sea, &landBattles, &seaBattles, &vipAndShops, &treasure, &activities, &smithy}) {
            // Each call gives a fresh vector that nobody else holds, so its entries can be moved
            // out instead of copied.
            std::ranges::move(group(), std::back_inserter(all));
        }
        return all;
    }();
    return openings;
}

}  // namespace drive
