/*
 * Opens the desktop window and turns SDL's events into the program's own. Polling and waiting both
 * translate SDL events into one queue, which `Post` also feeds, and events leave it in order of
 * arrival. Pointer positions are converted to pixels on the way, whether they come from the mouse
 * in points or from a finger as a fraction of the window. Opening sets the hints first, then
 * creates the window hidden, sizes it, attaches the renderer and shows it last.
 */
#include "platform/desktop/desktop.h"
#include "platform/desktop/owned.h"
#include "platform/desktop/sdl_renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <csignal>
#include <deque>
#include <map>

namespace ct::platform {
namespace {

using Phase = PointerEvent::Phase;

constexpr PixelSize kSmallestWindow{180, 180};
constexpr int kWaitMilliseconds = 250;

// Gives nothing for keys without a meaning here. Escape and the back key ignore auto-repeat, so
// holding one acts once, while the other keys do repeat. V counts only with Ctrl, as paste.
std::optional<Key> KeyOf(const SDL_KeyboardEvent& event)
{
    switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return event.repeat ? std::nullopt : std::optional(Key::Escape);
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_v: return event.keysym.mod & KMOD_CTRL ? std::optional(Key::Paste) : std::nullopt;
    default: return {};
    }
}

class SdlWindow final : public Window {
public:
    explicit SdlWindow(std::shared_ptr<SDL_Window> window)
        : window(std::move(window))
    {
    }

    PixelSize Size() const override
    {
        PixelSize size;
        SDL_GetWindowSizeInPixels(window.get(), &size.width, &size.height);
        return size;
    }

    void Resize(PixelSize size) override { SDL_SetWindowSize(window.get(), size.width, size.height); }

    void SetIcon(const std::filesystem::path& png) override
    {
        if (const Owned<SDL_Surface, SDL_FreeSurface> icon{IMG_Load(png.c_str())})
            SDL_SetWindowIcon(window.get(), icon.get());
    }

    void SetTextInput(bool on) override { on ? SDL_StartTextInput() : SDL_StopTextInput(); }

    std::optional<WindowEvent> PollEvent() override
    {
        // One SDL event may translate to nothing, so this goes on until something is queued or SDL
        // has no more. Events already queued are handed out before SDL is asked.
        for (SDL_Event event; queue.empty() && SDL_PollEvent(&event);)
            Translate(event);
        if (queue.empty())
            return {};
        WindowEvent event = std::move(queue.front());
        queue.pop_front();
        return event;
    }

    // Returns once the queue holds an event but does not remove it; `PollEvent` does that.
    void WaitForEvent() override
    {
        // In slices, because a signal does not wake every video driver.
        for (SDL_Event event; queue.empty();) {
            if (SDL_WaitEventTimeout(&event, kWaitMilliseconds))
                Translate(event);
        }
    }

