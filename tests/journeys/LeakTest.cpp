// Every form and scene that the game opens, opened and closed 50 times: what the first opening leaves behind
// (sheets, cached records) may stay, but each further one must leave nothing.
#include "Classes/entity/BattleInfo.h"
#include "Classes/entity/Dock/Sail.h"
#include "Classes/entity/TreasureList.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/form/ChargeForm.h"
#include "Classes/gui/form/DialogForm.h"
#include "Classes/gui/form/ReadyForm.h"
#include "Classes/gui/scene/Dock/sea_battle/SeaBattleScene.h"
#include "Classes/gui/scene/Home/HomeScene.h"
#include "Classes/gui/scene/Loading/LoadingForm.h"
#include "Classes/gui/scene/Loading/ReloadingForm.h"
#include "Classes/gui/scene/Login/LoginForm.h"
#include "Classes/gui/scene/Login/RegisterForm.h"
#include "Classes/gui/scene/Logo/LogoForm.h"
#include "Classes/gui/scene/MissionZone/PassStageForm.h"
#include "Classes/gui/scene/MissionZone/WorldScene.h"
#include "Classes/gui/scene/MissionZone/battle/BattleScene.h"
#include "Classes/gui/scene/NewbieAnimate/NewbieAnimateForm1.h"
#include "Classes/gui/scene/SelectRole/SelectRoleForm.h"
#include "Classes/gui/scene/Server/ServerForm.h"
#include "Classes/gui/scene/Tale/TalePages.h"
#include "Classes/gui/scene/sailing/DepotForm.h"
#include "Classes/gui/scene/sailing/FightEscapeForm.h"
#include "Classes/gui/scene/sailing/GetTreasureForm.h"
#include "Classes/gui/scene/sailing/PassSeaForm.h"
#include "Classes/gui/scene/sailing/SailAnimaForm.h"
#include "Classes/gui/scene/sailing/SeaScene.h"
#include "Classes/gui/scene/teamlist/TeamScene.h"
#include "engine/render/Texture.h"
#include "server/battle/LandBattle.h"
#include "server/battle/LineUp.h"
#include "server/battle/SeaBattle.h"
#include "tests/journeys/home/HomeJourney.h"

namespace {

class LeakJourney;
using Step = void (*)(LeakJourney&);

struct Opening {
    const char* name;
    Step open;
    /// Once, after the login: what the opening shows.
    Step prepare = nullptr;
    /// For what is no form, closes by itself or has a way out of its own. Otherwise a screen is popped, and
    /// the forms over the screen are closed by their close button where they have one.
    Step close = nullptr;
};

void PrintTo(const Opening& opening, std::ostream* out) {
    *out << opening.name;
}

class LeakJourney : public HomeJourney, public testing::WithParamInterface<Opening> {
public:
    /// Taps the button with which a player leaves the screen, back to the harbour.
    void leaveBy(const std::string& exitPicture) {
        tap(picture(exitPicture));
        wait(1);
    }

    std::unique_ptr<BattleInfo> copyOfRecord() const {
        auto copy = std::make_unique<BattleInfo>();
        copy->initValues(reply);
        return copy;
    }

    Json::Value reply;
    std::unique_ptr<BattleInfo> record;
    gui::Form* ground = nullptr;
    gui::Button* target = nullptr;
    TutorialGuide guide;

protected:
    void openAndClose() {
        const gui::Root* screen = gui::Desktop::currentRoot();
        const std::size_t nodes = engine::Node::liveCount();
        GetParam().open(*this);
        settle();
        wait(1);
        ASSERT_GT(engine::Node::liveCount(), nodes) << "nothing was opened";
        if (GetParam().close) {
            GetParam().close(*this);
        } else if (gui::Desktop::currentRoot() != screen) {
            desktop().popRoot();
        } else {
            ASSERT_GT(screen->forms().size(), 1u);
            // As a player would, where the form has a close button.
            if (sees(picture("all_guanbianniu.png"))) {
                tap(picture("all_guanbianniu.png"));
                wait(1.5);
            }
            if (screen->forms().size() > 1) gui::Desktop::currentRoot()->deleteToForm();
        }
        wait(0.1);
    }

