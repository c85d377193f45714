/*
 * Stores a switch first and then applies it to the running sound.
 */
#include "Classes/gui/SoundSwitches.h"

#include "Classes/SimpleSound.h"
#include "engine/io/KeyValueStore.h"

namespace {

void saveSwitch(const char* key, bool on) {
    engine::KeyValueStore& settings = engine::KeyValueStore::instance();
    // Set to true on every change, also when a switch goes off, so it does not tell whether sound
    // is on.
    settings.setBool("soundFlag", true);
    settings.setBool(key, on);
    settings.flush();
}

}  // namespace

void switchMusic(bool on) {
    saveSwitch("sound", on);
    SimpleSound& sound = *SimpleSound::instance();
    if (!on) {
        sound.pauseBackgroundMusic();
    } else if (sound.isBackgroundMusicPlaying()) {
        // Music that is already playing goes back to its start instead of being started again.
        sound.rewindBackgroundMusic();
    } else {
        sound.firstPlayBackgroundMusic(music::kTheme);
    }
}

void switchEffects(bool on) {
    saveSwitch("effect", on);
    SimpleSound::instance()->setEffectFlag(on);
}
