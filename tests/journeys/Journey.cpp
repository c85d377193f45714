#include "tests/journeys/Journey.h"

#include "engine/io/Files.h"
#include "tarsex/tarsex_utils/VekString.h"

namespace {

const testing::TestInfo& currentTest() {
    return *testing::UnitTest::GetInstance()->current_test_info();
}

drive::DriverOptions failingOnProblems(drive::DriverOptions options) {
    if (!options.onProblem) options.onProblem = [](const std::string& problem) { ADD_FAILURE() << problem; };
    return options;
}

std::string shotPath(const std::string& name) {
    const std::string suite = currentTest().test_suite_name();
    const std::string feature = vek::VekString::toLower(suite.substr(0, suite.rfind("Journey")));
    return engine::files::fullPath("shots/" + feature + "/" + name + ".png");
}

}  // namespace

Journey::Journey(drive::DriverOptions options) : Driver(failingOnProblems(std::move(options))) {}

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