    static auto alive() {
        return std::tuple(engine::Node::liveCount(), engine::Texture::liveCount(),
                          GBEvent::instance()->registrationCount());
    }
};

TEST_P(LeakJourney, FiftyOpeningsLeaveNoMoreThanOne) {
    arrive(As::Veteran);
    pushBlankScreen();
    ground = openForm<gui::Form>();
    target = addButton(ground, "all_queding.png", at(480, 100));
    if (GetParam().prepare) GetParam().prepare(*this);
    settle();
    openAndClose();
    const auto afterOne = alive();
    for (int opening = 1; opening < 50; ++opening) openAndClose();
    EXPECT_EQ(alive(), afterOne);
}

template <class Scene, class... Args>
void push(Args&&... args) {
    desktop().pushRoot(engine::create<Scene>(std::forward<Args>(args)...));
}

/// The replies of a land battle and of a fight at sea, as the server writes them.
void fightOnLand(LeakJourney& journey) {
    journey.editRole(As::Veteran, [&](server::Command& command) {
        server::fightOnLand(command, server::crewLineUp(command),
                            server::monsterLineUp(command.tables(), {"monster_bear", "monster_wolf"}, 36));
        journey.reply = command.reply();
    });
    journey.reply["friendImg"] = 3;
    journey.reply["friendName"] = "Marisol";
    journey.reply["supportValue"] = "12%";
    journey.record = journey.copyOfRecord();
}

void fightAtSea(LeakJourney& journey) {
    journey.editRole(As::Veteran, [&](server::Command& command) {
        server::fightAtSea(command, server::flagship(command),
                           server::seaMonster(command.tables(), "sea_shayu", 40));
        journey.reply = command.reply();
    });
    journey.reply["fightCoin"] = 240;
    journey.reply["earnExp"] = 35;
    journey.reply["trID"] = "bw_2_3";
}

template <int seconds>
void waitFor(LeakJourney& journey) {
    journey.wait(seconds);
}

/// Sets sail in Gull Bay, upon which the harbour below opens the voyage's screen.
void startVoyage(LeakJourney&) {
    thePlayer().m_sail->startNavigation("haiyu01", 0);
}

void enterVoyage(LeakJourney& journey) {
    startVoyage(journey);
    journey.settle();
    desktop().popRoot();
    journey.step();
}

void loadSeaEvents(LeakJourney&) {
    animations().loadAnimations(SailAnimaForm::kEventAnimations);
}

const Opening kOpenings[] = {
    // Start-up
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

    // The harbour and what opens over any screen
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
         Json::Value reward;
         reward["trMoney"] = 50;
         ui().showTreasureCompleteForm(thePlayer().m_treasureList->m_treasures.at(0)->queryStr("resID"),
                                       reward);
     }},
    {"NewbieAnimateForm1",
     [](LeakJourney& journey) {
         journey.ground->getRoot()->createForm<NewbieAnimateForm1>("shipeq_cannon_01.png", Vec2{480, 100},
                                                                   NewbieAnimateForm1::CLOSE_IN_PLACE);
     },
     nullptr, waitFor<3>},
    {"DialogForm", [](auto&) { DialogForm::play(gui::Desktop::currentRoot(), "tishi_1"); }},
    {"TutorialOverlay", [](LeakJourney& journey) { journey.guide.point(journey.target, POINT_LEFT); }},
    {"MessageBox", [](auto&) { gui::showMessageBox("Land ho!"); }},
    {"QuestionBox", [](auto&) { gui::showMessageBox("Land ho?", AlertHandler(), MT_YESNO); }},
    {"RechargeBox", [](auto&) { ui().offerRecharge("shop03"); }},
    {"Toast", [](auto&) { gui::showToast("Fair winds", 1); }},
    {"Tip", [](auto&) { gui::showTip("Fair winds"); }, nullptr, waitFor<4>},
    {"LockScreen", [](auto&) { ui().lockScreen(); }, nullptr, [](auto&) { ui().unLockScreen(); }},

    // Missions and tasks
    {"WorldScene", [](auto&) { push<WorldScene>(); }, nullptr,
     [](LeakJourney& journey) { journey.leaveBy("quest_huicheng.png"); }},
    {"WorldForm", [](auto&) { ui().showWorldForm(); }},
    {"MissionForm", [](auto&) { ui().showMissionForm(3, 0); }},
    {"SweepForm", [](auto&) { ui().showSweepForm("stage01_1"); }},
    {"PassStageForm", [](LeakJourney& journey) { createInst<PassStageForm>(journey.ground->getRoot()); }},
    {"TaskListForm", [](auto&) { ui().showTaskListForm(); }},
    {"RewardTaskForm", [](auto&) { ui().createRewardTaskForm(); }},

    // The team
    {"TeamScene", [](auto&) { push<TeamScene>(); }},
    {"TeamForm", [](auto&) { ui().showTeamForm(); }},
    {"FormationForm", [](auto&) { ui().showFormationForm(); }},

    // The arena
    {"ArenaFightForm", [](auto&) { ui().showArenaFightForm(); }},
    {"ArenaRankForm", [](auto&) { ui().showArenaRankForm(); }},
    {"TournamentRankForm", [](auto&) { ui().createTournamentRankForm(); }},

    // The sea
    {"SeaScene", [](auto&) { push<SeaScene>(""); }, nullptr,
     [](LeakJourney& journey) { journey.leaveBy("quest_huicheng.png"); }},
    {"SeaForm", [](auto&) { ui().showSeaForm(""); }},
    {"Voyage", startVoyage, nullptr, [](LeakJourney& journey) { journey.leaveBy("quest_huigang.png"); }},
    {"SailForm", [](auto&) { ui().showSailForm("haiyu01"); }, enterVoyage},
    {"SailSettleForm", [](auto&) { ui().showSailSettleForm(); }, enterVoyage},
    {"DepotForm", [](auto&) { layOut<DepotForm::CentredLayer>(openForm<DepotForm>()); }},
    {"SailAnimaForm",
     [](LeakJourney& journey) {
         createInst<SailAnimaForm>(journey.ground->getRoot(), 1, "event_mouse", nullptr);
     },
     loadSeaEvents},
    {"ShortageWarning",
     [](LeakJourney& journey) {
         createInst<SailAnimaForm>(journey.ground->getRoot(), 1, "event_baodong", nullptr);
     },
     loadSeaEvents},
    {"FightEventForm",
     [](LeakJourney& journey) { createInst<FightEventForm>(journey.ground->getRoot())->setTip("Raiders!"); }},
    {"FightEscapeForm", [](LeakJourney& journey) { createInst<FightEscapeForm>(journey.ground->getRoot()); }},
    {"GetTreasureForm", [](LeakJourney& journey) { createInst<GetTreasureForm>(journey.ground->getRoot()); }},
    {"PassSeaForm",
     [](LeakJourney& journey) {
         createInst<PassSeaForm>(journey.ground->getRoot())->setStageName("Gull Bay");
     }},

    // Land battles
    {"BattleScene",
     [](LeakJourney& journey) { push<BattleScene>(journey.copyOfRecord(), BATTLE_TYPE_MISSION); },
     fightOnLand},
    {"ReadyForm", [](LeakJourney& journey) { openForm<ReadyForm>(journey.ground, [] {}); }},
    {"SupportForm", [](LeakJourney& journey) { ui().showSupportForm(journey.record.get(), nullptr); },
     fightOnLand},
    {"WinForm", [](LeakJourney& journey) { ui().showWinForm(journey.record.get()); }, fightOnLand},
    {"LoseForm", [](LeakJourney& journey) { ui().showLoseForm(journey.record.get()); }, fightOnLand},
    {"RewardForm", [](LeakJourney& journey) { ui().showRewardForm(journey.reply); }, fightOnLand},

    // Sea battles
    {"SeaBattleScene",
     [](LeakJourney& journey) { SeaBattleScene::play(BATTLE_TYPE_SEA_MONSTER, journey.reply); }, fightAtSea},
    {"PVEWinForm", [](LeakJourney& journey) { ui().showSeaPVEWinForm(journey.reply); }, fightAtSea},
    {"PVPWinForm", [](LeakJourney& journey) { ui().showSeaPVPWinForm(journey.reply); }, fightAtSea},
    {"KeltraWinForm", [](LeakJourney& journey) { ui().showKeltraWinForm(journey.reply); }, fightAtSea},
    {"RobWinForm", [](LeakJourney& journey) { ui().showRobWinForm(journey.reply); }, fightAtSea},
    {"OctopusLoseForm", [](LeakJourney& journey) { ui().showOctopusLoseForm(journey.reply); }, fightAtSea},
    {"SeaPVPLoseForm", [](LeakJourney& journey) { ui().showSeaPVPLoseForm(journey.reply); }, fightAtSea},
    {"KeltraLoseForm", [](LeakJourney& journey) { ui().showKeltraLoseForm(journey.reply); }, fightAtSea},
    {"RobLoseForm", [](LeakJourney& journey) { ui().showRobLoseForm(journey.reply); }, fightAtSea},
};

INSTANTIATE_TEST_SUITE_P(, LeakJourney, testing::ValuesIn(kOpenings), testing::PrintToStringParamName());

}  // namespace
