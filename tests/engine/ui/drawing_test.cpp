/*
 * Checks what reaches the screen and at what cost. Some tests fill a DrawList by hand and read the
 * pixels back, others build sprites in the world or open a canvas and let the engine draw them.
 * Draw calls are counted after drawing, to show that pictures of one atlas are joined without
 * upsetting their order. The last tests look after memory and idle work: text pages, released
 * atlases, and frames in which nothing changes.
 */
#include "canvas_test.h"
#include "engine/render/atlases.h"
#include "engine/render/bounds.h"
#include "engine/render/draw_list.h"
#include "engine/render/text_block.h"
#include "engine/render/texture_pages.h"
#include "engine/scene/node_tree.h"
#include "engine/ui/widgets/label.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"
#include "support/faults.h"

#include <chrono>

namespace ct {
namespace {

constexpr platform::PixelSize kWindow{540, 960};
constexpr Color kRed{1, 0, 0};

class DrawingTest : public CanvasTest {
protected:
    // Drawing is asked for here, as these tests read pixels and draw calls.
    DrawingTest()
        : CanvasTest({.size = kWindow, .draw = true})
    {
    }

    // Draws one frame over black and returns its pixels. What `add` puts in the list has to come
    // between Begin and Submit.
    platform::Bitmap Render(const std::function<void()>& add)
    {
        machine->renderer->BeginFrame({0, 0, 0});
        list.Begin(kWindow);
        add();
        list.Submit(*machine->renderer);
        return machine->renderer->ReadPixels();
    }

    static bool IsRed(const platform::Bitmap& picture, int x, int y)
    {
        // Canvas heights count from the bottom and picture rows from the top, so y = 250 is row
        // 710 of 960. A y of 0 would fall below the last row.
        return picture.At(x, kWindow.height - y) == platform::Rgba{255, 0, 0, 255};
    }

