#pragma once

#include "platform/bitmap.h"
#include "platform/geometry.h"

#include <string>
#include <variant>

namespace ct::platform {

/// The mouse, while its left button is what presses. Fingers count from 1.
constexpr int kMousePointer = 0;

/// Positions are in pixels from the window's top left, y down. The mouse also moves while it is not down.
struct PointerEvent {
    enum class Phase { Down, Move, Up };
    Phase phase = Phase::Down;
    int id = kMousePointer;
    Vec2 position;
};

struct WheelEvent {
    Vec2 position;
    Vec2 notches; ///< Positive y is away from the user.
};

enum class Key { Escape, Enter, Backspace, Delete, Left, Right, Home, End, Paste };

/// Editing keys repeat while held; Escape does not.
struct KeyEvent {
    Key key = Key::Escape;
};

struct TextEvent {
    std::string text;
};

struct ResizeEvent {
    PixelSize size;
};

struct MinimizeEvent { };
struct RestoreEvent { };
/// The window was closed, or the process was asked to end.
struct CloseEvent { };

using WindowEvent
    = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent, ResizeEvent, MinimizeEvent, RestoreEvent, CloseEvent>;

/// What the game is shown in and takes its input from: a window on the desktop, or one that only pretends.
class Window {
public:
    virtual ~Window() = default;

    virtual PixelSize Size() const = 0;
    /// A `ResizeEvent` follows.
    virtual void Resize(PixelSize size) = 0;
    /// The part that no notch or system bar covers.
    virtual PixelRect SafeArea() const { return {0, 0, Size().width, Size().height}; }
    virtual void SetIcon(const std::filesystem::path& png) = 0;
    /// `TextEvent`s arrive only while this is on.
    virtual void SetTextInput(bool on) = 0;

    /// The next event, or none when all have been taken.
    virtual std::optional<WindowEvent> PollEvent() = 0;
    /// Sleeps until there is an event to poll, for while the window is minimised.
    virtual void WaitForEvent() = 0;
    /// Queues an event as though the user had caused it.
    virtual void Post(WindowEvent event) = 0;
};

} // namespace ct::platform
