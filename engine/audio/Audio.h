// Plays one background track and any number of sound effects.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Formats are told apart by content. Without a sound device everything behaves the same, silently. A file
// that is missing or damaged is logged by name and not played. Main thread only.
class Audio {
public:
    using EffectId = unsigned int;
    static constexpr EffectId kNoEffect = 0;

    static Audio& instance();

    // Stops everything, frees the sounds and closes the device; the next sound opens it again.
    void end();

    // Loads a track ahead of playMusic().
    void preloadMusic(std::string_view path);
    // Starts a track from its beginning, in place of the current one.
    void playMusic(std::string_view path, bool loop);
    // `release` also frees the track's data.
    void stopMusic(bool release = false);
    void pauseMusic();
    void resumeMusic();
    // Plays the current track from its beginning.
    void rewindMusic();
    // False while paused.
    bool isMusicPlaying() const;
    // The path given to playMusic(); empty once stopped.
    const std::string& currentMusic() const { return m_currentMusic; }

    // Returns kNoEffect when the file cannot be played.
    EffectId playEffect(std::string_view path, bool loop = false);
    void stopEffect(EffectId id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    // The path of the effect started last.
    const std::string& lastEffect() const { return m_lastEffect; }

private:
    class Mixer;

    Audio();
    ~Audio();
    Mixer& mixer();
    bool hasDevice() const;

    std::unique_ptr<Mixer> m_mixer;
    std::string m_currentMusic;
    std::string m_lastEffect;
    bool m_musicLoops = false;
    bool m_musicPaused = false;
    EffectId m_lastEffectId = kNoEffect;
};

}  // namespace engine
