// peak_memory: the most memory that a play over the main screens and every form and screen of the game holds,
// against a process that only draws the reference frame.
#include <GLES2/gl2.h>

#include <memory>

#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "tarsex/tarsex_gui/common/Desktop.h"
#include "tools/bench/Comparison.h"
#include "tools/bench/ReferenceFrame.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Openings.h"

namespace bench {
namespace {

using drive::Driver, drive::picture, drive::ofClass, drive::text;

constexpr int kFramesOnEachScreen = 30;

// Finished as the window's swap would finish it; what the graphics driver holds for frames in flight counts.
void drawFrame() {
    engine::Clock::advance(1.0 / 60);
    engine::Director::instance().runFrame();
    glFinish();
}

// As the window would show it, so that the pictures of the screen reach the graphics card.
void look(Driver& driver) {
    driver.settle();
    for (int frame = 0; frame < kFramesOnEachScreen; ++frame) drawFrame();
}

void close(Driver& driver, const std::string& form) {
    driver.tap(picture("all_guanbianniu.png").within(ofClass(form)));
    driver.expectGone(ofClass(form));
}

// Taps through a mission's story, battle and results until its list is back.
void fightMission(Driver& driver, const std::string& mission) {
    constexpr int kMostTaps = 200;
    driver.tap(text(mission));
    driver.expect(ofClass("BattleForm"));
    look(driver);
    for (int tap = 0; tap < kMostTaps && Driver::sees(ofClass("BattleForm")); ++tap) {
        driver.wait(1);
        if (Driver::sees(picture("all_queding.png"))) {
            driver.tap(picture("all_queding.png"));
        } else {
            driver.tap(engine::Vec2{20, 320});
        }
    }
    driver.expect(ofClass("MissionForm"));
}

// Each form and screen of the game in turn, from the harbour, as the leak test opens them: each on a blank
// screen of its own, which goes again with what the opening left.
void openEveryForm(Driver& driver) {
    gui::Desktop& desktop = *gui::Desktop::instance();
    const std::size_t harbourScreens = desktop.roots().size();
    for (const drive::Opening& opening : drive::allOpenings()) {
        drive::OpeningStage stage(driver);
        stage.setUp();
        if (opening.prepare) opening.prepare(stage);
        driver.settle();
        const gui::Root* screen = gui::Desktop::currentRoot();
        opening.open(stage);
        look(driver);
        stage.close(opening, screen);
        while (desktop.roots().size() > harbourScreens) desktop.popRoot();
        driver.settle();
    }
    driver.expect(ofClass("HomeForm"));
}

// Every form and then, after a relaunch as a player's quitting would bring, the harbour, the world map, a
// sea's missions, the team, a land battle, the sea map, a voyage and a sea battle. The catalogue leaves the
// harbour in the friends' mode, where the buildings of the player's own harbour are closed; the relaunch
// brings the player's own harbour back.
Work playThrough() {
    const auto driver = std::make_shared<Driver>();
    driver->login(drive::As::Veteran);
    driver->wait(1);
    openEveryForm(*driver);
    driver->quit();
    driver->login(drive::As::Veteran);
    look(*driver);

    driver->tap(picture("main_guanqia.png"));
    driver->expect(ofClass("WorldForm"));
    look(*driver);
    driver->tap(ofClass("CheckPoint").showing(text("Gull Cay")));
    driver->expect(ofClass("MissionForm"));
    look(*driver);
    driver->tap(picture("all_duiwuguanli.png"));
    driver->expect(ofClass("TeamForm"));
    look(*driver);
    close(*driver, "TeamForm");
    fightMission(*driver, "Washed Ashore");
    close(*driver, "MissionForm");
    driver->tap(picture("quest_huicheng.png"));
    driver->expect(ofClass("HomeForm"));

    driver->tap(picture("all_chuhai.png"));
    driver->expect(ofClass("SeaForm"));
    look(*driver);
    driver->tap(ofClass("CheckPoint").showing(text("Gull Bay")));
    driver->expect(ofClass("SailForm"));
    look(*driver);
    driver->tap(picture("quest_huigang.png"));
    driver->expect(ofClass("HomeForm"));

    driver->drag({{800, 485}, {400, 485}});
    driver->tap(picture("main_jjc.png"));
    driver->tap(picture("pk_tiaozhan.png"));
    driver->expect(ofClass("SeaBattleForm"));
    look(*driver);
    return [driver] { drawFrame(); };
}

const Registration kPeak({"peak_memory", 2.3, playThrough, handWrittenFrame, peakMemoryRatio});

}  // namespace
}  // namespace bench
