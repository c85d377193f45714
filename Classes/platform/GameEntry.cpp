/*
 * Starts, pauses, restores and ends the game on the host's calls. Whether the application slot is
 * filled decides if a new surface launches the game or only restores its graphics; with an empty
 * slot, pause and resume do nothing. Shutdown empties the slot before it takes the engine's state
 * down, so the next surface launches afresh.
 */
#include "Classes/platform/GameEntry.h"

#include <cstdlib>
#include <memory>

#include "Classes/AppDelegate.h"
#include "Classes/login/LogoMgr.h"
#include "Classes/login/UserData.h"
#include "engine/audio/Audio.h"
#include "engine/base/NotificationCenter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "tarsex/tarsex_gui/common/ShaderMgr.h"
#include "tarsex/tarsex_utils/Singleton.h"

namespace game {
namespace {

/// Not a static object: a process that exits without shutdown() must not run the game's destructors after
/// the engine's.
std::unique_ptr<AppDelegate>& application() {
    static auto* slot = new std::unique_ptr<AppDelegate>;
    return *slot;
}

// The size goes in first, so that it is already set when the application's constructor and
// onLaunch() run.
void launch(int width, int height) {
    engine::Director::instance().setWinSize({width, height});
    application() = std::make_unique<AppDelegate>();
    application()->onLaunch();
}

// The message goes last, so that its listeners run after the shaders have been reloaded.
void restoreGraphics() {
    engine::Renderer::instance().contextLost();
    gui::ShaderMgr::sharedShaderMgr()->reloadShaders();
    engine::NotificationCenter::instance().post(kComeToForegroundNotification);
}

// No flag is kept here: the director's animation state alone tells, so whatever stops or starts it
// also changes which of the two calls below takes effect.
bool isInBackground() {
    return !engine::Director::instance().isAnimating();
}

}  // namespace

void onSurfaceCreated(int width, int height) {
    if (application()) {
        restoreGraphics();
    } else {
        launch(width, height);
    }
}

void enterBackground() {
    if (application() && !isInBackground()) application()->onEnterBackground();
}

void enterForeground() {
    if (application() && isInBackground()) application()->onEnterForeground();
}

void shutdown() {
    application().reset();
    engine::Audio::instance().end();
    // Twice, because scenes and singletons hold each other and a destructor may bring either back.
    for (int pass = 0; pass < 2; ++pass) {
        engine::Director::instance().reset();
        vek::SingletonRegistry::destroyAll();
    }
}

std::string merchantID() {
    return "415";
}

std::string appID() {
    return "666";
}

std::string appKey() {
    // getenv returns null for an unset variable, from which a std::string must not be built.
    const char* key = std::getenv("KELTRA_APP_KEY");
    return key ? key : "";
}

void loginCallback(const std::string& account, const std::string& displayName, const std::string& token) {
    engine::Director::instance().resume();
    LogoMgr::instance()->kestroLogin(account, displayName, token);
}

void setIMEI(const std::string& imei) {
    UserData::instance()->setPhoneIMEI(imei.c_str());
}

}  // namespace game