    void Post(WindowEvent event) override { queue.push_back(std::move(event)); }

private:
    void Translate(const SDL_Event& event)
    {
        switch (event.type) {
        case SDL_QUIT: return Post(CloseEvent{});
        case SDL_WINDOWEVENT: return Translate(event.window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other mouse buttons are dropped.
            if (event.button.button == SDL_BUTTON_LEFT)
                PostMouse(event.button.state == SDL_PRESSED ? Phase::Down : Phase::Up, event.button.x, event.button.y);
            return;
        case SDL_MOUSEMOTION: return PostMouse(Phase::Move, event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL:
            return Post(WheelEvent{
                ToPixels(event.wheel.mouseX, event.wheel.mouseY), {event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_FINGERDOWN: return PostFinger(Phase::Down, event.tfinger);
        case SDL_FINGERMOTION: return PostFinger(Phase::Move, event.tfinger);
        case SDL_FINGERUP: return PostFinger(Phase::Up, event.tfinger);
        case SDL_TEXTINPUT: return Post(TextEvent{event.text.text});
        case SDL_KEYDOWN:
            if (const auto key = KeyOf(event.key))
                Post(KeyEvent{*key});
            return;
        }
    }

    void Translate(const SDL_WindowEvent& event)
    {
        switch (event.event) {
        // Asks for the size again because the event carries points, not pixels.
        case SDL_WINDOWEVENT_SIZE_CHANGED: return Post(ResizeEvent{Size()});
        case SDL_WINDOWEVENT_MINIMIZED:
            // The flag makes the two events alternate: a repeated minimize is dropped, and
            // maximizing counts as a restore only if the window was minimized.
            if (!std::exchange(isMinimized, true))
                Post(MinimizeEvent{});
            return;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (std::exchange(isMinimized, false))
                Post(RestoreEvent{});
            return;
        }
    }

    void PostMouse(Phase phase, int x, int y) { Post(PointerEvent{phase, kMousePointer, ToPixels(x, y)}); }

    void PostFinger(Phase phase, const SDL_TouchFingerEvent& event)
    {
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
            return; // a touchpad, which also moves the mouse
        // Gives each touch a small number of its own, counted up from the mouse's. Numbers are not
        // reused: a finger that lifts and lands again after two others have come gets
        // `kMousePointer + 3`.
        const auto [finger, isNew] = fingers.try_emplace(event.fingerId, lastFinger + 1);
        // Adds one only if the finger was new.
        lastFinger += isNew;
        // SDL reports fingers as fractions, so 0.5 across a window 800 pixels wide is 400.
        Post(PointerEvent{phase, finger->second, Vec2{event.x, event.y} * Extent()});
        // Erased only after posting, which still needs the number.
        if (phase == Phase::Up)
            fingers.erase(finger);
    }

    Vec2 Extent() const { return {static_cast<float>(Size().width), static_cast<float>(Size().height)}; }

    /// On a dense display the mouse counts in points, of which there are fewer than pixels.
    Vec2 ToPixels(int x, int y) const
    {
        int points = 0;
        SDL_GetWindowSize(window.get(), &points, nullptr);
        // With 800 points across 1600 pixels the factor is 2, so x = 100 becomes 200. The ratio of
        // the widths serves both axes.
        return Vec2{static_cast<float>(x), static_cast<float>(y)} * (Extent().x / static_cast<float>(points));
    }

    std::shared_ptr<SDL_Window> window;
    std::deque<WindowEvent> queue;
    std::map<SDL_FingerID, int> fingers;
    int lastFinger = kMousePointer;
    bool isMinimized = false;
};

/// Left to itself SDL falls back on a driver that shows nothing, and the game would run unseen.
const char* VisibleDrivers()
{
    // A variable that is set but empty counts as unset.
    const auto isSet = [](const char* name) { return SDL_getenv(name) && *SDL_getenv(name); };
    if (isSet("WAYLAND_DISPLAY"))
        return "wayland,x11";
    // `SDL_VIDEODRIVER` on its own is enough, because SDL prefers that variable to the hint
    // returned here.
    if (isSet("DISPLAY") || isSet("SDL_VIDEODRIVER"))
        return "x11";
    throw StartError("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

// Fits a 9:16 window into nine tenths of the usable height, or the full width if that is the
// tighter limit. On 1920 x 1080 the limits are 972 and 3413, giving 546 x 972. On 400 x 1000 they
// are 900 and 711, giving 399 x 711.
PixelSize PortraitSize()
{
    // These bounds stand if SDL cannot tell the real ones.
    SDL_Rect usable{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int height = std::min(usable.h * 9 / 10, usable.w * 16 / 9);
    return {height * 9 / 16, height};
}

} // namespace

Display OpenDesktopDisplay(const MachineOptions& options)
{
    // SDL turns both signals into a request to quit, but only where they were not inherited as ignored.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    // The hints come before the window is opened, as SDL picks its driver when video starts.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, VisibleDrivers());
    SDL_SetHint(SDL_HINT_APP_NAME, options.title.c_str());
    // Without this a touch would also arrive as mouse events and be posted twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that focuses the window also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    const auto window = OpenSdlWindow(options.title, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // `PortraitSize` asks for the display's bounds, so video must already be running.
    const PixelSize size = options.size.value_or(PortraitSize());
    SDL_SetWindowSize(window.get(), size.width, size.height);
    SDL_SetWindowMinimumSize(window.get(), kSmallestWindow.width, kSmallestWindow.height);
    // Centred again, since the first centring was for the placeholder size.
    SDL_SetWindowPosition(window.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    if (options.fullscreen)
        SDL_SetWindowFullscreen(window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);

    // Both share the window, so it lives until the last of them is gone.
    Display display{std::make_unique<SdlWindow>(window), MakeWindowRenderer(window)};
    // SDL may switch text input on by itself when video starts.
    display.window->SetTextInput(false);
    SDL_ShowWindow(window.get());
    return display;
}

} // namespace ct::platform
