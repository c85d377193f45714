// Every form and scene that the game opens, each opened as the game opens it, for the checks that go through
// them all: the leak test opens each fifty times, the benchmark times each.
#pragma once

#include <json/json.h>

#include <memory>
#include <vector>

#include "Classes/entity/BattleInfo.h"
#include "Classes/gui/TutorialGuide.h"
#include "tools/drive/Driver.h"

namespace gui {
class Button;
class Form;
class Root;
}  // namespace gui

namespace drive {

struct Opening;

/// What the openings work on: a blank screen over the ready role's harbour, and the records that the
/// battles' screens show.
class OpeningStage {
public:
    explicit OpeningStage(Driver& driver) : driver(driver) {}

    /// Puts the blank screen on top, with a form and a hidden button on it for the tutorial's hand to point
    /// at.
    void setUp();
    /// Shows that button, for the openings that work on it.
    void showTarget();
    /// Undoes what `opening` opened over `screen`: by its own step, by popping the screen it pushed, or by
    /// closing the forms over `screen`, with the close button where one is shown.
    void close(const Opening& opening, const gui::Root* screen);
    /// Taps the button with which a player leaves the screen, back to the harbour.
    void leaveBy(const std::string& exitPicture);
    std::unique_ptr<BattleInfo> copyOfRecord() const;

    Driver& driver;
    Json::Value reply;
    std::unique_ptr<BattleInfo> record;
    gui::Form* ground = nullptr;
    gui::Button* target = nullptr;
    TutorialGuide guide;
};

using OpeningStep = void (*)(OpeningStage&);

struct Opening {
    const char* name;
    OpeningStep open;
    /// Once, after the stage is set up: what the opening shows.
    OpeningStep prepare = nullptr;
    /// For what is no form, closes by itself or has a way out of its own.
    OpeningStep close = nullptr;
};

const std::vector<Opening>& allOpenings();

}  // namespace drive
