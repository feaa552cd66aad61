/*
 * Keeps its own account of what plays: a list of sounds and at most one music track, each with the
 * seconds it has left. The device is only told of starts, stops, volumes and pans, and is never
 * asked whether something has ended. Update counts the time down, follows moving sources and
 * carries the fades, so it has to run each frame. All of this state sits in one Mixer for each
 * run.
 */
#include "engine/audio/audio.h"

#include "engine/assets/assets.h"
#include "engine/base/run_static.h"
#include "engine/base/strings.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "platform/platform.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace ct::Audio {
namespace {

// In world units; the screen is 18 across.
constexpr float kFullVolumeDistance = 6;
// Where a linear sound reaches zero, and also the sideways offset at which the pan is full.
constexpr float kSilentDistance = 24;
// The device stands still while the game is suspended, so the long frame that follows must not count in full.
constexpr float kLongestFrame = 1;

struct Clip {
    std::filesystem::path File;
    float Seconds = 0;
};

struct Sound {
    std::string Name;
    float SecondsLeft = 0;
    // Tells twins of one frame from a later repeat of the same sound.
    int64_t StartFrame = 0;
    Ref<Node> Source;
    std::optional<Vec2> Place; ///< Stays where the source was last seen.
    Rolloff Falls = Rolloff::Logarithmic;
    platform::Voice Voice = 0;
};

struct Music {
    std::string Name;
    float SecondsLeft = 0;
    float Volume = 1;
    // Above zero while fading in, below zero while fading out.
    float VolumePerSecond = 0;
};

struct Mixer {
    std::map<std::string, Clip, std::less<>> Clips;
    std::optional<int> ClipsRevision;
    std::vector<Sound> Sounds;
    std::optional<Music> Track;
    Ref<Node> Listener;
    Signal<std::string_view, float> MusicPlayed;
    bool IsSoundMuted = false;
    bool IsMusicMuted = false;
};

RunStatic<Mixer> mixer;

platform::AudioDevice& Device()
{
    return *platform::Current().audio;
}

// Reads lines of name, tab and seconds. A line without a number, or whose .ogg is not in the
// catalogue, is left out, so its name counts as unknown.
void ReadClips()
{
    mixer->Clips.clear();
    for (const std::string& line : Split(Assets::ReadText("audio/lengths.tsv").value_or(""), '\n')) {
        const std::vector<std::string> cells = Split(line, '\t');
        const auto seconds = cells.size() > 1 ? ParseNumber<float>(cells[1]) : std::nullopt;
        if (const auto file = Assets::PathOf("audio/" + cells[0] + ".ogg"); file && seconds)
            mixer->Clips[cells[0]] = {*file, *seconds};
    }
}

// The pointer leads into the clip map and lasts only until the table is read again after a Mount,
// so use it at once and don't store it.
const Clip* FindClip(std::string_view name)
{
    // Notes the current revision and compares the one before in a single step. The first call
    // finds no revision noted, which differs from any number, so the table is read then too.
    if (std::exchange(mixer->ClipsRevision, Assets::Revision()) != Assets::Revision())
        ReadClips();
    const auto found = mixer->Clips.find(name);
    return found == mixer->Clips.end() ? nullptr : &found->second;
}

const Clip* RequireClip(std::string_view name)
{
    const Clip* clip = FindClip(name);
    if (!clip)
        Faults::Report("there is no sound or music named \"{}\"", name);
    return clip;
}

std::pair<float, float> VolumeAndPan(const Sound& sound)
{
    if (mixer->IsSoundMuted)
        return {0, 0};
    if (!sound.Place || !mixer->Listener)
        return {1, 0};
    const Vec2 offset = *sound.Place - mixer->Listener->WorldPosition();
    // Nearer than 6 counts as 6, which keeps the volume at 1 or below and the division away from
    // zero.
    const float distance = std::max(std::hypot(offset.x, offset.y), kFullVolumeDistance);
    // At a distance of 12, linear gives (24 - 12) / (24 - 6), about 0.67, and logarithmic gives 6
    // / 12 = 0.5. At 24 they give 0 and 0.25.
    const float volume = sound.Falls == Rolloff::Linear
        ? (kSilentDistance - distance) / (kSilentDistance - kFullVolumeDistance)
        : kFullVolumeDistance / distance;
    // Beyond 24 the linear formula turns negative, hence the lower limit.
    return {std::max(volume, 0.f), std::clamp(offset.x / kSilentDistance, -1.f, 1.f)};
}

void ApplySoundVolumes()
{
    for (const Sound& sound : mixer->Sounds) {
        const auto [volume, pan] = VolumeAndPan(sound);
        Device().SetVoice(sound.Voice, volume, pan);
    }
}

void ApplyMusicVolume()
{
    if (mixer->Track)
        Device().SetMusicVolume(mixer->IsMusicMuted ? 0 : mixer->Track->Volume);
}

void UpdateSounds(float elapsed)
{
    for (Sound& sound : mixer->Sounds) {
        sound.SecondsLeft -= elapsed;
        if (sound.Source)
            sound.Place = sound.Source->WorldPosition();
    }
    // Comes before the volumes are sent, so that no voice whose time is up is addressed again.
    std::erase_if(mixer->Sounds, [](const Sound& sound) { return sound.SecondsLeft <= 0; });
    ApplySoundVolumes();
}

void UpdateMusic(Music& track, float elapsed)
{
    track.SecondsLeft -= elapsed;
    // The limit ends a fade-in: the rate stays above zero, but the volume holds at 1.
    track.Volume = std::clamp(track.Volume + track.VolumePerSecond * elapsed, 0.f, 1.f);
    // StopMusic empties the optional that `track` refers to, so `track` must not be touched after
    // this. ApplyMusicVolume looks at the mixer afresh and then does nothing.
    if (track.SecondsLeft <= 0)
        StopMusic();
    ApplyMusicVolume();
}

} // namespace

