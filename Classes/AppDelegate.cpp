#include "Classes/AppDelegate.h"

#include <fstream>

#include "Classes/DebugLogPath.h"
#include "Classes/Keltra.h"
#include "Classes/entity/Player.h"
#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "tarsex/tarsex_utils/Log.h"

using engine::Audio;
using engine::Director;

AppDelegate::~AppDelegate() {
    Audio::instance().end();
    // The director lets go of its scenes first, so that they die while the managers they use are still there.
    Director::instance().reset();
    Keltra::destroyInstance();
    std::ofstream(engine::files::writablePath() + "/unfree.txt", std::ios::trunc).close();
    Director::instance().end();
}

bool AppDelegate::onLaunch() {
    Log::init(getDebugLogPath());
    Log::info("initializing...");
    Keltra::instance()->onGameInit();
    Log::info("initialized.");
    return true;
}

void AppDelegate::onEnterBackground() {
    Director::instance().stopAnimation();
    m_musicWasPlaying = Audio::instance().isMusicPlaying();
    Audio::instance().pauseMusic();
    Audio::instance().pauseAllEffects();
}

void AppDelegate::onEnterForeground() {
    Director::instance().startAnimation();
    if (m_musicWasPlaying) {
        Audio::instance().resumeMusic();
        Audio::instance().resumeAllEffects();
    }
    // The player's countdowns have stood still meanwhile.
    Player* player = currentPlayer();
    if (player && Keltra::instance()->getCurrentStatus() == GBS_IN_GAME) player->synchData();
}
