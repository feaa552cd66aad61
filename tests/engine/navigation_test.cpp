/*
 * Tests agents that walk a loaded scene with a bench in a narrow way. A destination is only a
 * request at first; the next step finds the path, and later steps move the agent along it. Tests
 * set destinations, play frames through WalkAll or Play, and compare places and remaining
 * distances.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace ct {
namespace {

class NavigationTest : public EngineTest {
protected:
    static Ref<NavAgent> Agent(std::string_view name) { return Scenes::CurrentRoot()->Find(name)->Get<NavAgent>(); }
    static Vec2 Place(const Ref<NavAgent>& agent) { return agent->GetNode()->WorldPosition(); }

    /// Plays until both have arrived, and tells whether either ever stood on the bench.
    bool WalkAll(std::initializer_list<Ref<NavAgent>> agents)
    {
        bool onBench = false;
        // The cap of 600 frames ends the walk if someone gets stuck, and the checks of the final
        // places then fail. The step comes before the test for arrival, so that a new destination
        // has its path by then.
        for (int frame = 0; frame < 600; ++frame) {
            Step();
            for (const Ref<NavAgent>& agent : agents)
                onBench |= Rect{{-1, -0.3f}, {1, 1}}.Contains(Place(agent));
            if (std::ranges::all_of(agents, [](auto& agent) { return agent->RemainingDistance() == 0; }))
                break;
        }
        return onBench;
    }

    // Declared before the agents because members are built in this order, and the agents can be
    // found only once the scene is loaded. The comma makes the result true after loading.
    bool isLoaded = (Scenes::Load("TestCorridor"), true);
    Ref<NavAgent> ann = Agent("Ann"), bob = Agent("Bob");
};

TEST_F(NavigationTest, TwoWhoMeetInANarrowWayBothGetPastTheBench)
{
    ann->SetDestination({9, 0});
    bob->SetDestination({-9, 0});
    EXPECT_TRUE(ann->IsPathPending());
    Step();
    EXPECT_FALSE(ann->IsPathPending());
    EXPECT_NEAR(ann->Velocity().Length(), ann->Speed, 0.01f);
    EXPECT_GT(ann->RemainingDistance(), 17.5f);

    EXPECT_FALSE(WalkAll({ann, bob}));
    EXPECT_NEAR(Distance(Place(ann), {9, 0}), 0, 0.01f);
    EXPECT_NEAR(Distance(Place(bob), {-9, 0}), 0, 0.01f);
    // The velocity is checked one step after arrival, when no movement is left.
    Step();
    EXPECT_EQ(ann->Velocity(), (Vec2{})) << "once it stands";
}

TEST_F(NavigationTest, ATargetOffTheFloorIsTheNearestPlaceOnIt)
{
    // The point lies within the bench, so the agent must stop in front of it, below y = -0.3.
    ann->SetDestination({0, 0.5f}); // on the bench
    bob->SetDestination({30, 5}); // beyond the bend
    EXPECT_FALSE(WalkAll({ann, bob}));
    EXPECT_LT(Place(ann).y, -0.3f);
    EXPECT_NEAR(Place(ann).x, 0, 0.3f);
    EXPECT_NEAR(Place(bob).x, 9.75f, 0.1f);
    EXPECT_NEAR(Place(bob).y, 5, 0.1f);
}

TEST_F(NavigationTest, AStoppedAgentKeepsItsWayAndAWarpForgetsIt)
{
    ann->SetDestination({9, 5});
    Step();
    ann->SetStopped(true);
    const Vec2 stoppedAt = Place(ann);
    // Compared exactly below, since a stopped agent must neither move nor lose its path.
    const float left = ann->RemainingDistance();
    Play(1);
    EXPECT_EQ(Place(ann), stoppedAt);
    EXPECT_EQ(ann->RemainingDistance(), left);
    ann->SetStopped(false);
    Play(1);
    // One second should shorten the way by nearly Speed units; the tenth allows for the start and
    // uneven frames.
    EXPECT_LT(ann->RemainingDistance(), left - ann->Speed * 0.9f);

    // A warp drops the path, so nothing remains to be walked even though {9, 5} was never reached.
    EXPECT_TRUE(ann->Warp({-5, 0.5f}));
    EXPECT_EQ(Place(ann), (Vec2{-5, 0.5f}));
    EXPECT_EQ(ann->RemainingDistance(), 0);
    ann->SetDestination({5, 0});
    // The agent has a destination but must not follow it while disabled.
    ann->SetEnabled(false);
    Play(1);
    EXPECT_EQ(Place(ann), (Vec2{-5, 0.5f})) << "a disabled agent stays where it is put";
}

} // namespace
} // namespace ct
