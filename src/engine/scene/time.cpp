/*
 * Keeps one set of frame clocks, moved on by Advance and numbered by EndFrame, while Real asks the
 * platform clock on each call.
 */
#include "engine/scene/time.h"

#include "platform/platform.h"

namespace ct::Time {
namespace {

constexpr double kLongestStep = 1.0 / 3;

struct State {
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    int64_t frame = 1;
    float scale = 1;
    int frameCap = 60;
} state;

} // namespace

float Delta()
{
    return state.delta;
}
double Now()
{
    return state.now;
}
float UnscaledDelta()
{
    return state.unscaledDelta;
}
double UnscaledNow()
{
    return state.unscaledNow;
}
double Real()
{
    return platform::Current().clock->RealSeconds();
}
int64_t Frame()
{
    return state.frame;
}
float Scale()
{
    return state.scale;
}
void SetScale(float scale)
{
    state.scale = scale;
}
int FrameCap()
{
    return state.frameCap;
}
void SetFrameCap(int framesPerSecond)
{
    state.frameCap = std::max(framesPerSecond, 1);
}

void Advance(double elapsed)
{
    state.unscaledDelta = static_cast<float>(elapsed);
    // The limit comes before the scale: at scale 2 a frame of 0.5 seconds adds about 0.667 to the
    // game time and 0.5 to the unscaled one.
    state.delta = static_cast<float>(std::min(elapsed, kLongestStep)) * state.scale;
    state.unscaledNow += elapsed;
    state.now += state.delta;
}

void EndFrame()
{
    ++state.frame;
}

void Reset()
{
    // Scale and frame cap also go back to their defaults, 1 and 60.
    state = {};
}

} // namespace ct::Time
