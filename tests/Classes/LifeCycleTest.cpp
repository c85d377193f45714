/*
 * Drives the game through launch, background, foreground and shutdown, and checks what each step
 * leaves in the events, the log file, the music and the singletons. The tests call the same game::
 * entry points in the order a platform would, then look at Keltra, the director and the sound. The
 * last two tests need no launch: they cover the sound switches and the choice of the log path.
 */
#include <filesystem>

#include "Classes/DebugLogPath.h"
#include "Classes/GBEvent.h"
#include "Classes/Keltra.h"
#include "Classes/SimpleSound.h"
#include "Classes/platform/GameEntry.h"
#include "engine/audio/Audio.h"
#include "engine/base/NotificationCenter.h"
#include "tests/support/ServicesTest.h"

using namespace engine;
using namespace testing;

namespace {

class LifeCycle : public ServicesTest, public BaseObject {
protected:
    // The game is shut down before the services it runs on are torn down, also after tests that
    // never launched it or have already shut it down.
    void TearDown() override {
        game::shutdown();
        ServicesTest::TearDown();
    }

    static void launch() { game::onSurfaceCreated(960, 640); }
    static SimpleSound& sound() { return *SimpleSound::instance(); }
};

TEST_F(LifeCycle, TheGameStartsAfreshAfterEveryShutdown) {
    for (int run = 0; run < 2; ++run) {
        std::vector<GBEVENT_ID> events;
        // The listeners are added anew in each run, because shutdown destroys the event bus
        // together with its listeners.
        for (GBEVENT_ID id : {GBE_GAME_INIT, GBE_STATUS_CHANGED})
            listen(id, [&events, id] { events.push_back(id); });
        const std::string marker = writeFile("unfree.txt", "left over");
        launch();
        EXPECT_THAT(events, ElementsAre(GBE_GAME_INIT, GBE_STATUS_CHANGED));
        EXPECT_EQ(Keltra::instance()->getCurrentStatus(), GBS_LOADING);
        // The first run writes "ahoy" into the log, so in the second run this line proves that a
        // launch starts the log afresh.
        EXPECT_THAT(files::read(DEBUG_LOG_FILE), Optional(Not(HasSubstr("ahoy"))));
        Log::debug("ahoy");
        EXPECT_THAT(files::read(DEBUG_LOG_FILE), Optional(HasSubstr("Debug: ahoy")));

        game::shutdown();
        // The file must still exist but be empty: a missing file would not compare equal to "".
        EXPECT_EQ(files::read(marker), "");
        EXPECT_EQ(Keltra::existingInstance(), nullptr);
        EXPECT_EQ(GBEvent::existingInstance(), nullptr);
        EXPECT_FALSE(director().hasEnded());
    }
}

TEST_F(LifeCycle, ANewSurfaceOnlyRestoresTheGraphics) {
    int notices = 0;
    NotificationCenter::instance().addObserver(
        this, [&] { ++notices; }, game::kComeToForegroundNotification);
    launch();
    EXPECT_EQ(notices, 0);
    // Added only after the launch, so the first GBE_GAME_INIT does not count as a failure.
    listen(GBE_GAME_INIT, [] { ADD_FAILURE() << "launched twice"; });
    game::onSurfaceCreated(100, 100);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(winSize(), Size(960, 640));
}

TEST_F(LifeCycle, MusicComesBackFromTheBackgroundOnlyIfItWasPlaying) {
    launch();
    sound().firstPlayBackgroundMusic(music::kLogin);
    for (bool playing : {true, false}) {
        if (!playing) sound().pauseBackgroundMusic();
        game::enterBackground();
        // The second call finds the music already paused. It must not replace the remembered "was
        // playing", or the music would stay silent after the return.
        game::enterBackground();
        EXPECT_FALSE(director().isAnimating());
        EXPECT_FALSE(sound().isBackgroundMusicPlaying());
        game::enterForeground();
        EXPECT_TRUE(director().isAnimating());
        EXPECT_EQ(sound().isBackgroundMusicPlaying(), playing);
    }
}

TEST_F(LifeCycle, SwitchedOffSoundStaysSilent) {
    sound().playBackgroundMusic(music::kTheme);
    // Music stays off until firstPlayBackgroundMusic switches it on. pauseBackgroundMusic switches
    // it off again, so that a later playBackgroundMusic is silent too.
    EXPECT_FALSE(sound().isBackgroundMusicPlaying());
    sound().firstPlayBackgroundMusic(music::kLogin);
    sound().playBackgroundMusic(music::kTheme);
    EXPECT_EQ(Audio::instance().currentMusic(), music::kTheme);
    sound().pauseBackgroundMusic();
    sound().playBackgroundMusic(music::kSeaWorld);
    EXPECT_FALSE(sound().isBackgroundMusicPlaying());
    sound().firstPlayBackgroundMusic(music::kTheme);
    EXPECT_TRUE(sound().isBackgroundMusicPlaying());

    EXPECT_EQ(sound().playEffect("datas/sound/gun.ogg"), Audio::kNoEffect);
    sound().setEffectFlag(true);
    EXPECT_EQ(sound().playEffect(""), Audio::kNoEffect);
    EXPECT_NE(sound().playEffect("datas/sound/gun.ogg"), Audio::kNoEffect);
}

TEST_F(LifeCycle, TheLogFallsBackOnTheWritableFolder) {
    const std::filesystem::path folder = std::filesystem::path(files::fullPath(DEBUG_LOG_FILE)).parent_path();
    // A plain file in place of the log folder keeps that folder from being created, which forces
    // the fallback path.
    files::writeAtomically(folder.string(), "a file where the folder should be");
    EXPECT_EQ(getDebugLogPath(), files::writablePath() + "log.log");
}

}  // namespace
