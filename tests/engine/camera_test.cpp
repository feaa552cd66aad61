/*
 * Tests how the camera follows a node within limits and how points convert between the screen and
 * the world. The fixture ties a camera to a target on a portrait screen; tests move the target,
 * step the engine and read where the camera is and what it shows.
 */
#include "engine/ui/screen.h"
#include "engine/world/camera.h"
#include "support/engine_test.h"

namespace ct {
namespace {

class CameraTest : public EngineTest {
protected:
    CameraTest()
        : EngineTest({.size = platform::PixelSize{540, 960}})
    {
        camera->Follow = target;
        // This is half the visible height, so the view is 16 units high and 16 * 540 / 960 = 9
        // wide.
        camera->OrthographicSize = 8;
        camera->Limits = {{-10, -10}, {10, 10}};
    }

    Ref<Node> target = Node::Create("target");
    Ref<Camera> camera = Node::Create("camera")->Add<Camera>();
};

TEST_F(CameraTest, GlidesAfterItsTargetAndNeverShowsBeyondItsLimits)
{
    target->Position = {2, 3};
    Step();
    EXPECT_EQ(camera->GetNode()->WorldPosition(), (Vec2{2, 3})) << "it starts on its target";

    target->Position = {6, 3};
    Step();
    const float x = camera->GetNode()->WorldPosition().x;
    EXPECT_GT(x, 2);
    EXPECT_LT(x, 6);
    Play(2);
    EXPECT_NEAR(camera->GetNode()->WorldPosition().x, 6, 0.01f);
    // The node does reach x = 6, but 6 + 4.5 would show up to 10.5, so the visible rectangle is
    // moved back to end at 10.
    EXPECT_EQ(camera->VisibleRect().max.x, 10) << "the edge of the limits, not the target, is at the edge";

    camera->OrthographicSize = 50;
    const Rect seen = camera->VisibleRect();
    // A union equal to the limits means that the view lies wholly inside them.
    EXPECT_EQ(seen.Union(camera->Limits), camera->Limits);
    EXPECT_NEAR(seen.Width() / seen.Height(), camera->Aspect(), 1e-4f);
}

TEST_F(CameraTest, TheScreenAndTheWorldConvertBothWays)
{
    // Around this point the view spans -3.5 to 5.5 and -10 to 6, so the limits do not push it off
    // centre.
    target->Position = {1, -2};
    Step();
    EXPECT_EQ(Screen::FromWorld({1, -2}), Screen::Size() / 2) << "what it follows is in the middle";
    const Vec2 corner = camera->VisibleRect().min;
    EXPECT_NEAR(Screen::FromWorld(corner).x, 0, 1e-3f);
    EXPECT_NEAR(Screen::FromWorld(corner).y, 0, 1e-3f);
    const Vec2 back = Screen::ToWorld(Screen::FromWorld({4.5f, 7}));
    EXPECT_NEAR(back.x, 4.5f, 1e-4f);
    EXPECT_NEAR(back.y, 7, 1e-4f);
}

} // namespace
} // namespace ct
