// first_frame: from the start of the game's process to its first frame that shows the loading screen's
// picture, against a process that only opens the same window and context and draws one frame.
#include <GLES2/gl2.h>

#include <memory>

#include "engine/app/Window.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "host/desktop/DesktopHost.h"
#include "tools/bench/Comparison.h"
#include "tools/bench/StartTime.h"
#include "tools/drive/Target.h"

namespace bench {
namespace {

// The first logo of the loading screen, which fades in from nothing.
constexpr const char* kLoadingPicture = "login_gongsilogo.png";

bool showsLoadingPicture() {
    for (const drive::Sight& sight : drive::picture(kLoadingPicture).find()) {
        if (sight.node->getOpacity() > 0) return true;
    }
    return false;
}

// The program `keltra` with the built-in server, on a profile of its own.
Work theGame() {
    engine::files::setProfileFolder(scratchFolder());
    engine::files::createFolder(engine::files::profileFolder());
    const auto host = std::make_shared<DesktopHost>(Options{.account = "bench"});
    host->run([] {
        if (!showsLoadingPicture()) return;
        glFinish();
        markFirstFrame();
        engine::Director::instance().end();
    });
    return [host] {};
}

Work windowAlone() {
    const Options game;
    const auto window = std::make_shared<engine::Window>(
        engine::Window::Options{.title = "Keltra", .width = game.width, .height = game.height});
    glViewport(0, 0, game.width, game.height);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    window->present();
    glFinish();
    markFirstFrame();
    return [window] {};
}

const Registration kFirstFrame({"first_frame", 3, theGame, windowAlone, startTimeRatio});

}  // namespace
}  // namespace bench
