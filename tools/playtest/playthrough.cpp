/*
 * Runs the real engine on a simulated machine and plays it through window events. Launch builds
 * the machine and then the engine, and Stop takes both down, so one Playthrough spans many
 * launches on the same data folder and one continuing clock. Input is posted to the window and
 * followed by at least one frame in which the game can handle it. Frames go through PlayFrame,
 * which counts the played seconds that WaitUntil measures its deadline by. Named controls are
 * turned into places by Reach, which waits until they rest.
 */
#include "playtest/playthrough.h"

#include "app/launch.h"
#include "data/user_data.h"
#include "engine/assets/assets.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/screen.h"
#include "framework/local_save_game.h"
#include "playtest/sight.h"

#include <unistd.h>

namespace ct {

using Phase = platform::PointerEvent::Phase;

constexpr std::string_view kSaveKey = "UserDataMain";
constexpr double kLookSeconds = 0.6;
// Four frames a second where Step plays thirty, so Idle runs 7.5 times fewer frames for the same
// time.
constexpr double kIdleFrameSeconds = 0.25;

static std::filesystem::path MakeTemporaryFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "playtest-XXXXXX";
    // mkdtemp writes the folder's real name over the X's, so it needs the string's own writable
    // buffer.
    if (!mkdtemp(pattern.data()))
        throw PlaytestFailure("cannot make a temporary folder");
    return pattern;
}

static std::string LocaleOf(std::string language)
{
    // tolower is undefined for negative values, so the bytes pass through unsigned char. "EN"
    // becomes "en", and "JP" becomes "ja" below.
    std::ranges::transform(language, language.begin(), [](unsigned char c) { return std::tolower(c); });
    return language == "jp" ? "ja" : language;
}

// Ownership is judged by the path as it was given, so it must be settled before a temporary folder
// fills it in. It reads `options`, as `given` has been moved from by then.
Playthrough::Playthrough(PlaythroughOptions given)
    : options(std::move(given))
    , ownsDataDir(options.dataDir.empty())
{
    if (ownsDataDir)
        options.dataDir = MakeTemporaryFolder();
    Launch();
}

Playthrough::~Playthrough()
{
    // There is no engine if a relaunch threw after Stop, so the pointer is tested.
    if (engine)
        engine->ShutDown();
    engine.reset();
    machine.reset();
    // With an error code remove_all reports failure without throwing, which would end the program
    // from a destructor.
    std::error_code ignored;
    if (ownsDataDir)
        std::filesystem::remove_all(options.dataDir, ignored);
}

void Playthrough::Launch()
{
    // Each launch gets a seed of its own, 7919 further on: from seed 1 they are 1, 7920 and 15839.
    // A relaunched game thus starts from another seed, while the whole run can still be repeated.
    machine = platform::Platform::Simulate({.dataDir = options.dataDir,
        .settingsFile = Assets::PathOf("settings.ini").value_or(""),
        .size = options.size,
        .draw = options.canDraw,
        .seed = options.seed + 7919 * launches++,
        .clock = options.clock,
        .locale = LocaleOf(options.language)});
    // Runs before the engine exists, so that changed settings are in place when the game starts.
    if (options.prepare)
        options.prepare(*machine);
    engine = std::make_unique<Engine>();
    if (options.firstScene.empty())
        LaunchGame();
    else
        Scenes::Load(options.firstScene);
}

void Playthrough::AlsoPrepare(std::function<void(platform::Platform&)> step)
{
    step(*machine);
    // The new function holds the earlier one and calls it first, so steps run in the order they
    // were added. The earlier one may be empty, and calling an empty std::function throws.
    options.prepare = [earlier = options.prepare, step](platform::Platform& launched) {
        if (earlier)
            earlier(launched);
        step(launched);
    };
}

void Playthrough::Stop(double secondsAway)
{
    // Clock() refers to the machine's own clock while there is a machine, so it is copied out
    // before the reset below. The next launch starts from the copy: a game stopped at 12:00 for
    // 600 seconds opens at 12:10.
    options.clock = Clock();
    options.clock.Advance(secondsAway);
    engine.reset();
    machine.reset();
}

