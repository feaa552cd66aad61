/*
 * Builds an engine on a simulated platform, mounting the test assets once per process, and
 * advances it in whole frames of 1/30 second.
 */
#include "support/engine_test.h"

namespace ct {

EngineTest::EngineTest(const platform::SimulationOptions& options)
    : machine(platform::Platform::Simulate(options))
{
    [[maybe_unused]] static const bool isMounted = (Assets::Mount("tests/assets"), true);
}

void EngineTest::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
        engine.Step(kFrameSeconds);
}

void EngineTest::Play(double seconds)
{
    // Rounds up: 0.05 seconds are 1.5 frames, so 2 are played.
    Step(static_cast<int>(std::ceil(seconds / kFrameSeconds)));
}

} // namespace ct
