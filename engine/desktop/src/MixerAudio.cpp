/*
 * Plays music and effects through SDL_mixer. The first sound to be played opens the device through
 * open(), and m_state remembers the outcome. Effects are kept by file name in m_effects, and
 * m_playing links the id handed out for a sound to its channel. Both volumes are stored, so they
 * can be set before the device is open.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>

#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/Desktop.h"
#include "engine/Log.h"

namespace tavik {
namespace {

constexpr int kChannels = 16;
constexpr int kAnyChannel = -1;
constexpr int kEndless = -1;

int toMixer(float volume) {
    // SDL_mixer counts volume from 0 to 128, so 0.5 becomes 64.
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

class MixerAudio final : public AudioDevice {
public:
    ~MixerAudio() override { close(); }

    void playMusic(const std::string& file, bool loop) override {
        if (!open()) {
            return;
        }
        // The old piece goes first, so when the new file fails to load there is silence.
        stopMusic();
        m_music.reset(Mix_LoadMUS(file.c_str()));
        if (!m_music) {
            return assets::reportDamaged(file, Mix_GetError());
        }
        Mix_VolumeMusic(m_musicVolume);
        Mix_PlayMusic(m_music.get(), loop ? kEndless : 0);
        // A pause set during the previous piece must not hold this one.
        Mix_ResumeMusic();
    }

    void setMusicPaused(bool paused) override {
        if (m_music) {
            paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        }
    }

    // Freeing the music also halts it.
    void stopMusic() override { m_music.reset(); }

    // SDL_mixer counts paused music as playing, so the pause is asked for separately.
    bool isMusicPlaying() const override { return m_music && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0; }

    void setMusicVolume(float volume) override {
        m_musicVolume = toMixer(volume);
        if (m_music) {
            Mix_VolumeMusic(m_musicVolume);
        }
    }

    // A silent game does not keep the device busy: effects are loaded ahead only once something has played.
    void loadEffect(const std::string& file) override {
        if (m_state == State::Open) {
            chunk(file);
        }
    }

    void unloadEffect(const std::string& file) override { m_effects.erase(file); }

    int playEffect(const std::string& file, bool loop) override {
        Mix_Chunk* sound = open() ? chunk(file) : nullptr;
        // The channel is -1 when the device or the file is missing, or when all 16 channels are
        // busy.
        const int channel = sound ? Mix_PlayChannel(kAnyChannel, sound, loop ? kEndless : 0) : -1;
        if (channel < 0) {
            return audio::kNoSound;
        }
        // Volume belongs to the channel, which may still have that of an earlier sound.
        Mix_Volume(channel, m_effectsVolume);
        // Ids start at 1, so a 0 in m_playing marks a channel that has not been used.
        return m_playing[channel] = ++m_lastId;
    }

    void stopEffect(int id) override {
        const auto found = std::ranges::find(m_playing, id);
        // The check for a positive id keeps 0 from matching an unused channel. Once a channel is
        // reused its old id is gone: if sound 9 follows sound 3 there, stopEffect(3) does nothing.
        if (m_state == State::Open && id > 0 && found != m_playing.end()) {
            Mix_HaltChannel(static_cast<int>(found - m_playing.begin()));
        }
    }

    void stopAllEffects() override {
        if (m_state == State::Open) {
            Mix_HaltChannel(kAnyChannel);
        }
    }

    // Applies to effects started from now on; those already playing keep their volume.
    void setEffectsVolume(float volume) override { m_effectsVolume = toMixer(volume); }

    void close() override {
        if (m_state == State::Open) {
            // Music and effects must be freed while the mixer is still open. The destructor comes
            // through here as well, so the members are empty when they are destroyed.
            m_music.reset();
            m_effects.clear();
            Mix_CloseAudio();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        // Also clears Absent, so the next sound tries the device again.
        m_state = State::Closed;
    }

private:
    enum class State { Closed, Open, Absent };
    using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    bool open() {
        constexpr int kRate = 44100;
        constexpr int kBufferSamples = 2048;
        if (m_state == State::Closed) {
            const bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                                Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
            // After a failure the state is Absent, so later sounds return at once instead of
            // trying and logging again.
            m_state = opened ? State::Open : State::Absent;
            if (opened) {
                Mix_AllocateChannels(kChannels);
            } else {
                logLine("no sound: ", SDL_GetError());
            }
        }
        return m_state == State::Open;
    }

    Mix_Chunk* chunk(const std::string& file) {
        // The entry stays even when loading fails. A damaged file is thus reported once and gives
        // null until unloadEffect() or close() drops it.
        const auto [entry, isNew] = m_effects.try_emplace(file, nullptr, Mix_FreeChunk);
        if (isNew) {
            entry->second.reset(Mix_LoadWAV(file.c_str()));
            if (!entry->second) {
                assets::reportDamaged(file, Mix_GetError());
            }
        }
        return entry->second.get();
    }

    State m_state = State::Closed;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> m_music{nullptr, Mix_FreeMusic};
    std::map<std::string, Chunk> m_effects;
    std::array<int, kChannels> m_playing{};  // the id of each channel's latest sound
    int m_lastId = 0;
    int m_musicVolume = MIX_MAX_VOLUME;
    int m_effectsVolume = MIX_MAX_VOLUME;
};

}  // namespace

std::unique_ptr<AudioDevice> makeMixerAudio() {
    return std::make_unique<MixerAudio>();
}

}  // namespace tavik
