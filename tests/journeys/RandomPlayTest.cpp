#include "Classes/GBEvent.h"
#include "Classes/Keltra.h"
#include "Classes/entity/Player.h"
#include "Classes/entity/TaskList.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/scene/Home/HomeForm.h"
#include "Classes/login/LogoMgr.h"
#include "tarsex/tarsex_gui/common/Desktop.h"
#include "tarsex/tarsex_gui/common/Root.h"
#include "tests/journeys/Journey.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/Screen.h"

namespace {

struct Run {
    As who;
    bool faults;
    /// What the player taps in the harbour before the monkey takes over, if anything.
    const char* firstTap = nullptr;
    /// Forms that the run shows, so that a change that leads play elsewhere is seen.
    std::vector<std::string> reaches = {};
};

// The first problem ends the run, so that the failure tells the seed and the steps that led to it.
class MonkeyJourney : public Journey {
protected:
    MonkeyJourney()
        : Journey({.onProblem = [](const std::string& problem) { throw drive::Failure(problem); }}) {}
};

class RandomPlayJourney : public MonkeyJourney, public testing::WithParamInterface<Run> {};

TEST_P(RandomPlayJourney, FindsNoProblem) {
    login(GetParam().who);
    if (GetParam().firstTap) tap(picture(GetParam().firstTap));
    const drive::MonkeyOptions options{.steps = 400, .faults = GetParam().faults};
    drive::MonkeyTour tour;
    EXPECT_NO_THROW(tour = drive::playAtRandom(*this, options));
    EXPECT_THAT(tour.forms, testing::IsSupersetOf(GetParam().reaches));
}

// A form below the top one counts, and so does what is gone again by the end of the step: a toast, and the
// invisible lock of a request that one frame sends and the next hears back from.
TEST_F(MonkeyJourney, ReportsTheScreensAndEveryFormShown) {
    login(As::Veteran);
    gui::showToast("Fair winds", 0.1f);
    form<HomeForm>().scheduleOnce(
        [] {
            ui().m_lockType = LOCKSCREEN_TRANSPARENT;
            thePlayer().synchData();
        },
        0);
    const drive::MonkeyTour tour = drive::playAtRandom(*this, {.steps = 1});
    EXPECT_THAT(tour.screens, testing::Contains("HomeScene"));
    EXPECT_THAT(tour.forms, testing::IsSupersetOf({"HomeForm", "GUIToast", "ScreenLockForm"}));
    EXPECT_THAT(tour.forms, testing::Not(testing::Contains("HomeScene")));
}

// Closing the game and starting it again sits through the loading screen, may look around the start screen,
// and comes back to the same role, on a faulty line too.
TEST_F(MonkeyJourney, ComesBackToTheSameRoleAfterClosingTheGame) {
    for (const bool faults : {false, true}) {
        login(As::Veteran);
        const std::string role = thePlayer().queryStr("rid");
        const drive::MonkeyTour tour =
            drive::playAtRandom(*this, {.steps = 30, .faults = faults, .relaunchOneIn = 2});
        EXPECT_THAT(tour.screens, testing::IsSupersetOf({"LoadingScene", "LogoScene", "HomeScene"}));
        EXPECT_THAT(tour.forms, testing::Contains("LoadingForm"));
        if (Keltra::instance()->getCurrentStatus() != GBS_IN_GAME) login(As::Veteran);
        EXPECT_EQ(thePlayer().queryStr("rid"), role);
        quit();
    }
}

// The start screen signs in by itself after a fresh start, and the lock of that slow sign-in covers the start
// button: the player waits for its answer instead of signing in a second time.
TEST_F(MonkeyJourney, WaitsForASignInUnderWayBeforeLoggingInAgain) {
    login(As::Veteran);
    quit();
    tamper({.command = "login", .delay = 3});
    skipLoading();
    wait(0.2);
    const auto signIns = [this] {
        return std::ranges::count_if(requests("login"), [](const drive::Request& request) {
            return request.params.contains("account");
        });
    };
    ASSERT_TRUE(sees(ofClass("ScreenLoadingForm")));
    drive::playAtRandom(*this, {.steps = 1});
    EXPECT_EQ(signIns(), 1);
    EXPECT_EQ(Keltra::instance()->getCurrentStatus(), GBS_IN_GAME);
}

// An error of the session signs the player out, and the start button signs in again: the monkey looks for the
// platform's dialog, which opens a moment after the last tap, instead of tapping again before it. The seed's
// first pause after a step is shorter than that moment.
TEST_F(MonkeyJourney, SignsInThroughTheStartButtonAfterAnErrorSignedThePlayerOut) {
    login(As::Veteran);
    quit();
    skipLoading();
    waitUntil("the platform login", [] { return LogoMgr::instance()->isPlatformLoggedIn(); });
    // The game's login, refused on the start screen itself, which stays as it is.
    answerNext("login", R"({"ackMsgFlag": 3})");
    tap(picture("login_kaishiyouxi.png"));
    tap(picture("all_queding.png"));
    ASSERT_FALSE(LogoMgr::instance()->isPlatformLoggedIn());
    const auto signIns = [this] {
        return std::ranges::count_if(requests("login"), [](const drive::Request& request) {
            return request.params.contains("account");
        });
    };
    const auto before = signIns();
    drive::playAtRandom(*this, {.steps = 1, .faults = true});
    EXPECT_GT(signIns(), before);
}

// The faults have dice of their own, from which each request draws as it leaves: a shorter run of a seed
// plays the same first steps as a longer one, also after the game has been closed and started again.
TEST(MonkeyTest, AShorterRunWithFaultsPlaysTheSameFirstSteps) {
    constexpr int kShorter = 30;
    struct Played {
        /// What each step left on the screen, and the requests since the last launch with their fates.
        std::vector<std::string> states;
        drive::MonkeyTour tour;
    };
    const auto play = [](int steps) {
        Played played;
        drive::Driver driver({.seed = 5});
        driver.login(As::Veteran);
        const auto noteState = [&driver, &played] {
            std::string state = drive::describeForms();
            for (const drive::Request& request : driver.sentRequests())
                state += "\n" + request.command + (request.fate.empty() ? "" : " (" + request.fate + ")");
            played.states.push_back(state);
            return true;
        };
        played.tour = drive::playAtRandom(driver, {.steps = steps,
                                                   .seed = driver.seed(),
                                                   .faults = true,
                                                   .relaunchOneIn = 1,
                                                   .roundSteps = 1,
                                                   .afterRound = noteState});
        return played;
    };
    const Played shorter = play(kShorter);
    const Played longer = play(2 * kShorter);
    ASSERT_EQ(longer.states.size(), 2u * kShorter);
    EXPECT_EQ(shorter.states, std::vector(longer.states.begin(), longer.states.begin() + kShorter));

    // The shorter run started the game again, and met faults after that: a launch's requests start anew.
    EXPECT_THAT(shorter.tour.screens, testing::Contains("LoadingScene"));
    const auto requestsOf = [](const std::string& state) { return state.substr(state.find('\n') + 1); };
    bool relaunched = false;
    bool faultAfterwards = false;
    for (std::size_t i = 1; i < shorter.states.size(); ++i) {
        const std::string requests = requestsOf(shorter.states[i]);
        relaunched = relaunched || !requests.starts_with(requestsOf(shorter.states[i - 1]));
        faultAfterwards = faultAfterwards || (relaunched && requests.find(" (") != std::string::npos);
    }
    EXPECT_TRUE(faultAfterwards);
}

TEST_F(MonkeyJourney, EndsWhenARoundSaysSo) {
    login(As::Veteran);
    int rounds = 0;
    drive::playAtRandom(*this,
                        {.steps = 400, .roundSteps = 3, .afterRound = [&rounds] { return ++rounds < 2; }});
    EXPECT_EQ(rounds, 2);
}

// A form that no input changes, by itself or under the loading lock of a request that is sent again and
// again, is found although the steps are watched in rounds.
class DeadEndJourney : public MonkeyJourney, public testing::WithParamInterface<bool> {};

TEST_P(DeadEndJourney, StopsAtAScreenThatNoInputChanges) {
    login(As::Veteran);
    desktop().pushRoot(engine::create<gui::Root>());
    step();
    gui::Form* form = gui::Desktop::currentRoot()->createForm<gui::Form>();
    if (GetParam()) {
        form->schedule(
            [form] {
                GBEvent::instance()->fire(GBE_REQUEST_STARTED);
                form->scheduleOnce([] { GBEvent::instance()->fire(GBE_REQUEST_RETURNED); }, 0.7f);
            },
            1.3f);
    }
    int rounds = 0;
    try {
        drive::playAtRandom(*this, {.steps = 400, .roundSteps = 100, .afterRound = [&rounds] {
                                        ++rounds;
                                        return true;
                                    }});
        ADD_FAILURE() << "the monkey played on";
    } catch (const drive::Failure& failure) {
        EXPECT_THAT(failure.what(), testing::StartsWith("seed 1, step 300:"));
        EXPECT_THAT(failure.what(), testing::HasSubstr("no input changes the screen any more"));
    }
    EXPECT_EQ(rounds, 2);
}

INSTANTIATE_TEST_SUITE_P(, DeadEndJourney, testing::Bool());

struct Lesson {
    /// What moves on every round of twenty steps.
    enum Moves { kNothing, kSavedStep, kTaskCount };

