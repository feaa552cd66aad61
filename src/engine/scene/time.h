#pragma once

#include <cstdint>

/// The frame's clocks, in seconds.
namespace ct::Time {

/// Game time: scaled, and a long frame counts for a third of a second at most.
float Delta();
double Now();

/// The same frames without the scale and the limit.
float UnscaledDelta();
double UnscaledNow();

/// Since the launch, as of this very moment, counting suspend.
double Real();

/// The running frame, from 1.
int64_t Frame();

float Scale();
void SetScale(float scale);

/// The most frames a second that a real window shows.
int FrameCap();
void SetFrameCap(int framesPerSecond);

/// For the engine.
void Advance(double elapsed);
void EndFrame();
void Reset();

} // namespace ct::Time
