/*
 * Keeps the state of music and effects in Audio and leaves the device and the decoded sounds to a
 * Mixer, which is created when a sound is first loaded or played. A track passes through two
 * slots: loadMusic() fills the waiting one, takeLoadedMusic() makes it current and startMusic()
 * plays it. Effects are decoded once, cached by path and tied to channels by id. Without a device
 * the same state is kept, but the calls that would reach SDL_mixer's playback are skipped.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/base/Console.h"
#include "engine/io/Files.h"
#include "engine/io/SdlHandle.h"

namespace engine {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 2048;
constexpr int kEffectChannels = 16;
// For Mix_PlayChannel() the same value means the first free channel; for halting, pausing and
// resuming it means all of them.
constexpr int kAllChannels = -1;

// SDL_mixer counts repeats: -1 goes on until halted, 0 plays the sound once.
int repeatsFor(bool loop) {
    return loop ? -1 : 0;
}

}  // namespace

// The open device with its loaded sounds. Without a device it only checks that the files exist.
class Audio::Mixer {
public:
    Mixer() : m_initialised(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        m_open =
            m_initialised && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
        if (m_open) {
            Mix_AllocateChannels(kEffectChannels);
        } else {
            console::info(std::string("playing without sound: ") + SDL_GetError());
        }
    }

    ~Mixer() {
        // The sounds have to be freed while the device is still open. Left to the members' own
        // destructors, that would happen after Mix_CloseAudio().
        m_music.reset();
        m_loaded.reset();
        m_effects.clear();
        if (m_open) Mix_CloseAudio();
        Mix_Quit();
        if (m_initialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool isOpen() const { return m_open; }

    // Makes the track ready for startMusic() and leaves the one that plays alone.
    bool loadMusic(std::string_view path) {
        // An empty m_loadedPath means that nothing is waiting, so an empty path must not count as
        // a match.
        if (path == m_loadedPath && !path.empty()) return true;
        m_loadedPath.clear();
        if (!load(path, m_loaded, [](SDL_RWops* file) { return Mix_LoadMUS_RW(file, 1); })) return false;
        m_loadedPath = path;
        return true;
    }

    // Makes the loaded track the current one.
    void takeLoadedMusic() {
        m_music = std::move(m_loaded);
        // The waiting slot is now empty. If its path stayed, the next loadMusic() for this track
        // would report success with nothing to take.
        m_loadedPath.clear();
    }

    void startMusic(bool loop) {
        if (!m_music) return;
        Mix_PlayMusic(m_music.get(), repeatsFor(loop));
        Mix_ResumeMusic();
    }

    void releaseMusic() { m_music.reset(); }

    bool playEffect(std::string_view path, bool loop, EffectId id) {
        // This creates an empty entry for a new path. If loading fails the entry stays empty, so
        // the next call tries again.
        Chunk& chunk = m_effects[std::string(path)];
        if (!chunk && !load(path, chunk, [](SDL_RWops* file) { return Mix_LoadWAV_RW(file, 1); }))
            return false;
        // When all sixteen channels are busy this is -1: the effect is not heard, but still counts
        // as played.
        const int channel = m_open ? Mix_PlayChannel(kAllChannels, chunk.get(), repeatsFor(loop)) : -1;
        if (channel >= 0) m_effectOnChannel[channel] = id;
        return true;
    }

    void stopEffect(EffectId id) {
        const auto found = std::ranges::find(m_effectOnChannel, id);
        // Unused slots hold kNoEffect, so that id would match one of them. A reused channel
        // carries the newer id, so an old id cannot stop the newer sound.
        if (id != kNoEffect && found != m_effectOnChannel.end()) {
            Mix_HaltChannel(static_cast<int>(found - m_effectOnChannel.begin()));
        }
    }

private:
    using Music = SdlHandle<Mix_Music, Mix_FreeMusic>;
    using Chunk = SdlHandle<Mix_Chunk, Mix_FreeChunk>;

    bool load(std::string_view path, auto& sound, auto decode) const {
        const std::string file = files::fullPath(path);
        const bool found = files::exists(file);
        sound.reset(found && m_open ? decode(SDL_RWFromFile(file.c_str(), "rb")) : nullptr);
        // Without a device an existing file counts as loaded although the handle is null.
        if (sound || (found && !m_open)) return true;
        console::error("sound '" + std::string(path) + "' is " + (found ? "damaged" : "missing"));
        return false;
    }

    bool m_initialised;
    bool m_open = false;
    Music m_music;
    Music m_loaded;
    std::string m_loadedPath;
    std::map<std::string, Chunk> m_effects;
    std::array<EffectId, kEffectChannels> m_effectOnChannel{};
};

Audio::Audio() = default;
Audio::~Audio() = default;

Audio& Audio::instance() {
    // Never destroyed: end() closes the device, and may itself be called by a destructor that runs at exit.
    static auto* audio = new Audio;
    return *audio;
}

Audio::Mixer& Audio::mixer() {
    if (!m_mixer) m_mixer = std::make_unique<Mixer>();
    return *m_mixer;
}

bool Audio::hasDevice() const {
    return m_mixer && m_mixer->isOpen();
}

void Audio::end() {
    // This clears m_currentMusic before the mixer goes, which rewindMusic() relies on. The effect
    // counter is kept, so ids handed out earlier are not given out again at once.
    stopMusic();
    m_lastEffect.clear();
    m_mixer.reset();
}

void Audio::preloadMusic(std::string_view path) {
    mixer().loadMusic(path);
}

void Audio::playMusic(std::string_view path, bool loop) {
    std::string track(path);  // `path` may be a view of the current track's name
    stopMusic();
    if (!mixer().loadMusic(track)) return;
    m_mixer->takeLoadedMusic();
    m_currentMusic = std::move(track);
    m_musicLoops = loop;
    rewindMusic();
}

void Audio::stopMusic(bool release) {
    m_currentMusic.clear();
    if (!hasDevice()) return;
    Mix_HaltMusic();
    if (release) m_mixer->releaseMusic();
}

void Audio::pauseMusic() {
    m_musicPaused = true;
    if (hasDevice()) Mix_PauseMusic();
}

void Audio::resumeMusic() {
    m_musicPaused = false;
    if (hasDevice()) Mix_ResumeMusic();
}

void Audio::rewindMusic() {
    // A current track implies that a mixer exists, so m_mixer needs no check below.
    if (m_currentMusic.empty()) return;
    m_musicPaused = false;
    m_mixer->startMusic(m_musicLoops);
}

bool Audio::isMusicPlaying() const {
    // Without a device nothing reports the end of a track, so even one that does not loop counts
    // as playing until it is paused or stopped.
    return !m_currentMusic.empty() && !m_musicPaused && (!hasDevice() || Mix_PlayingMusic());
}

Audio::EffectId Audio::playEffect(std::string_view path, bool loop) {
    // The counter moves on only after success, so a failed call uses up no id.
    if (!mixer().playEffect(path, loop, m_lastEffectId + 1)) return kNoEffect;
    m_lastEffect = path;
    return ++m_lastEffectId;
}

void Audio::stopEffect(EffectId id) {
    if (hasDevice()) m_mixer->stopEffect(id);
}

void Audio::stopAllEffects() {
    if (hasDevice()) Mix_HaltChannel(kAllChannels);
}

void Audio::pauseAllEffects() {
    if (hasDevice()) Mix_Pause(kAllChannels);
}

void Audio::resumeAllEffects() {
    if (hasDevice()) Mix_Resume(kAllChannels);
}

}  // namespace engine