    int savedStep;
    /// Whether the tutorial's overlay stands over the screen all along.
    bool shows;
    Moves moves;
    /// Whether the monkey calls the role stuck.
    bool stuck;
};

class StuckPlayerJourney : public MonkeyJourney, public testing::WithParamInterface<Lesson> {};

// A role in its first steps whose saved step and tasks stay as they are while a lesson holds the screen is
// stuck, though its screen changes at every tap; one whose saved step moves is not, nor one whose task counts
// on, nor one that waits where no lesson shows, for a timer say, nor one past its first steps.
TEST_P(StuckPlayerJourney, IsCalledStuckWhenItsLessonMakesNoProgress) {
    const Lesson lesson = GetParam();
    login(As::Beginner);
    Player& player = thePlayer();
    Json::Value held;
    held.append(Json::Value(Json::objectValue));
    held[0]["resID"] = "quest_yd_03";
    held[0]["state"] = 0;
    held[0]["process"] = 0;
    player.m_taskList = std::make_unique<TaskList>(held);
    player.setClientSet("newbieStep", std::to_string(lesson.savedStep));
    player.checkIsNewbie();
    ASSERT_TRUE(player.getIsNewbie());
    pushBlankScreen();
    if (lesson.shows) {
        // With no way out: the lesson stays whatever the monkey taps.
        gui::Form* overlay = gui::Desktop::currentRoot()->createForm<NewbieForm>(1.0f);
        for (engine::Node* part : overlay->getChildren()) part->setVisible(false);
    }
    int savedStep = lesson.savedStep;
    const auto moveOn = [&] {
        if (lesson.moves == Lesson::kSavedStep) tutorial::saveStep(++savedStep);
        if (lesson.moves == Lesson::kTaskCount) {
            Json::Value& count = player.m_taskList->getTask("quest_yd_03")->m_json["process"];
            count = count.asInt() + 1;
        }
        return true;
    };
    try {
        drive::playAtRandom(
            *this, {.steps = 200, .stepsWithoutProgress = 100, .roundSteps = 20, .afterRound = moveOn});
        EXPECT_FALSE(lesson.stuck) << "the monkey played on";
    } catch (const drive::Failure& failure) {
        ASSERT_TRUE(lesson.stuck) << failure.what();
        EXPECT_THAT(failure.what(), testing::StartsWith("seed 1, step 110:"));
        EXPECT_THAT(
            failure.what(),
            testing::HasSubstr("a new role is stuck in its first steps: neither its saved step 50 nor its "
                               "tasks moved in 109 steps, and a lesson holds the screen: Root, from the "
                               "top: NewbieForm"));
    }
}

INSTANTIATE_TEST_SUITE_P(, StuckPlayerJourney,
                         testing::Values(Lesson{50, true, Lesson::kNothing, true},
                                         Lesson{50, true, Lesson::kSavedStep, false},
                                         Lesson{50, true, Lesson::kTaskCount, false},
                                         Lesson{50, false, Lesson::kNothing, false},
                                         Lesson{440, true, Lesson::kNothing, false}));

// The ready role, by itself and on a faulty line, a newcomer who creates a role on a faulty line, and the
// ready role from the shipyard, from the world map, where the day's first mission brings a friend's support,
// and from the daily activity, the skills, the fortune cat, the show room and the friends.
INSTANTIATE_TEST_SUITE_P(
    , RandomPlayJourney,
    testing::Values(
        Run{As::Veteran, false, nullptr, {"ArenaFightForm", "PVPWinForm", "PlayerInfoForm"}},
        Run{As::Veteran, true, nullptr, {"ArenaFightForm", "PVPWinForm", "DayActivityForm"}},
        Run{As::Newcomer, true, nullptr, {"SelectRoleForm", "Tale1Form", "NewbieForm", "ShipdeployForm"}},
        Run{As::Veteran, false, "main_chuanwu.png", {"ShipBagForm", "ShipAvatarForm", "EquipUpgradeForm"}},
        Run{As::Veteran, false, "main_guanqia.png", {"SupportForm", "SweepForm"}},
        Run{As::Veteran, false, "main_huoyue.png", {"DayActivityForm", "TrainForm", "MoneyCatForm"}},
        Run{As::Veteran, false, "main_jineng.png", {"AdvancedSkillsForm", "FormationForm"}},
        Run{As::Veteran, true, "main_mao.png", {"MoneyCatForm", "ShipTrainingForm", "TrainingForm"}},
        Run{As::Veteran, false, "main_chenlie.png", {"ShowRoomForm", "TreasureInformationForm"}},
        Run{As::Veteran, false, "main_hudong.png", {"FriendBoxForm", "PlayerInfoForm", "ShowRoomForm"}}));

}  // namespace