void Playthrough::Relaunch(double secondsAway, const std::function<void()>& between)
{
    // This call is what sets a closed window apart from KillAndRelaunch, which goes straight to
    // Stop.
    engine->ShutDown();
    Stop(secondsAway);
    // There is no machine or engine now, so `between` must not use Machine() or GameEngine().
    // Clock() still works, and what is changed there carries into the launch.
    if (between)
        between();
    Launch();
}

void Playthrough::KillAndRelaunch(double secondsAway)
{
    Stop(secondsAway);
    Launch();
}

void Playthrough::Away(double seconds)
{
    engine->Suspend();
    // Moved between Suspend and Resume, so the game finds the later time already there when it
    // comes back.
    Clock().Advance(seconds);
    engine->Resume();
    // As in a real window, the first frame back is as long as the absence.
    Time::Advance(seconds);
    Step();
}

void Playthrough::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
        PlayFrame(kFrameSeconds);
}

void Playthrough::PlayFrame(double seconds)
{
    engine->Step(seconds, false);
    // Only frames count, so time spent away or between launches does not use up a WaitUntil
    // deadline.
    playedSeconds += seconds;
    if (onFrame)
        onFrame();
}

void Playthrough::Idle(double seconds)
{
    // Rounds up to whole long frames: 0.6 seconds plays three of them, or 0.75 seconds.
    for (; seconds > 0; seconds -= kIdleFrameSeconds)
        PlayFrame(kIdleFrameSeconds);
}

void Playthrough::Wait(double seconds)
{
    // Rounds up, so the wait is not cut short: 0.05 seconds is 1.5 frames and plays 2.
    Step(static_cast<int>(std::ceil(seconds / kFrameSeconds)));
}

bool Playthrough::WaitUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is tested before the first frame and again after the last, ahead of the
    // deadline. One that already holds costs no time, and one that comes true on the final frame
    // still counts.
    for (const double deadline = playedSeconds + seconds; !condition(); Step()) {
        if (playedSeconds >= deadline)
            return false;
    }
    return true;
}

void Playthrough::WaitForRestaurant()
{
    if (!WaitUntil([] { return Sight::IsOpen("GameplayMainUI") || Sight::IsOpen("MainEventMap"); }, 30))
        throw PlaytestFailure("the restaurant did not open; on the screen: " + Sight::Summary());
    Step(10);
}

Vec2 Playthrough::Reach(std::string_view control)
{
    std::optional<Vec2> place;
    const auto isReachable = [&] {
        const Ref<Node> node = Sight::Find(control);
        // The exchange stores this frame's place and yields the last one's. Both must exist and
        // lie less than 10 units apart, so a control still sliding in is not pressed. The first
        // test fails for want of an earlier place, so at least one frame passes.
        const std::optional<Vec2> before = std::exchange(place, node ? Sight::ReachablePlace(*node) : std::nullopt);
        return place && before && Distance(*place, *before) < 10;
    };
    if (!WaitUntil(isReachable))
        throw PlaytestFailure(
            fmt::format("{} {}; on the screen: {}", control, Sight::WhyUnreachable(control), Sight::Summary()));
    return *place;
}

void Playthrough::Tap(std::string_view control)
{
    if (options.isLeisurely)
        Wait(kLookSeconds);
    TapAt(Reach(control));
}

bool Playthrough::TryTap(Node* control)
{
    const std::optional<Vec2> place = control ? Sight::ReachablePlace(*control) : std::nullopt;
    if (place)
        TapAt(*place);
    return place.has_value();
}

void Playthrough::Drag(std::string_view from, std::string_view to)
{
    const Vec2 start = Reach(from);
    // Looked up after Reach, which may have let frames pass. The target has to be shown but need
    // not be reachable, since only its centre is used.
    const Ref<Node> target = Sight::Find(to);
    if (!target)
        throw PlaytestFailure(fmt::format("{} is not shown", to));
    DragBetween(start, Sight::RectOf(*target).Center());
}

void Playthrough::DragBy(std::string_view control, Vec2 canvasOffset)
{
    const Vec2 start = Reach(control);
    DragBetween(start, start + canvasOffset);
}

