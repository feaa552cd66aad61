/*
 * Draws with the renderer and compares the pixels read back, then checks how text is measured,
 * painted and given carets, and how a real window reports input. In the drawing tests, BeginFrame
 * fills the frame with the background, Quad draws into the current target, and ReadPixels returns
 * the result with the origin at the top left. Most tests run on a simulated platform or on none.
 * The last one opens a real window and drives it from outside with xdotool.
 */
#include "platform/platform.h"
#include "platform/text.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <csignal>

#include <fstream>

namespace ct::platform {
namespace {

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Color kBackground{0, 0, 1, 1};

// Builds the rectangle from two triangles that share the diagonal from the top left to the bottom
// right corner. Texture coordinates run from 0 to 1 over it, whatever its size. The white default
// shows a texture in its own colours.
void Quad(Renderer& renderer, Rect r, const DrawState& state, Rgba color = kWhite)
{
    const Vertex vertices[] = {{r.min, color, {0, 0}}, {{r.max.x, r.min.y}, color, {1, 0}}, {r.max, color, {1, 1}},
        {{r.min.x, r.max.y}, color, {0, 1}}};
    renderer.Draw(vertices, std::array{0, 1, 2, 0, 2, 3}, state);
}

bool IsNear(Rgba a, Rgba b)
{
    return std::ranges::equal(a, b, [](int x, int y) { return std::abs(x - y) <= 3; });
}

class Drawing : public testing::Test {
protected:
    std::unique_ptr<Platform> platform = Platform::Simulate({.size = {64, 32}, .draw = true});
    // Must stay below platform, because members are initialised in the order of declaration and
    // this one reads platform.
    Renderer& renderer = *platform->renderer;
};

TEST_F(Drawing, BlendsPremultipliedColours)
{
    const auto texture = renderer.CreateTexture({2, 2});
    texture->Update(0, 0, Bitmap::Filled({2, 2}, {128, 64, 0, 128}));
    // The source is already multiplied by its alpha of about one half, and the background is blue.
    // Normal keeps 127 of the blue and adds the source. Grey first averages the source to (128 +
    // 64 + 0) / 3 = 64, so blue becomes 64 + 127 = 191. Additive keeps all the blue, Multiply
    // leaves only the 127, and Replace copies the source with its alpha.
    const std::pair<Blend, Rgba> cases[] = {{Blend::Normal, {128, 64, 127, 255}}, {Blend::Grey, {64, 64, 191, 255}},
        {Blend::Additive, {128, 64, 255, 255}}, {Blend::Multiply, {0, 0, 127, 255}},
        {Blend::Replace, {128, 64, 0, 128}}};
    renderer.BeginFrame(kBackground);
    for (float x = 0; const auto& entry : cases) {
        Quad(renderer, Rect::FromSize({x, 0}, {8, 8}), {texture.get(), entry.first});
        x += 8;
    }
    EXPECT_EQ(renderer.DrawCalls(), 5);
    const Bitmap frame = renderer.ReadPixels();
    // Samples the middle of each 8 pixel wide quad, at x = 4, 12, 20, 28 and 36, away from the
    // edges.
    for (int x = 4; const auto& [blend, expected] : cases) {
        EXPECT_PRED2(IsNear, frame.At(x, 4), expected);
        x += 8;
    }
}

TEST_F(Drawing, TargetsClipsAndUpdatesAllCountFromTheTopLeft)
{
    const auto texture = renderer.CreateTexture({16, 16});
    texture->Update(0, 0, Bitmap::Filled({16, 16}, kRed));
    texture->Update(8, 0, Bitmap::Filled({8, 8}, kGreen));
    const auto target = renderer.CreateTarget({16, 16});

    platform->window->Resize({200, 300});
    renderer.BeginFrame(kBackground);
    renderer.SetTarget(target.get());
    Quad(renderer, {{0, 0}, {16, 16}}, {.texture = texture.get(), .clip = PixelRect{0, 0, 16, 12}});
    renderer.SetTarget(nullptr);
    Quad(renderer, {{100, 200}, {116, 216}}, {target.get()});
    // A clip without area must suppress the whole quad, or white would cover all the pixels
    // checked below.
    Quad(renderer, {{0, 0}, {200, 300}}, {.clip = PixelRect{5, 5, 0, 0}});

    const Bitmap frame = renderer.ReadPixels();
    ASSERT_EQ(frame.size, (PixelSize{200, 300}));
    // The target's corner lies at (100, 200), so these pixels are (2, 2), (13, 2) and (13, 14)
    // inside it. The last is below the 12 rows of the clip, where the target stayed empty and the
    // background shows through. A flipped target or texture would swap the colours.
    EXPECT_EQ(frame.At(102, 202), kRed);
    EXPECT_EQ(frame.At(113, 202), kGreen);
    EXPECT_EQ(frame.At(113, 214), kBlue);
}

TEST_F(Drawing, APictureComesBackFromItsFileAndRubbishDoesNot)
{
    const ScratchFolder folder;
    ASSERT_TRUE(Bitmap::Filled({4, 2}, kRed).SavePng(folder.path / "red.png"));
    std::ifstream file(folder.path / "red.png", std::ios::binary);
    const std::string png{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(Bitmap::FromPng(png).value().pixels, std::vector(8, kRed));
    EXPECT_FALSE(Bitmap::FromPng(png.substr(0, png.size() / 2)));
    EXPECT_FALSE(Bitmap::FromPng(""));
}

TEST(Text, WrapsAtWordsAndFitsItsOwnWidth)
{
    for (const float size : {0.3f, 17.0f, 36.0f}) {
        const TextMetrics line = MeasureText("Pizza with basil", {.fontSize = size});
        // The measured width, used as the wrap width, must still hold the line. Rounding it down
        // would push the last word onto a second line, which matters most at tiny sizes such as
        // 0.3.
        EXPECT_EQ(MeasureText("Pizza with basil", {.fontSize = size, .wrapWidth = line.size.x}).lines, 1);

        const TextMetrics two = MeasureText("Pizza with basil", {.fontSize = size, .wrapWidth = line.size.x * 0.9f});
        EXPECT_EQ(two.lines, 2);
        EXPECT_FALSE(two.splitsWord);
        EXPECT_NEAR(two.size.y, 2 * line.size.y, size * 0.01f);
    }
    EXPECT_TRUE(MeasureText("Tagliatelle", {.wrapWidth = 80}).splitsWord);
    // Markup is not interpreted: the tags are measured as ordinary characters, eight in all.
    EXPECT_GT(MeasureText("<b>a</b>", {}).size.x, MeasureText("a", {}).size.x * 5);
}

TEST(Text, PaintsSpansAndOutlineInsideItsArea)
{
    const TextStyle style{.fontSize = 40,
        .wrapWidth = 900,
        .align = TextAlign::Center,
        .color = {0, 1, 0, 1},
        .outlineWidth = 3,
        .outlineColor = kBackground};
    const TextSpan spans[] = {{.begin = 2, .end = 4, .color = Color{1, 0, 0, 1}, .bold = true}};
    const TextImage image = PaintText("HHHH", style, spans, 2);
    const auto [width, height] = image.bitmap.size;
    EXPECT_FLOAT_EQ(image.area.Width() * 2, static_cast<float>(width));
    EXPECT_NEAR(image.area.Center().x, image.metrics.size.x / 2, 2);

    std::map<Rgba, int> left;
    std::map<Rgba, int> right;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Only pure colours are looked up below, so blended pixels at the edges of letters
            // fall under other keys and do not disturb the counts.
            ++(x < width / 2 ? left : right)[image.bitmap.At(x, y)];
            // An empty border one pixel wide proves that neither letters nor outline were cut off.
            if (x == 0 || y == 0 || x == width - 1 || y == height - 1)
                ASSERT_EQ(image.bitmap.At(x, y), Rgba{});
        }
    }
    EXPECT_GT(left[kGreen], 0);
    // The same two letters are on each side, so only the bold of the span can make red outnumber
    // green.
    EXPECT_GT(right[kRed], left[kGreen]);
    EXPECT_EQ(left[kRed] + right[kGreen], 0);
    EXPECT_GT(left[kBlue], 0);
    EXPECT_TRUE(PaintText("  ", style, {}, 2).bitmap.pixels.empty());
}

TEST(Text, CaretsStandBetweenCharactersEvenAmongBadBytes)
{
    std::vector<size_t> bytes;
    float x = -1;
    for (const Caret& caret : CaretPositions("e\u0301\u30D4\xFFz", {})) {
        bytes.push_back(caret.byte);
        EXPECT_GT(caret.top.x, std::exchange(x, caret.top.x));
    }
    // The e and its combining accent form one character of 1 + 2 bytes, the katakana takes 3, and
    // the bad byte and the z take 1 each. That puts carets at 0, 3, 6, 7 and 8, the last one
    // behind the text.
    EXPECT_EQ(bytes, (std::vector<size_t>{0, 3, 6, 7, 8}));
    EXPECT_EQ(CaretPositions("", {}).size(), 1u);
}

// Empties the queue before it waits, since the wanted event may already be there. Events that do
// not match are dropped, so calls must follow the order in which events arrive. It has no time
// limit of its own.
template <class Event, class Accept = bool (*)(const Event&)>
Event Await(Window& window, Accept accept = [](const Event&) { return true; })
{
    for (;; window.WaitForEvent()) {
        while (const auto event = window.PollEvent()) {
            if (const auto* wanted = std::get_if<Event>(&*event); wanted && accept(*wanted))
                return *wanted;
        }
    }
}

TEST(RealWindow, DrawsAndReportsInputAndSignals)
{
    if (!std::getenv("UNDER_XVFB"))
        GTEST_SKIP() << "it moves the mouse, so it only runs on the display that ctest gives it";
    // Ends the process if an expected event does not come within a minute, as Await would
    // otherwise wait for ever.
    alarm(60);
    const ScratchFolder folder;
    const auto platform
        = Platform::OpenMachine({.title = "Probe", .dataDir = folder.path, .size = PixelSize{240, 320}});
    Window& window = *platform->window;
    const auto xdotool = [](const std::string& command) {
        // A failed assertion leaves only this lambda, not the test around it.
        ASSERT_EQ(std::system(("xdotool search --name Probe " + command).c_str()), 0);
    };

    platform->renderer->BeginFrame(kBackground);
    Quad(*platform->renderer, {{0, 0}, {240, 10}}, {}, kRed);
    const Bitmap frame = platform->renderer->ReadPixels();
    platform->renderer->Present();
    ASSERT_EQ(frame.size, (PixelSize{240, 320}));
    EXPECT_EQ(frame.At(230, 5), kRed);
    EXPECT_EQ(frame.At(230, 310), kBlue);

    xdotool("windowfocus --sync %1 mousemove --window %1 30 40 click 1");
    const auto press
        = Await<PointerEvent>(window, [](auto& event) { return event.phase == PointerEvent::Phase::Down; });
    EXPECT_EQ(press.position, (Vec2{30, 40}));

    window.SetTextInput(true);
    xdotool("key --window 0 a Escape");
    EXPECT_EQ(Await<TextEvent>(window).text, "a");
    EXPECT_EQ(Await<KeyEvent>(window).key, Key::Escape);

    xdotool("windowsize %1 400 300");
    Await<ResizeEvent>(window, [](auto& event) { return event.size == PixelSize{400, 300}; });
    xdotool("windowunmap --sync %1");
    Await<MinimizeEvent>(window);
    xdotool("windowmap --sync %1");
    Await<RestoreEvent>(window);
    // By default either signal would end the process. Here each has to arrive as a CloseEvent
    // instead.
    for (const int signal : {SIGTERM, SIGINT}) {
        std::raise(signal);
        Await<CloseEvent>(window);
    }
    alarm(0);
}

} // namespace
} // namespace ct::platform
