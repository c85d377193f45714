#include "tools/bench/RandomPlay.h"

#include <GLES2/gl2.h>
#include <json/json.h>
#include <malloc.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <fstream>
#include <limits>
#include <vector>

#include "Classes/GBEvent.h"
#include "engine/base/Clock.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "tarsex/tarsex_gui/forms/Form.h"
#include "tools/bench/PeakMemory.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/Screen.h"

namespace bench {
namespace {

// Steps of random play between two looks at the process.
constexpr int kStepsPerRound = 250;
constexpr int kFramesTimed = 31;
// The driver would otherwise hold every reply of the hours played.
constexpr std::size_t kRepliesKept = 100;

double heapMib() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

// The median time of drawing a frame of whatever the monkey left on the screen.
double frameMilliseconds() {
    std::vector<double> times;
    for (int frame = 0; frame < kFramesTimed; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        engine::Clock::advance(1.0 / 60);
        engine::Director::instance().runFrame();
        glFinish();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::nth_element(times, times.begin() + kFramesTimed / 2);
    return times[kFramesTimed / 2];
}

// What the driver's log of requests holds: every request, and the replies of the latest, which it keeps as
// JSON values. Their length as JSON text tells roughly how much.
class RequestLog {
public:
    explicit RequestLog(const drive::Driver& driver) : m_driver(driver) { m_compact["indentation"] = ""; }

    double mib() const {
        std::size_t bytes = 0;
        for (const drive::Request& request : m_driver.sentRequests()) {
            bytes += request.url.size();
            if (!request.reply.isNull()) bytes += Json::writeString(m_compact, request.reply).size();
        }
        return static_cast<double>(bytes) / (1 << 20);
    }

private:
    const drive::Driver& m_driver;
    Json::StreamWriterBuilder m_compact;
};

std::string topForm() {
    const std::vector<gui::Form*> forms = drive::visibleForms();
    return forms.empty() ? "-" : drive::className(*forms.front());
}

}  // namespace

int playAtRandomFor(double gameHours, std::uint32_t seed) {
    int problems = 0;
    // A problem that the game reports is told and counted, and play goes on.
    drive::Driver driver({.seed = seed,
                          .onProblem =
                              [&problems](const std::string& problem) {
                                  ++problems;
                                  std::fprintf(stderr, "problem: %s\n", problem.c_str());
                              },
                          .repliesKept = kRepliesKept});
    driver.login(drive::As::Veteran);
    // The time of the frames that were played, without the hours for which the monkey put the game away.
    const auto played = [&driver, start = engine::Clock::now()] {
        return engine::Clock::now() - start - driver.skippedTime();
    };
    RequestLog log(driver);
    const auto wallStart = std::chrono::steady_clock::now();
    std::printf(
        "game_minutes wall_seconds steps resident_mib heap_mib log_mib sqlite_mib nodes textures card_mib "
        "bus frame_ms top\n");
    int steps = 0;
    const auto lookAtTheProcess = [&] {
        steps += kStepsPerRound;
        const double frame = frameMilliseconds();
        std::printf("%.1f %.0f %d %.1f %.1f %.1f %.1f %d %d %.1f %zu %.2f %s\n", played() / 60,
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count(),
                    steps, memoryKib("VmRSS") / 1024.0, heapMib(), log.mib(),
                    static_cast<double>(sqlite3_memory_used()) / (1 << 20), engine::Node::liveCount(),
                    engine::Texture::liveCount(),
                    static_cast<double>(engine::TextureCache::instance().uploadedBytes()) / (1 << 20),
                    GBEvent::instance()->registrationCount(), frame, topForm().c_str());
        std::fflush(stdout);
        return played() < gameHours * 3600;
    };
    // One monkey plays the whole time, so that a screen where it is stuck for long is found.
    try {
        drive::playAtRandom(driver, {.steps = std::numeric_limits<int>::max(),
                                     .seed = seed,
                                     .roundSteps = kStepsPerRound,
                                     .afterRound = lookAtTheProcess});
    } catch (const drive::Failure& failure) {
        std::fprintf(stderr, "random play failed after %d steps: %s\n", steps, failure.what());
        return 1;
    }
    std::printf("problems: %d\n", problems);
    return problems == 0 ? 0 : 1;
}

}  // namespace bench
