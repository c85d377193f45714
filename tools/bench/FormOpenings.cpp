// slowest_form_open: the longest that opening a form or a screen takes, to its first drawn frame.
#include <GLES2/gl2.h>

#include <cstdio>
#include <memory>

#include "Classes/entity/Dock/Sail.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/form/DialogForm.h"
#include "Classes/gui/scene/Home/HomeScene.h"
#include "Classes/gui/scene/MissionZone/WorldScene.h"
#include "Classes/gui/scene/sailing/SeaScene.h"
#include "Classes/gui/scene/teamlist/TeamScene.h"
#include "engine/app/Window.h"
#include "engine/base/Clock.h"
#include "tools/bench/Comparison.h"
#include "tools/bench/ReferenceFrame.h"
#include "tools/drive/Driver.h"

namespace bench {
namespace {

using drive::Driver;

constexpr int kTriesEach = 5;

struct Opening {
    const char* name;
    void (*open)();
};

void pushScreen(gui::Root* screen) {
    desktop().pushRoot(screen);
}

// Whatever the ready role can open from the harbour, each as the game opens it.
constexpr Opening kOpenings[] = {
    {"HomeScene", [] { pushScreen(engine::create<HomeScene>()); }},
    {"WorldScene", [] { pushScreen(engine::create<WorldScene>()); }},
    {"SeaScene", [] { pushScreen(engine::create<SeaScene>("")); }},
    {"TeamScene", [] { pushScreen(engine::create<TeamScene>()); }},
    {"SailForm",
     [] {
         const std::string ocean = thePlayer().m_sail->m_oceanID;
         pushScreen(engine::create<SeaScene>(ocean));
         ui().showSailForm(ocean);
     }},
    {"FriendBoxForm", [] { ui().showFriendBoxFrom(); }},
    {"DialogForm", [] { DialogForm::play(gui::Desktop::currentRoot(), "tishi_1"); }},
    {"NewFunctionForm", [] { ui().showNewOceanForm(""); }},
    {"UpLevelForm", [] { ui().showPlayerUpLevelForm(); }},
    {"UpVIPForm", [] { ui().showUpVipForm(); }},
    {"BuyForm", [] { ui().showBuyForm(10, 100); }},
    {"ChargeConfirmForm", [] { ui().showChargeConfirmForm(); }},
    {"ServerForm", [] { ui().showServerList(); }},
    {"ArenaFightForm", [] { ui().showArenaFightForm(); }},
    {"ArenaRankForm", [] { ui().showArenaRankForm(); }},
    {"TournamentRankForm", [] { ui().createTournamentRankForm(); }},
    {"WorldForm", [] { ui().showWorldForm(); }},
    {"MissionForm", [] { ui().showMissionForm(3, 0); }},
    {"SweepForm", [] { ui().showSweepForm("stage01_1"); }},
    {"TaskListForm", [] { ui().showTaskListForm(); }},
    {"RewardTaskForm", [] { ui().createRewardTaskForm(); }},
    {"TeamForm", [] { ui().showTeamForm(); }},
    {"FormationForm", [] { ui().showFormationForm(); }},
    {"SeaForm", [] { ui().showSeaForm(""); }},
};

void drawFrame() {
    engine::Clock::advance(1.0 / 60);
    engine::Director::instance().runFrame();
    glFinish();
}

// Opens, draws the first frame and, untimed, lets the replies come and closes again.
Work openingOf(const std::shared_ptr<Driver>& driver, const Opening& opening) {
    return [driver, &opening] {
        const gui::Root* screen = gui::Desktop::currentRoot();
        opening.open();
        drawFrame();
        untimed([&driver, screen] {
            driver->settle();
            if (gui::Desktop::currentRoot() == screen) {
                gui::Desktop::currentRoot()->deleteToForm();
            } else {
                desktop().popRoot();
            }
            driver->step();
            driver->step();
        });
    };
}

// The ready role, back in its harbour from a voyage that it can resume, and a blank screen to open forms on.
std::shared_ptr<Driver> readyToOpen() {
    // The yardstick's window has taken the graphics context; another size makes the driver open a new one.
    engine::Window::sharedHeadless({1, 1});
    const auto driver = std::make_shared<Driver>();
    driver->login(drive::As::Veteran);
    driver->tap(drive::picture("all_chuhai.png"));
    driver->tap(drive::ofClass("CheckPoint").showing(drive::text("Gull Bay")));
    driver->tap(drive::picture("quest_huigang.png"));
    driver->expect(drive::ofClass("HomeForm"));
    desktop().pushRoot(engine::create<gui::Root>());
    driver->step();
    gui::Desktop::currentRoot()->createForm<gui::Form>();
    driver->settle();
    if (!glGetString(GL_VERSION)) throw std::runtime_error("the frames would not be drawn");
    return driver;
}

double typicalSeconds(const Work& opening) {
    opening();  // the first one also reads the pictures from their files
    std::vector<double> tries;
    for (int i = 0; i < kTriesEach; ++i) tries.push_back(secondsOf(opening));
    std::ranges::sort(tries);
    return tries[tries.size() / 2];
}

// The slowest of all, found once.
const Opening& slowestOpening(const std::shared_ptr<Driver>& driver) {
    static const Opening* slowest = [&driver] {
        const Opening* found = nullptr;
        double longest = 0;
        for (const Opening& opening : kOpenings) {
            const double seconds = typicalSeconds(openingOf(driver, opening));
            if (seconds > longest) found = &opening, longest = seconds;
        }
        std::fprintf(stderr, "slowest_form_open: %s, %.1f ms\n", found->name, longest * 1000);
        return found;
    }();
    return *slowest;
}

Work slowestFormOpen() {
    const std::shared_ptr<Driver> driver = readyToOpen();
    return openingOf(driver, slowestOpening(driver));
}

const Registration kSlowest({"slowest_form_open", 10, slowestFormOpen, handWrittenFrame});

}  // namespace
}  // namespace bench
