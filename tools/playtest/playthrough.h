#pragma once

#include "engine/engine.h"
#include "engine/scene/node.h"
#include "platform/platform.h"

#include <functional>

namespace ct {

/// Something that a playthrough was asked to do or to find did not come about.
struct PlaytestFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct PlaythroughOptions {
    std::filesystem::path dataDir; ///< Empty for a temporary folder that goes with the playthrough.
    uint64_t seed = 1;
    platform::PixelSize size{540, 960};
    std::string language = "EN";
    std::string firstScene; ///< In place of the game, for trying out the engine.
    bool canDraw = false; ///< Needed for shots. Frames are drawn only for them, either way.
    std::filesystem::path shotFolder; ///< For shots that name no folder; without one they are not taken.
    bool isLeisurely = false; ///< Takes a look at each screen before tapping on.
    platform::SimulatedClock clock;
    /// Runs on the new platform before each launch, to change settings or steer the stand-ins.
    std::function<void(platform::Platform&)> prepare;
};

/// The real game on a simulated machine, and a player who has nothing but a finger, the keys and time.
/// A control is named by a path of node names, "PopupStore/BtnClose"; "Card[2]" is the third that shows.
class Playthrough {
public:
    static constexpr double kFrameSeconds = 1.0 / 30;
    /// How long a player waits for something that should be there.
    static constexpr double kPatience = 10;

    /// Launches at once.
    explicit Playthrough(PlaythroughOptions options = {});
    ~Playthrough();

    platform::Platform& Machine() { return *machine; }
    Engine& GameEngine() { return *engine; }
    double PlayedSeconds() const { return playedSeconds; }

    /// Runs now and before each further launch, after the options' own `prepare`.
    void AlsoPrepare(std::function<void(platform::Platform&)> step);

    /// Called after every frame.
    std::function<void()> onFrame;

    void Step(int frames = 1);
    void Wait(double seconds);
    /// Waits in the long frames of a slow phone, which take less time to simulate.
    void Idle(double seconds);
    /// False if it did not come true in time.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = kPatience);
    /// Until the splash has given way to the restaurant.
    void WaitForRestaurant();

    /// Minimises the window for that long.
    void Away(double seconds);
    /// Closes the window, or kills the game, and launches it again. `between` runs while it is down.
    void Relaunch(double secondsAway = 0, const std::function<void()>& between = {});
    void KillAndRelaunch(double secondsAway = 0);
    /// The machine's clock, also while the game is down.
    platform::SimulatedClock& Clock() { return machine ? *machine->simulatedClock : options.clock; }

    /// These wait for the control, and fail if a finger cannot reach it.
    void Tap(std::string_view control);
    void Drag(std::string_view from, std::string_view to);
    void DragBy(std::string_view control, Vec2 canvasOffset);
    void ScrollTo(std::string_view control);
    /// False, at once, if a finger cannot reach it now.
    bool TryTap(Node* control);

    /// Places are in canvas units, y up.
    void TapAt(Vec2 place);
    void DragBetween(Vec2 from, Vec2 to);
    void Press(Vec2 place);
    void MoveTo(Vec2 place);
    void Release();
    void Type(std::string text);
    void PressKey(platform::Key key);
    void Back();

    void Resize(platform::PixelSize size);
    void Shot(std::filesystem::path png);
    /// The saved document as it would be written now.
    std::string Save();
    /// Stores that text, unchecked, as the saved document and launches again.
    void LoadSave(const std::string& text);

    /// Where a finger can reach the control, once it has come to rest there.
    Vec2 Reach(std::string_view control);

private:
    void Launch();
    void PlayFrame(double seconds);
    void Stop(double secondsAway);
    void PostPointer(platform::PointerEvent::Phase phase);

    PlaythroughOptions options;
    bool ownsDataDir = false;
    int launches = 0;
    double playedSeconds = 0;
    Vec2 finger;
    std::unique_ptr<platform::Platform> machine;
    std::unique_ptr<Engine> engine;
};

} // namespace ct
