// keltra-soak: years of play by many roles on one local server, whose records must stay readable and small.
#include <CLI/CLI.hpp>
#include <chrono>
#include <filesystem>

#include "tools/soak/Soak.h"

// Turns command-line arguments into the options for one soak run and exits with the run's result.
// Parsing writes straight into the options, except the years, which become a number of rounds once
// the step is known.
int main(int argc, char** argv) {
    // An executable at /x/bin/tool gives /x/datas, whatever the working directory; canonical
    // resolves the Linux /proc link first.
    soak::Options options{
        .dataFolder = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "datas",
        .startMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count()};
    double years = 3;
    CLI::App app(
        "Many roles play, befriend, gift, talk, rob and fight on both servers for years of game time; "
        "then every record is read back and the replies are timed against a new server's.");
    app.add_option("--roles", options.roles, "Played roles on each server")
        ->check(CLI::Range(2, 10'000))
        ->capture_default_str();
    app.add_option("--years", years, "Game time played")->check(CLI::Range(0.0, 20.0))->capture_default_str();
    app.add_option("--step-days", options.stepDays, "Days of game time from one round of play to the next")
        ->check(CLI::Range(1, 365))
        ->capture_default_str();
    app.add_option("--start-time", options.startMs, "Milliseconds since the epoch at which the clock starts");
    app.add_option("--seed", options.seed, "Of the players' choices and the rules' dice")
        ->capture_default_str();
    // The leading "!" makes the flag store false, so giving it turns timing off.
    app.add_flag("!--untimed", options.timed,
                 "Leave out the timing of replies, as a sanitizer build would skew it");
    app.add_option("--folder", options.folder, "Where to keep the saved game, which is then kept after");
    // Returns from main here on --help or a bad argument, so nothing is played.
    CLI11_PARSE(app, argc, argv);
    // Counts rounds, not days: 3 years in steps of 7 give 1095 / 7, cut to 156. Zero years still
    // play one round.
    options.days = std::max(1, static_cast<int>(years * 365 / options.stepDays));
    return soak::run(options);
}
