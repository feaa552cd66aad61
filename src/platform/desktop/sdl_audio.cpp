/*
 * Plays sound effects and one piece of music through SDL_mixer. Files are decoded once into a
 * cache, and each playing effect gets a fresh voice number tied to a mixer channel, which later
 * calls look up again. If the audio system cannot be opened, the caller gets a plain `AudioDevice`
 * instead of an error.
 */
#include "platform/desktop/desktop.h"
#include "platform/desktop/owned.h"
#include "platform/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

namespace ct::platform {
namespace {

constexpr int kSampleRate = 44100;
// At 44100 Hz this is about 23 ms of sound per buffer.
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
constexpr int kAllChannels = -1;

// Clamps before scaling, so out-of-range input cannot leave 0 to `full`: 0.5 of 128 gives 64, and
// 1.5 gives 128.
int Level(float fraction, int full)
{
    return static_cast<int>(std::lround(std::clamp(fraction, 0.0f, 1.0f) * static_cast<float>(full)));
}

class SdlAudio final : public AudioDevice {
public:
    SdlAudio() { Mix_AllocateChannels(kChannels); }

    // Chunks and music must be freed while the mixer is still open, and only after playback has
    // stopped. Left to the members' own destructors, the sounds would go after `Mix_CloseAudio`.
    ~SdlAudio() override
    {
        StopMusic();
        Mix_HaltChannel(kAllChannels);
        sounds.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool Load(const std::filesystem::path& file) override { return Sound(file) != nullptr; }

    Voice Play(const std::filesystem::path& file, float volume, float pan, bool loop) override
    {
        Mix_Chunk* sound = Sound(file);
        const int channel = Mix_GroupAvailable(kAllChannels);
        if (!sound || channel < 0)
            return 0;
        // Overwriting the entry retires the channel's former voice, so an old handle no longer
        // finds it.
        const Voice voice = voices[channel] = ++lastVoice;
        // Set before playback starts, so the first samples already have the right level.
        SetVoice(voice, volume, pan);
        Mix_PlayChannel(channel, sound, loop ? -1 : 0);
        return voice;
    }

    void SetVoice(Voice voice, float volume, float pan) override
    {
        if (const auto channel = ChannelOf(voice)) {
            Mix_Volume(*channel, Level(volume, MIX_MAX_VOLUME));
            // Only the far side is lowered: pan 0 gives 255 and 255, pan 0.5 gives 128 and 255.
            Mix_SetPanning(*channel, static_cast<Uint8>(Level(1 - pan, 255)), static_cast<Uint8>(Level(1 + pan, 255)));
        }
    }

    void Stop(Voice voice) override
    {
        if (const auto channel = ChannelOf(voice))
            Mix_HaltChannel(*channel);
    }

    void PlayMusic(const std::filesystem::path& file, bool loop) override
    {
        StopMusic();
        // Music counts plays, so 1 means once, whereas a channel counts extra repeats and takes 0.
        music.reset(Mix_LoadMUS(file.c_str()));
        if (!music || Mix_PlayMusic(music.get(), loop ? -1 : 1) != 0)
            Log::Warning("Cannot play {}: {}", file.string(), Mix_GetError());
    }

    void SetMusicVolume(float volume) override { Mix_VolumeMusic(Level(volume, MIX_MAX_VOLUME)); }

    void StopMusic() override
    {
        Mix_HaltMusic();
        music.reset();
    }

    void SetPaused(bool paused) override
    {
        paused ? Mix_Pause(kAllChannels) : Mix_Resume(kAllChannels);
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    }

private:
    Mix_Chunk* Sound(const std::filesystem::path& file)
    {
        // A file that fails to load stays in the map as null and is not tried again.
        const auto [entry, isNew] = sounds.try_emplace(file);
        if (isNew)
            entry->second.reset(Mix_LoadWAV(file.c_str()));
        return entry->second.get();
    }

    std::optional<int> ChannelOf(Voice voice) const
    {
        const auto found = std::ranges::find(voices, voice);
        // Unused channels hold 0, so voice 0 would otherwise match one of them.
        if (voice == 0 || found == voices.end())
            return {};
        return static_cast<int>(found - voices.begin());
    }

    std::map<std::filesystem::path, Owned<Mix_Chunk, Mix_FreeChunk>> sounds;
    Owned<Mix_Music, Mix_FreeMusic> music;
    std::array<Voice, kChannels> voices{};
    Voice lastVoice = 0;
};

/// ALSA fills the terminal with complaints when it finds no card, so it is only asked where there is one.
void ChooseDrivers()
{
    std::error_code ignored;
    const bool hasCard = std::filesystem::exists("/dev/snd", ignored);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, hasCard ? "pulseaudio,pipewire,alsa" : "pulseaudio");
}

} // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice()
{
    ChooseDrivers();
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0)
        return std::make_unique<SdlAudio>();

    // The message is read before shutting the subsystem down, which could disturb it.
    Log::Info("Playing without sound: {}", SDL_GetError());
    if (hasDriver)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<AudioDevice>();
}

} // namespace ct::platform
