/*
 * Hands sounds to Audio under the names of their enum members; only starting one is held back
 * while a scene loads, asking and stopping are not.
 */
#include "core/hub/main_game_sound.h"

#include "progression/world_map/world_map_controller.h"

namespace ct {

void MainGameSound::PlaySound(AudioLibrarySounds sound, Node* at, Rolloff rolloff) const
{
    if (!WorldMapController::IsLoadingScene())
        Audio::PlaySound(ToString(sound), at, rolloff);
}

bool MainGameSound::IsSoundPlaying(AudioLibrarySounds sound) const
{
    return Audio::IsSoundPlaying(ToString(sound));
}

void MainGameSound::StopSoundIfPlaying(AudioLibrarySounds sound) const
{
    Audio::StopSound(ToString(sound));
}

} // namespace ct
