#pragma once

#include <cstdint>

namespace ct {

/// The offer of the visitor who asks for videos: a ladder of rewards, each rung for a few videos. The rung is kept
/// with the map's resources; the videos seen on it are not saved.
namespace VideoLadder {

int32_t Rung();
int32_t VideosSeen();
/// What the current rung asks for: 1 for a rung that the table lacks.
int32_t VideosNeeded();
/// Answers whether that video finished the rung.
bool CountVideo();
/// Up one rung, or back to the foot after the top.
void Climb();
/// Back to the foot of the ladder.
void Reset();

} // namespace VideoLadder
} // namespace ct
