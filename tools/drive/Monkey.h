// Random play: looks for crashes, assertions and dead ends where no journey goes.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>

namespace drive {

class Driver;

struct MonkeyOptions {
    int steps = 0;
    std::uint32_t seed = 1;
    /// One request in ten is dropped, delayed, refused or cut short, logins too.
    bool faults = false;
    /// One step in so many in the harbour, with nothing open over it, closes the game and starts it again,
    /// through the loading screen.
    int relaunchOneIn = 200;
    /// A role in its first steps whose saved tutorial step and tasks stay as they are for so many steps,
    /// while a lesson holds the screen, is stuck.
    int stepsWithoutProgress = 1500;
    /// Called after every so many steps, if set; play ends early when it returns false. One long run watched
    /// this way keeps the whole of its steps in view for the check for dead ends.
    int roundSteps = 0;
    std::function<bool()> afterRound{};
};

/// What a run that found no problem went through.
struct MonkeyTour {
    /// The classes of the screens that were shown after a step.
    std::set<std::string> screens;
    /// The classes of the forms that were visible after a step, on top or below another.
    std::set<std::string> forms;
    /// The tutorial step that the server kept for the role when play began and when it ended; 0 before the
    /// first login.
    int firstSavedStep = 0;
    int lastSavedStep = 0;
    /// The step of play at which the role was first seen past its first steps: 0 where it was past them
    /// from the start, -1 where it never was.
    int firstStepsDoneAt = -1;
};

/// Plays on from the last login, and logs in as the same player again whenever the game returns to the start
/// screen. A `Failure` names the seed and the last steps, and so does a crash.
MonkeyTour playAtRandom(Driver& driver, const MonkeyOptions& options);

}  // namespace drive
