#include "tools/bench/StartTime.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <vector>

#include "tools/bench/Comparison.h"

namespace bench {
namespace {

// The first start of each side fills the caches of the files and the fonts, as a player's earlier launch
// would have, and sets up the profile.
constexpr int kWarmUps = 1;
constexpr int kRounds = 5;
constexpr const char* kScratchVariable = "KELTRA_BENCH_SCRATCH";

std::optional<std::int64_t> firstFrameNanoseconds;

// The steady clock is the system's monotonic clock, which every process reads alike.
std::int64_t nanosecondsNow() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::string readAll(int fd) {
    std::string text;
    char buffer[256];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) != 0;) {
        if (got > 0)
            text.append(buffer, got);
        else if (errno != EINTR)
            break;
    }
    return text;
}

// Starts this program anew on one side, with its standard output into a pipe, and returns what it printed.
// `started` gets the moment just before the process is made.
std::string runSide(const std::string& figureAndSide, std::int64_t& started) {
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string option = "--first-frame-of", side = figureAndSide;
    char* arguments[] = {self.data(), option.data(), side.data(), nullptr};

    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for " + figureAndSide);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    pid_t child = 0;
    started = nanosecondsNow();
    const int failure = posix_spawn(&child, self.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    const std::string printed = failure == 0 ? readAll(pipeEnds[0]) : "";
    close(pipeEnds[0]);

    int status = 0;
    if (failure != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        throw std::runtime_error("the process of " + figureAndSide + " failed");
    }
    return printed;
}

double secondsToFirstFrame(const std::string& figureAndSide) {
    std::int64_t started = 0;
    const std::string printed = runSide(figureAndSide, started);
    const std::int64_t shown = std::strtoll(printed.c_str(), nullptr, 10);
    if (shown <= started) throw std::runtime_error(figureAndSide + " told no first frame");
    return static_cast<double>(shown - started) / 1e9;
}

// Made for one figure and removed with it.
struct Scratch {
    Scratch() {
        std::string pattern = (std::filesystem::temp_directory_path() / "keltra-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no scratch folder in " + pattern);
        folder = pattern;
        setenv(kScratchVariable, folder.c_str(), 1);
    }
    ~Scratch() {
        unsetenv(kScratchVariable);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::filesystem::path folder;
};

}  // namespace

void markFirstFrame() {
    if (!firstFrameNanoseconds) firstFrameNanoseconds = nanosecondsNow();
}

std::string scratchFolder() {
    const char* folder = std::getenv(kScratchVariable);
    if (!folder) throw std::runtime_error("a start figure's side runs only in a process of its own");
    return folder;
}

// The sides take turns, so that whatever else the machine is doing weighs on both alike.
double startTimeRatio(const Comparison& comparison) {
    // Without a display the window is drawn off screen, and without sound nothing plays.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const Scratch scratch;
    const std::string ours = comparison.name + "/ours", yardstick = comparison.name + "/yardstick";
    for (int i = 0; i < kWarmUps; ++i) secondsToFirstFrame(ours), secondsToFirstFrame(yardstick);

    std::vector<double> ratios;
    for (int round = 0; round < kRounds; ++round) {
        const double oursSeconds = secondsToFirstFrame(ours);
        const double yardstickSeconds = secondsToFirstFrame(yardstick);
        std::fprintf(stderr, "%s: %.1f ms against %.1f ms\n", comparison.name.c_str(), oursSeconds * 1000,
                     yardstickSeconds * 1000);
        ratios.push_back(oursSeconds / yardstickSeconds);
    }
    std::ranges::sort(ratios);
    return ratios[ratios.size() / 2];
}

int printFirstFrameOfSide(const std::string& figureAndSide) {
    const Side* side = sideNamed(figureAndSide);
    if (!side) {
        std::fprintf(stderr, "no such side: %s\n", figureAndSide.c_str());
        return 2;
    }
    const Work keptUntilPrinted = (*side)();
    if (!firstFrameNanoseconds) {
        std::fprintf(stderr, "%s showed no frame\n", figureAndSide.c_str());
        return 1;
    }
    std::printf("%lld\n", static_cast<long long>(*firstFrameNanoseconds));
    std::fflush(stdout);
    return 0;
}

}  // namespace bench
