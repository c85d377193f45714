/*
 * Passes music and effect calls to the engine's audio, and keeps the name of the last started
 * track and the effects switch as its only state.
 */
#include "Classes/SimpleSound.h"

#include "engine/audio/Audio.h"

using engine::Audio;

void SimpleSound::playBackgroundMusic(const std::string& name, bool loop) {
    if (!isBackgroundMusicPlaying() || name == m_currentMusic) return;
    // The old track is stopped with release before `start` records and preloads the new one.
    stopBackgroundMusic(true);
    start(name, loop);
}

void SimpleSound::firstPlayBackgroundMusic(const std::string& name, bool loop) {
    // After a stop the same name starts again, because silence alone is enough to pass this test.
    if (!isBackgroundMusicPlaying() || name != m_currentMusic) start(name, loop);
}

void SimpleSound::reloadPlaySound() {
    // The name is empty until the first start, when there is nothing to play again.
    if (!m_currentMusic.empty()) Audio::instance().playMusic(m_currentMusic, true);
}

void SimpleSound::start(const std::string& name, bool loop) {
    m_currentMusic = name;
    Audio::instance().preloadMusic(name);
    Audio::instance().playMusic(name, loop);
}

void SimpleSound::stopBackgroundMusic(bool release) {
    Audio::instance().stopMusic(release);
}

void SimpleSound::pauseBackgroundMusic() {
    Audio::instance().pauseMusic();
}

void SimpleSound::resumeBackgroundMusic() {
    Audio::instance().resumeMusic();
}

void SimpleSound::rewindBackgroundMusic() {
    Audio::instance().rewindMusic();
}

bool SimpleSound::isBackgroundMusicPlaying() const {
    return Audio::instance().isMusicPlaying();
}

unsigned SimpleSound::playEffect(const std::string& name, bool loop) {
    // Effects are off until setEffectFlag(true), and until then no name reaches the engine.
    return m_effectsOn && !name.empty() ? Audio::instance().playEffect(name, loop) : Audio::kNoEffect;
}

void SimpleSound::stopEffect(unsigned id) {
    Audio::instance().stopEffect(id);
}

void SimpleSound::stopAllEffects() {
    Audio::instance().stopAllEffects();
}

void SimpleSound::resumeAllEffects() {
    Audio::instance().resumeAllEffects();
}
