#pragma once

#include "playtest/playthrough.h"
#include "playtest/sight.h"
#include "playtest/stages.h"
#include "playtest/tutorial_pass.h"

#include <gmock/gmock.h>

namespace ct {

/// The real game, launched on an empty data folder and played until the restaurant has opened.
/// The tutorial counts as done, though it has given nothing.
class GameTest : public testing::Test {
protected:
    explicit GameTest(PlaythroughOptions options = {})
        : game(std::move(options))
    {
    }

    void SetUp() override
    {
        game.WaitForRestaurant();
        PassTutorial();
        game.Step();
    }

    void Stage(const std::string& name, std::string_view argument = "") { Stages::Set(game, name, argument); }

    Playthrough game;
};

} // namespace ct
