#pragma once

#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "platform/platform.h"

#include <gmock/gmock.h>

namespace ct {

/// An engine with an empty scene on a simulated platform. The files in tests/assets are mounted over the game's.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrameSeconds = 1.0 / 30;

    explicit EngineTest(const platform::SimulationOptions& options = {});

    void Step(int frames = 1);
    void Play(double seconds);

    std::unique_ptr<platform::Platform> machine;
    Engine engine;
};

} // namespace ct
