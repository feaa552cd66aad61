#pragma once

#include "engine/base/signal.h"

#include <optional>
#include <string_view>

namespace ct {

class Node;

/// How a sound with a place grows quieter away from the listener. Only a linear one ever falls silent.
enum class Rolloff { Logarithmic, Linear };

/// Sounds and music by name, ready from the first frame. What plays, and for how long, goes by the engine's clock
/// and the baked lengths, so it is the same muted, simulated or without a sound card. An unknown name is a fault.
namespace Audio {

/// In seconds; none if there is no such sound or music.
std::optional<float> Length(std::string_view name);

/// With a node, the sound comes from wherever that is in the world.
void PlaySound(std::string_view name, Node* at = nullptr, Rolloff rolloff = Rolloff::Logarithmic);
bool IsSoundPlaying(std::string_view name);
void StopSound(std::string_view name);

/// Whose place in the world the player hears from: the camera. Without one, every sound is near.
void SetListener(Node* listener);

/// Plays a track once, in place of the one before.
void PlayMusic(std::string_view name, float fadeInSeconds = 0);
/// The track still counts as playing until the fade has ended.
void FadeOutMusic(float seconds);
bool IsMusicPlaying(std::string_view name);
void StopMusic();
/// Raised inside PlayMusic, with the track's name and length.
Signal<std::string_view, float>& MusicPlayed();

/// What is muted plays on unheard.
void SetSoundMuted(bool muted);
bool IsSoundMuted();
void SetMusicMuted(bool muted);
bool IsMusicMuted();

/// For the engine.
void Update();
void StopAll();

} // namespace Audio
} // namespace ct
