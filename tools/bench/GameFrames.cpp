// What a frame of the game's busiest screens costs, against the reference frame drawn by hand.
#include <GLES2/gl2.h>

#include "engine/app/Window.h"
#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "tools/bench/Comparison.h"
#include "tools/bench/ReferenceFrame.h"
#include "tools/drive/Driver.h"

namespace bench {
namespace {

using drive::Driver;

/// The frames of the screen that `reach` leads the ready role to from its harbour.
Side framesOf(void (*reach)(Driver&)) {
    return [reach]() -> Work {
        // The yardstick's window has taken the graphics context; another size makes the driver open a new
        // one.
        engine::Window::sharedHeadless({1, 1});
        const auto driver = std::make_shared<Driver>();
        driver->login(drive::As::Veteran);
        reach(*driver);
        if (!glGetString(GL_VERSION)) throw std::runtime_error("the frames would not be drawn");
        return [driver] {
            engine::Clock::advance(1.0 / 60);
            engine::Director::instance().runFrame();
            glFinish();
        };
    };
}

void lingerInHarbour(Driver& driver) {
    driver.wait(2);
}

void startSeaBattle(Driver& driver) {
    driver.drag({{800, 485}, {400, 485}});
    driver.tap(drive::picture("main_jjc.png"));
    driver.tap(drive::picture("pk_tiaozhan.png"));
    driver.expect(drive::ofClass("SeaBattleForm"));
    driver.wait(5);
}

void setSailInGullBay(Driver& driver) {
    driver.tap(drive::picture("all_chuhai.png"));
    driver.tap(drive::ofClass("CheckPoint").showing(drive::text("Gull Bay")));
    driver.expect(drive::ofClass("SailForm"));
    driver.wait(2);
}

const Registration kHome({"home_frame", 1.6, framesOf(lingerInHarbour), handWrittenFrame});
const Registration kVoyage({"voyage_frame", 1.5, framesOf(setSailInGullBay), handWrittenFrame});
const Registration kBattle({"battle_frame", 1.0, framesOf(startSeaBattle), handWrittenFrame});

}  // namespace
}  // namespace bench