void Playthrough::ScrollTo(std::string_view control)
{
    constexpr int kMostDrags = 40;
    // The result is left unused: if the control does not appear, the loop ends at once and Reach
    // below fails with the reason.
    WaitUntil([&] { return Sight::Find(control) != nullptr; });
    for (int i = 0; i < kMostDrags; ++i) {
        const Ref<Node> node = Sight::Find(control);
        const std::optional<Rect> window = node ? Sight::ScrollWindowOf(*node) : std::nullopt;
        if (!window || Sight::ReachablePlace(*node))
            break;
        const Vec2 way = window->Center() - Sight::RectOf(*node).Center();
        // A drag starts at the window's centre and goes at most 40% of its size each way, which
        // keeps the finger inside. In a window 800 high, a control 1000 below the centre is pulled
        // up by 320 a drag; if the content follows the finger, two drags leave it 360 away, within
        // the window.
        const Vec2 most = window->Size() * 0.4f;
        DragBetween(window->Center(),
            window->Center() + Vec2{std::clamp(way.x, -most.x, most.x), std::clamp(way.y, -most.y, most.y)});
    }
    Reach(control);
}

void Playthrough::TapAt(Vec2 place)
{
    Press(place);
    Release();
}

void Playthrough::DragBetween(Vec2 from, Vec2 to)
{
    Press(from);
    MoveTo(to);
    Step(6); // the finger rests, so nothing is flung
    Release();
}

void Playthrough::Press(Vec2 place)
{
    finger = place;
    PostPointer(Phase::Down);
}

void Playthrough::MoveTo(Vec2 place)
{
    constexpr int kSteps = 6;
    const Vec2 from = finger;
    for (int i = 1; i <= kSteps; ++i) {
        // Each step is measured from the saved start, as `finger` itself changes: from 0 to 60 it
        // posts 10, 20 and so on up to 60, one frame each.
        finger = Lerp(from, place, static_cast<float>(i) / kSteps);
        PostPointer(Phase::Move);
    }
}

void Playthrough::Release()
{
    PostPointer(Phase::Up);
}

void Playthrough::PostPointer(Phase phase)
{
    // The finger is kept in canvas units and converted only here, so after a resize the same place
    // maps to the new pixels.
    machine->window->Post(platform::PointerEvent{phase, platform::kMousePointer, Screen::ToPixels() * finger});
    // One frame for each event, so down and up are not handled in the same frame.
    Step();
}

void Playthrough::Type(std::string text)
{
    machine->window->Post(platform::TextEvent{std::move(text)});
    Step();
}

void Playthrough::PressKey(platform::Key key)
{
    machine->window->Post(platform::KeyEvent{key});
    Step(2);
}

void Playthrough::Back()
{
    if (options.isLeisurely)
        Wait(kLookSeconds);
    PressKey(platform::Key::Escape);
}

void Playthrough::Resize(platform::PixelSize size)
{
    // Kept in the options too, so the next launch opens at this size.
    options.size = size;
    machine->window->Resize(size);
    Step(2);
}

void Playthrough::Shot(std::filesystem::path png)
{
    if (!png.has_parent_path())
        png = options.shotFolder / png;
    // Without drawing, or with no folder from either side, the shot is passed over and does not
    // fail the run.
    if (!options.canDraw || !png.has_parent_path())
        return;
    std::filesystem::create_directories(png.parent_path());
    engine->Draw();
    if (!machine->renderer->SavePng(png))
        throw PlaytestFailure("cannot write " + png.string());
}

std::string Playthrough::Save()
{
    // Saving comes first, so the text read back is the state of this moment.
    LocalSaveGame::SaveAll(true);
    return machine->preferences->Protected().GetString(kSaveKey);
}

void Playthrough::LoadSave(const std::string& text)
{
    // Written while the game is down, so the closing game cannot save over it. The store is
    // flushed and gone before Launch opens the folder again.
    Relaunch(0, [&] {
        platform::Preferences store(options.dataDir / "preferences");
        store.Protected().SetString(kSaveKey, text);
        store.Flush();
    });
}

} // namespace ct
