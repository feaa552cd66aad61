#pragma once

#include "engine/scene/node.h"
#include "platform/window.h"

namespace ct {

/// A finger, or the mouse with its button down. Places are screen points.
struct Pointer {
    int Id = 0;
    Vec2 Position;
    Vec2 Delta; ///< In a notification, since the last one; among Input::Touches, since the last frame.
    Vec2 Start;
    bool Began = false; ///< In this frame.
    bool Ended = false;
    bool IsDragging = false; ///< It has gone too far to be a tap.
    bool IsOnCanvas = false; ///< It came down on something of a view, so the camera should leave it alone.
    Ref<Node> Dragged; ///< The node that took its drag.
};

// A component beside a Box gets input by deriving from these as well. What hits a node goes to the nearest one at
// or above it that has such a component.

class PointerTarget {
public:
    /// Whether a pointer at this point of its box stops here.
    virtual bool Catches(const Rect& box, Vec2 point) const { return box.Contains(point); }

protected:
    ~PointerTarget() = default;
};

class PressTarget : public virtual PointerTarget {
public:
    virtual void OnPointerDown(const Pointer&) { }
    /// The press is over: let go, or turned into a drag.
    virtual void OnPointerUp(const Pointer&) { }
    /// Let go where it was pressed, with no drag between.
    virtual void OnTap(const Pointer&) { }
};

class DragTarget : public virtual PointerTarget {
public:
    /// If not, the drag is offered further up.
    virtual bool TakesDrag(const Pointer&) { return true; }
    virtual void OnBeginDrag(const Pointer&) { }
    virtual void OnDrag(const Pointer&) = 0;
    virtual void OnEndDrag(const Pointer&) { }
    /// A pointer came down inside. True if that stopped a movement; the press is then no tap.
    virtual bool StopMoving() { return false; }
    /// True if it was used.
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }
};

class DropTarget : public virtual PointerTarget {
public:
    /// `Dragged` was let go over it. Comes before that node's OnEndDrag.
    virtual void OnDrop(const Pointer&) = 0;
};

/// Gets the keyboard after Input::Focus.
class KeyTarget {
public:
    virtual void OnText(std::string_view text) = 0;
    virtual void OnKey(platform::Key key) = 0;
    virtual void OnFocusLost() = 0;

protected:
    ~KeyTarget() = default;
};

} // namespace ct