    DrawList list;
};

TEST_F(DrawingTest, ThousandsOfSpritesAndTheirCaptionsTakeAFewCalls)
{
    TextBlock caption;
    caption.Set("9", {.fontSize = 20});
    Render([&] {
        for (int i = 0; i < 2000; ++i) {
            const Vec2 place{static_cast<float>(i % 5 * 100 + 50), static_cast<float>(i % 9 * 100 + 50)};
            list.Add(Sprite(i % 2 ? "ui/star" : "ui/red-dot"), {.origin = place});
            // The places repeat after 5 * 9 = 45 sprites, so the last 45 put one caption on each
            // place, above whatever was drawn there before.
            if (i >= 2000 - 45)
                list.AddText(caption, place, {}, {});
        }
    });
    EXPECT_EQ(machine->renderer->DrawCalls(), 1);
}

// Sorted by their feet in the world, or laid out on a canvas, pictures of one atlas still go out together.
TEST_F(DrawingTest, TwoThousandSpritesOfOneAtlasGoOutInAFewCallsFromTheWorldAndTheCanvas)
{
    Node::Create("camera")->Add<Camera>();
    for (int i = 0; i < 2000; ++i) {
        const Ref<Node> node = Node::Create("sprite");
        // 40 columns by 50 rows, from (-8, -15) to (7.6, 14.4).
        node->Position = {static_cast<float>(i % 40) * 0.4f - 8, static_cast<float>(i / 40) * 0.6f - 15};
        node->Add<SpriteRenderer>()->SetSprite(Sprite(i % 3 ? "ui/star" : "ui/red-dot"));
    }
    Step();
    EXPECT_LE(machine->renderer->DrawCalls(), 5);
    RecordProperty("world_draw_calls", machine->renderer->DrawCalls());

    // Clears the world first, so that the second count is the canvas's alone.
    NodeTree::DestroyAll();
    Open("TestCrowd");
    Step();
    EXPECT_LE(machine->renderer->DrawCalls(), 5);
    RecordProperty("canvas_draw_calls", machine->renderer->DrawCalls());
}

// The painter believes the bounds over what lies inside them, so a dot in the middle of the screen shows only while
// its branch's rectangle does.
TEST_F(DrawingTest, TheWorldPassesByABranchWhoseBoundsAreOutOfSight)
{
    const Ref<Camera> camera = Node::Create("camera")->Add<Camera>();
    const Ref<Node> room = Node::Create("room");
    const Ref<Bounds> bounds = room->Add<Bounds>();
    const Ref<Node> dot = Node::Create("dot", room.Get());
    dot->Add<SpriteRenderer>()->SetSprite(Sprite("ui/red-dot"));
    const auto dotShows = [&] {
        Step();
        const platform::Bitmap picture = machine->renderer->ReadPixels();
        // The dot is in the middle and the corner is bare background, so the two pixels differ
        // just when the dot was drawn.
        return picture.At(kWindow.width / 2, kWindow.height / 2) != picture.At(0, 0);
    };
    const float edge = camera->VisibleRect().max.x;
    // The rectangle, whether the bounds are enabled, and whether the dot shows. The second reaches
    // 0.1 into sight, which is enough although the dot is outside it. The third starts 0.1 beyond
    // the edge and hides the dot, and the fourth is the same but disabled, so it has no say.
    const std::tuple<Rect, bool, bool> cases[] = {
        {{{-1, -1}, {1, 1}}, true, true},
        {{{edge - 0.1f, -1}, {edge + 5, 1}}, true, true},
        {{{edge + 0.1f, -1}, {edge + 5, 1}}, true, false},
        {{{edge + 0.1f, -1}, {edge + 5, 1}}, false, true},
    };
    for (const auto& [rect, enabled, shows] : cases) {
        bounds->Rect = rect;
        bounds->SetEnabled(enabled);
        EXPECT_EQ(dotShows(), shows) << rect.min.x << (enabled ? "" : ", disabled");
    }
    // The two moves cancel out and the dot stays in the middle, while the bounds go with the room
    // to -2 * edge, out of sight on the left.
    room->Position = {-2 * edge, 0};
    dot->Position = {2 * edge, 0};
    bounds->SetEnabled(true);
    bounds->Rect = {{-1, -1}, {1, 1}};
    EXPECT_FALSE(dotShows()) << "the rectangle moves with its node";
}

TEST_F(DrawingTest, BatchingKeepsTheOrderOfWhatOverlaps)
{
    // A texture of its own between two solids. Were the solids drawn together ahead of it, white
    // would cover the red at (75, 75), where the three overlap.
    const auto white = machine->renderer->CreateTexture({1, 1});
    white->Update(0, 0, platform::Bitmap::Filled({1, 1}, {255, 255, 255, 255}));
    const platform::Bitmap picture = Render([&] {
        list.AddSolid({{0, 0}, {100, 100}}, {}, {});
        list.AddTexture(*white, {{0, 0}, {100, 100}}, {}, {});
        list.AddSolid({{50, 50}, {150, 150}}, {}, {kRed});
    });
    EXPECT_TRUE(IsRed(picture, 75, 75));
}

TEST_F(DrawingTest, ClipsAndFillsCutTheRightPart)
{
    const Rect square{{100, 100}, {300, 300}};
    // A fill starts at the side it runs away from: half of Right covers the left quarters, half of
    // Down the top ones. The round fills start at the top. CounterClockwise at 0.7 reaches 252
    // degrees, past the middle of the third quarter at 225 but short of the fourth at 315.
    const std::tuple<FillDirection, float, std::string> cases[] = {
        {FillDirection::Right, 0.5f, "..##"},
        {FillDirection::Down, 0.5f, "#..#"},
        {FillDirection::Clockwise, 0.25f, "#..."},
        {FillDirection::Clockwise, 0.75f, "###."},
        {FillDirection::CounterClockwise, 0.7f, ".###"},
    };
    const auto quarters = [](const platform::Bitmap& picture) {
        std::string marks; // clockwise from the top right
        // One point in the middle of each quarter of the square, whose centre is (200, 200).
        for (const auto& [x, y] : {std::pair{250, 250}, {250, 150}, {150, 150}, {150, 250}})
            marks += IsRed(picture, x, y) ? '#' : '.';
        return marks;
    };
    for (const auto& [direction, amount, expected] : cases) {
        const Paint paint{.tint = kRed, .fillAmount = amount, .fillDirection = direction};
        EXPECT_EQ(quarters(Render([&] { list.AddSolid(square, {}, paint); })), expected) << ToString(direction);
    }
    const platform::Bitmap clipped = Render([&] {
        // The clip lasts as long as the scope. It keeps what is right of 200 and below 200, the
        // second quarter.
        DrawList::Scope scope(list);
        scope.Clip({{200, 0}, {500, 200}}, {});
        list.Add(Sprite("ui/rounded"), square, {}, {kRed});
    });
    EXPECT_EQ(quarters(clipped), ".#..");
}

TEST_F(DrawingTest, ACounterThatKeepsChangingDoesNotOutgrowTheTextPage)
{
    TextBlock counter;
    for (int i = 0; i < 200; ++i) {
        // A new number on each pass, in large type. If the pictures of past numbers piled up, the
        // text would need more pages.
        counter.Set(std::to_string(1000000 + i), {.fontSize = 120});
        list.Begin(kWindow);
        list.AddText(counter, {0, 500}, {}, {});
    }
    EXPECT_EQ(TexturePages::Shared().PageCount(), 1u);
}

TEST_F(DrawingTest, AReleasedAtlasComesBackAndAMissingPictureIsAFault)
{
    // Made before the release and drawn after it: drawing has to bring the atlas back by itself.
    const Sprite star("ui/star");
    Atlases::Preload("ui");
    Atlases::Release("ui");
    EXPECT_FALSE(Atlases::IsLoaded("ui"));
    Render([&] { list.Add(star, {.origin = {99, 99}}); });
    EXPECT_TRUE(Atlases::IsLoaded("ui"));

    // From here on a fault is noted down. A picture that is not there gives an empty sprite and
    // exactly one fault.
    const ExpectedFaults faults;
    EXPECT_FALSE(Sprite("../ui/star"));
    EXPECT_EQ(faults.Messages.size(), 1u);
}

// The pictures stay in the temporary folder, for looking at the kit.
TEST_F(DrawingTest, TheKitFitsItsTextsAndAStillFrameLaysOutAndShapesNothing)
{
    for (const std::string name : {"ShowroomStore", "ShowroomControls", "ShowroomDialog"}) {
        Open(name);
        // Playing and drawing once gets the first layout and text shaping done before the counters
        // are read.
        Play(0.4);
        engine.Draw();
        // Both counters keep adding up, so equal pairs mean that the frame between them placed no
        // box and shaped no text.
        const auto work = [] { return std::pair(Box::PlacedCount(), platform::ShapedTextCount()); };
        const auto before = work();
        Step();
        engine.Draw();
        EXPECT_EQ(work(), before) << name;
        // Figures to read, not to hold: the last of them includes the pixels, which here are the processor's work.
        const auto micros = [](const auto& work) {
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < 20; ++i)
                work();
            return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start)
                       .count()
                / 20;
        };
        // Three figures for each screen: the update by itself, the drawing by itself, and a whole
        // frame, each the mean of 20 runs.
        RecordProperty(name + "_update_us", micros([&] { engine.Step(kFrameSeconds, false); }));
        RecordProperty(name + "_draw_us", micros([&] { engine.Draw(); }));
        RecordProperty(name + "_frame_us", micros([&] { engine.Step(kFrameSeconds); }));
        EXPECT_LE(machine->renderer->DrawCalls(), 30) << name;
        RecordProperty(name, machine->renderer->DrawCalls());
        machine->renderer->SavePng(testing::TempDir() + name + ".png");
        for (const Ref<Label>& label : view->GetAllInChildren<Label>())
            EXPECT_FALSE(label->Overflows()) << label->Text();
    }
}

} // namespace
} // namespace ct
