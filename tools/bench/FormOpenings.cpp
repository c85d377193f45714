// slowest_form_open: the longest that opening a form or a screen takes, to its first drawn frame.
#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Window.h"
#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "tarsex/tarsex_gui/common/Desktop.h"
#include "tools/bench/Comparison.h"
#include "tools/bench/FormOpenings.h"
#include "tools/bench/ReferenceFrame.h"
#include "tools/drive/Openings.h"

namespace bench {
namespace {

using drive::Driver;
using drive::Opening;
using drive::OpeningStage;

constexpr int kTriesEach = 5;
constexpr int kPasses = 3;

void drawFrame() {
    engine::Clock::advance(1.0 / 60);
    engine::Director::instance().runFrame();
    glFinish();
}

/// The ready role in its harbour, with a blank screen over it set for one opening. The stage goes before the
/// driver, whose game it works on.
struct Setting {
    std::shared_ptr<Driver> driver;
    std::shared_ptr<OpeningStage> stage;
};

Setting settingFor(const Opening& opening) {
    // The yardstick's window has taken the graphics context; another size makes the driver open a new one.
    engine::Window::sharedHeadless({1, 1});
    const auto driver = std::make_shared<Driver>();
    driver->login(drive::As::Veteran);
    driver->expect(drive::ofClass("HomeForm"));
    driver->wait(1);
    const auto stage = std::make_shared<OpeningStage>(*driver);
    stage->setUp();
    if (opening.prepare) opening.prepare(*stage);
    driver->settle();
    if (!glGetString(GL_VERSION)) throw std::runtime_error("the frames would not be drawn");
    return {driver, stage};
}

// What is timed of an opening, apart so that a profiler can be told to count it alone.
[[gnu::noinline]] void openAndDraw(const Opening& opening, OpeningStage& stage) {
    opening.open(stage);
    drawFrame();
}

// Opens, draws the first frame and, untimed, lets the replies come and closes again.
Work openingOf(const Opening& opening) {
    return [setting = settingFor(opening), &opening] {
        const gui::Root* screen = gui::Desktop::currentRoot();
        openAndDraw(opening, *setting.stage);
        untimed([&] {
            setting.driver->settle();
            setting.driver->wait(1);
            setting.stage->close(opening, screen);
            setting.driver->step();
            setting.driver->step();
        });
    };
}

/// The shortest of a few openings after a first one: what the opening costs when nothing else gets in its
/// way, since a busy machine only ever adds to it.
double leastSeconds(const Work& opening) {
    opening();  // the first one also reads the pictures from their files
    double least = secondsOf(opening);
    for (int i = 1; i < kTriesEach; ++i) least = std::min(least, secondsOf(opening));
    return least;
}

// The slowest of all that the game opens, found once. Every opening is timed in several passes, each of them
// through all in turn, the other way round every other time, so that a while in which the machine is busy
// weighs on several openings alike; an opening counts with the least of its passes.
const Opening& slowestOpening() {
    static const Opening* slowest = [] {
        const std::vector<Opening>& openings = drive::allOpenings();
        std::vector<double> least(openings.size(), std::numeric_limits<double>::infinity());
        for (int pass = 0; pass < kPasses; ++pass) {
            for (std::size_t k = 0; k < openings.size(); ++k) {
                const std::size_t at = pass % 2 == 0 ? k : openings.size() - 1 - k;
                least[at] = std::min(least[at], leastSeconds(openingOf(openings[at])));
            }
        }
        const auto found = std::ranges::max_element(least) - least.begin();
        std::fprintf(stderr, "slowest_form_open: %s, %.1f ms\n", openings[found].name, least[found] * 1000);
        return &openings[found];
    }();
    return *slowest;
}

Work slowestFormOpen() {
    return openingOf(slowestOpening());
}

}  // namespace

int printOpeningTimes(const std::string& only, int runs) {
    bool found = false;
    for (const Opening& opening : drive::allOpenings()) {
        if (std::string(opening.name).find(only) == std::string::npos) continue;
        found = true;
        const Work work = openingOf(opening);
        work();
        double least = std::numeric_limits<double>::infinity();
        for (int run = 0; run < runs; ++run) least = std::min(least, secondsOf(work));
        std::printf("%s %.2f ms\n", opening.name, least * 1000);
        std::fflush(stdout);
    }
    return found ? 0 : 1;
}

namespace {

const Registration kSlowest({"slowest_form_open", 5, slowestFormOpen, handWrittenFrame});

}  // namespace
}  // namespace bench