std::optional<float> Length(std::string_view name)
{
    const Clip* clip = FindClip(name);
    return clip ? std::optional(clip->Seconds) : std::nullopt;
}

void PlaySound(std::string_view name, Node* at, Rolloff rolloff)
{
    // Twins that start together would only add up to one much louder sound.
    const auto isTwin = [&](const Sound& other) {
        return other.Name == name && other.StartFrame == Time::Frame() && other.Source.Get() == at;
    };
    const Clip* clip = RequireClip(name);
    if (!clip || std::ranges::any_of(mixer->Sounds, isTwin))
        return;
    Sound sound{std::string(name), clip->Seconds, Time::Frame(), at, std::nullopt, rolloff};
    if (at)
        sound.Place = at->WorldPosition();
    // Worked out before the start, so that a distant or muted sound is not heard at full volume
    // first.
    const auto [volume, pan] = VolumeAndPan(sound);
    sound.Voice = Device().Play(clip->File, volume, pan);
    mixer->Sounds.push_back(std::move(sound));
}

bool IsSoundPlaying(std::string_view name)
{
    return std::ranges::find(mixer->Sounds, name, &Sound::Name) != mixer->Sounds.end();
}

void StopSound(std::string_view name)
{
    // The voices are stopped before the entries go, since only the entries know them. This ends
    // every sound of the name, whatever its source.
    for (const Sound& sound : mixer->Sounds) {
        if (sound.Name == name)
            Device().Stop(sound.Voice);
    }
    std::erase_if(mixer->Sounds, [&](const Sound& sound) { return sound.Name == name; });
}

void SetListener(Node* listener)
{
    mixer->Listener = listener;
}

void PlayMusic(std::string_view name, float fadeInSeconds)
{
    const Clip* clip = RequireClip(name);
    if (!clip)
        return;
    const bool fades = fadeInSeconds > 0;
    // A fade-in of 2 seconds starts at volume 0 and rises by 0.5 a second; without one the track
    // starts at 1.
    mixer->Track = Music{std::string(name), clip->Seconds, fades ? 0.f : 1.f, fades ? 1 / fadeInSeconds : 0};
    ApplyMusicVolume();
    Device().PlayMusic(clip->File, false);
    // Raised last, when the new track is already in place for any receiver that asks about it.
    mixer->MusicPlayed.Emit(name, clip->Seconds);
}

void FadeOutMusic(float seconds)
{
    if (!mixer->Track || seconds <= 0)
        return StopMusic();
    Music& track = *mixer->Track;
    // A fade cannot outlast its track. With 1 second left, a volume of 0.8 and a wish for 3
    // seconds, the volume falls by 0.8 a second and reaches zero just as UpdateMusic stops the
    // track.
    track.SecondsLeft = std::min(track.SecondsLeft, seconds);
    track.VolumePerSecond = -track.Volume / track.SecondsLeft;
}

bool IsMusicPlaying(std::string_view name)
{
    return mixer->Track && mixer->Track->Name == name;
}

void StopMusic()
{
    // The device hears of it only if there was a track, so a repeated call does nothing.
    if (std::exchange(mixer->Track, std::nullopt))
        Device().StopMusic();
}

Signal<std::string_view, float>& MusicPlayed()
{
    return mixer->MusicPlayed;
}

void SetSoundMuted(bool muted)
{
    mixer->IsSoundMuted = muted;
    // Sent at once rather than at the next Update; unmuting works the volumes out again from the
    // present places.
    ApplySoundVolumes();
}

bool IsSoundMuted()
{
    return mixer->IsSoundMuted;
}

void SetMusicMuted(bool muted)
{
    mixer->IsMusicMuted = muted;
    ApplyMusicVolume();
}

bool IsMusicMuted()
{
    return mixer->IsMusicMuted;
}

void Update()
{
    const float elapsed = std::min(Time::UnscaledDelta(), kLongestFrame);
    UpdateSounds(elapsed);
    if (mixer->Track)
        UpdateMusic(*mixer->Track, elapsed);
}

void StopAll()
{
    // The list is emptied first and the loop runs over what was taken out of it.
    for (const Sound& sound : std::exchange(mixer->Sounds, {}))
        Device().Stop(sound.Voice);
    StopMusic();
}

} // namespace ct::Audio
