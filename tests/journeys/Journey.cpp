/*
 * Binds the driver to the running test: the options are prepared before the driver is built,
 * problems become test failures, and shots are filed by suite and name. A window size given in the
 * environment changes both the options and the folder of the shots, which keeps the two sets
 * apart. At the end a failed test leaves its last screen as a picture and a dump before the game
 * is quit.
 */
#include "tests/journeys/Journey.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "Classes/gui/scene/Dock/sea_battle/SeaResultForm.h"
#include "engine/io/Files.h"
#include "tarsex/tarsex_utils/VekString.h"

namespace {

const testing::TestInfo& currentTest() {
    return *testing::UnitTest::GetInstance()->current_test_info();
}

/// KELTRA_JOURNEY_SIZE=1136x640 plays the journeys that keep the usual window in a window of that size, and
/// saves their shots to shots-1136x640/, to look at the screens side by side with the usual ones.
const char* kSizeVariable = "KELTRA_JOURNEY_SIZE";

struct WindowSize {
    int width = 0;
    int height = 0;
};

std::optional<WindowSize> sizeAsked() {
    const char* asked = std::getenv(kSizeVariable);
    WindowSize size;
    // Both numbers must be read and be positive: "1136x640" counts, while "1136" or "0x640" leaves
    // the usual window.
    if (!asked || std::sscanf(asked, "%dx%d", &size.width, &size.height) != 2) return std::nullopt;
    if (size.width <= 0 || size.height <= 0) return std::nullopt;
    return size;
}

drive::DriverOptions prepared(drive::DriverOptions options) {
    if (!options.onProblem) options.onProblem = [](const std::string& problem) { ADD_FAILURE() << problem; };
    const drive::DriverOptions usual;
    // A journey that asked for a window of another size, as through `inWindow`, keeps it.
    if (const auto size = sizeAsked();
        size && options.width == usual.width && options.height == usual.height) {
        options.width = size->width;
        options.height = size->height;
    }
    return options;
}

std::string shotPath(const std::string& name) {
    const std::string suite = currentTest().test_suite_name();
    // "PubJourney" becomes "pub"; a suite without "Journey" in its name keeps the whole name, as
    // `rfind` then gives npos.
    const std::string feature = vek::VekString::toLower(suite.substr(0, suite.rfind("Journey")));
    std::string folder = "shots";
    if (const auto size = sizeAsked())
        folder += "-" + std::to_string(size->width) + "x" + std::to_string(size->height);
    return engine::files::fullPath(folder + "/" + feature + "/" + name + ".png");
}

}  // namespace

Journey::Journey(drive::DriverOptions options) : Driver(prepared(std::move(options))) {}

void Journey::TearDown() {
    if (HasFailure()) {
        const std::string path = shotPath(std::string("failed-") + currentTest().name());
        saveShot(path);
        std::cout << "The last screen, saved as " << path << ":\n" << dump();
    }
    quit();
}

void Journey::shot(const std::string& name) {
    saveShot(shotPath(name));
}

void Journey::readPlatesUntil(const std::string& what, const std::function<bool()>& done, double patience) {
    // Open water, beside every plate.
    constexpr engine::Vec2 kBesideThePlate{60, 300};
    waitUntil(
        what,
        [&] {
            if (done()) return true;
            if (sees(ofClass<SeaResultForm>())) tap(kBesideThePlate);
            // Asked again, since the tap may itself bring about what is awaited.
            return done();
        },
        patience);
}
