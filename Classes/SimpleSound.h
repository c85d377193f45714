// The game's one way to music and sound effects.
#pragma once

#include <string>

#include "tarsex/tarsex_utils/Singleton.h"

/// The tracks that the screens play.
namespace music {
inline constexpr const char* kLogin = "datas/sound/bgm_login.ogg";
inline constexpr const char* kTheme = "datas/sound/bgm_theme.ogg";
inline constexpr const char* kSeaWorld = "datas/sound/bgm_seaworld.ogg";
inline constexpr const char* kLandBattle = "datas/sound/bgm_battle1.ogg";
inline constexpr const char* kSeaBattle = "datas/sound/bgm_battle2.ogg";
inline constexpr const char* kWorldMap = "datas/sound/bgm_olym.ogg";
}  // namespace music

class SimpleSound : public vek::Singleton<SimpleSound> {
public:
    /// Changes the track. While no music plays the player has it switched off, so nothing starts; the track
    /// that is playing is not restarted.
    void playBackgroundMusic(const std::string& name, bool loop = true);
    /// Starts a track even out of silence, unless it is playing already.
    void firstPlayBackgroundMusic(const std::string& name, bool loop = true);
    /// Plays the last started track again, looping.
    void reloadPlaySound();

    void stopBackgroundMusic(bool release = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    bool isBackgroundMusicPlaying() const;

    /// Returns the id for stopEffect, or 0 when effects are switched off or the name is empty.
    unsigned playEffect(const std::string& name, bool loop = false);
    void setEffectFlag(bool on) { m_effectsOn = on; }
    void stopEffect(unsigned id);
    void stopAllEffects();
    void resumeAllEffects();

private:
    void start(const std::string& name, bool loop);

    bool m_effectsOn = false;
    std::string m_currentMusic;  ///< Survives pauses and stops.
};
