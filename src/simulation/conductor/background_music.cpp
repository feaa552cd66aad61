/*
 * Draws a restaurant's tracks and times their fades. UpdateBGM has to be called regularly: it runs
 * down musicPlayingLength, which the MusicPlayed signal sets when a track begins, and acts only in
 * the last seconds. An event's track comes before the region's list. Muting is static and shared,
 * as the settings must outlive the restaurant that is being left.
 */
#include "simulation/conductor/background_music.h"

#include "core/hub/main_game_sound.h"
#include "data/leaderboard_records.h"
#include "data/user_data.h"
#include "data/world_map_records.h"
#include "engine/base/run_static.h"
#include "engine/scene/time.h"
#include "events/leaderboard/event_ldb_fake_manager.h"
#include "progression/world_map/world_map_controller.h"
#include "simulation/dining/dice.h"

namespace ct {

using enum AudioLibraryMusic;

namespace {

struct MuteStates {
    bool isSoundMuted = false;
    bool isMusicMuted = false;
};

/// Held while a change of map keeps everything quiet.
RunStatic<std::optional<MuteStates>> remembered;

std::optional<AudioLibraryMusic> EventMusic()
{
    const auto event = EventLDBFakeManager::LiveEvent();
    // Without a live event, or on another type of map, there is no seasonal track and the region
    // decides. An event name that the enum lacks ends the same way through the default case.
    if (WorldMapController::WorldMapTypeCurrent() != WorldMapType::EventLDBFake || !event)
        return std::nullopt;
    switch (FindEnum<EventNameType>(event->GetEventName()).value_or(EventNameType::Unknown)) {
    case EventNameType::Halloween24: return bgm_halloween;
    case EventNameType::Xmas24: return bgm_xmas;
    case EventNameType::LunarNewYear25: return bgm_lunar_newyear;
    default: return std::nullopt;
    }
}

} // namespace

BackgroundMusic::BackgroundMusic()
{
    Audio::MusicPlayed().Connect(this, [this](std::string_view, float length) { musicPlayingLength = length; });
}

void BackgroundMusic::UpdateBGM()
{
    musicPlayingLength -= Time::Delta();
    // A track of 120 seconds is left alone until 3 remain. The next call fades it out and sets the
    // length to 0, so the fade is not begun again; once the track has stopped, a new one is drawn.
    if (musicPlayingLength > AudioFadeInOutSeconds)
        return;

    if (!hasPlayed || !Audio::IsMusicPlaying(ToString(audioLibraryMusic))) {
        audioLibraryMusic = CalculateBGM();
        hasPlayed = true;
        Audio::PlayMusic(ToString(audioLibraryMusic), AudioFadeInOutSeconds);
    } else if (musicPlayingLength > 0) {
        Audio::FadeOutMusic(AudioFadeInOutSeconds);
        musicPlayingLength = 0;
    }
}

void BackgroundMusic::Stop() const
{
    // audioLibraryMusic names a track before anything was played, so without hasPlayed this could
    // stop one that another restaurant started.
    if (hasPlayed && Audio::IsMusicPlaying(ToString(audioLibraryMusic)))
        Audio::StopMusic();
}

AudioLibraryMusic BackgroundMusic::CalculateBGM()
{
    if (const std::optional<AudioLibraryMusic> seasonal = EventMusic())
        return *seasonal;
    const std::vector<AudioLibraryMusic> candidates = GetAudioLibraryMusics();
    return RollOneOf(candidates);
}

std::vector<AudioLibraryMusic> BackgroundMusic::GetAudioLibraryMusics()
{
    const auto region = FindEnum<WorldMapRegionName>(UserData::WorldMapDataMain().CurrentMapName);
    // Used up by the first draw in whatever region. Venice and New York open with a fixed track,
    // and later draws come from the full list.
    const bool isFirst = std::exchange(firstPlayMusic, false);
    if (region == WorldMapRegionName::Venice && isFirst)
        return {bgm_venice};
    if (region == WorldMapRegionName::Venice)
        return {bgm_pizza_01, bgm_pizza_02, bgm_pizza_03, bgm_venice};
    if (region == WorldMapRegionName::NewYork && isFirst)
        return {bgm_pizza_03};
    return {bgm_pizza_01, bgm_pizza_02, bgm_pizza_03};
}

void BackgroundMusic::MuteAll()
{
    Audio::StopMusic();
    for (const EnumTable::Member& sound : EnumTable::Of<AudioLibrarySounds>().Members())
        Audio::StopSound(sound.name);
    // A second MuteAll before RestoreAll would find everything muted already, so only the first
    // call records the settings.
    if (!*remembered)
        *remembered = MuteStates{Audio::IsSoundMuted(), Audio::IsMusicMuted()};
    Audio::SetSoundMuted(true);
    Audio::SetMusicMuted(true);
}

void BackgroundMusic::RestoreAll()
{
    // The exchange empties the record, so a RestoreAll without a MuteAll before it leaves the
    // settings alone.
    if (const std::optional<MuteStates> before = std::exchange(*remembered, std::nullopt)) {
        Audio::SetSoundMuted(before->isSoundMuted);
        Audio::SetMusicMuted(before->isMusicMuted);
    }
}

} // namespace ct
