#pragma once

#include "engine/reflect/enum.h"
#include "engine/render/graphic.h"
#include "engine/render/sprite.h"
#include "engine/ui/input/pointer.h"
#include "engine/ui/layout/layout.h"

#include <functional>

namespace ct {

ENUM(ScrollDirection, Vertical, Horizontal, Both);

/// A column, or a row, that scrolls inside its box. A drag across its direction goes to a scroll view around it.
class ScrollView : public Stack, public DragTarget {
public:
    /// How far the content has moved from its start: x to the right, y downwards.
    Vec2 Offset() const { return offset; }
    Vec2 MaxOffset();
    void SetOffset(Vec2 newOffset);
    /// Along its direction: 0 at the start (the top or the left), 1 at the end.
    float Progress();
    void SetProgress(float progress) { SetOffset(MaxOffset() * progress); }

    /// No seconds is a jump.
    void ScrollTo(Vec2 target, float seconds = 0);
    /// Until something inside it stands at the start, the middle or the end of the view.
    void ScrollTo(const Node& inside, float seconds = 0, Align where = Align::Start);
    bool IsMoving() const { return isDragged || glide || velocity != Vec2{}; }

    bool IsHorizontal() const override { return direction == ScrollDirection::Horizontal; }
    float MeasureHeight(float width) override;
    void Arrange(const Rect& area) override;

    bool TakesDrag(const Pointer& pointer) override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    bool StopMoving() override;
    bool OnWheel(Vec2 notches) override;

protected:
    void OnCreated() override { OwnBox().Clip = true; }
    void OnUpdate() override;
    void OnDisabled() override;

    /// At least `view`.
    virtual Vec2 ContentSize(Vec2 view);
    virtual void OnScrolled() { }

    /// The goal is asked for again on the way, since sizes may change.
    void GlideTo(std::function<Vec2()> goal, float seconds);
    /// Keeps what is in view in place when something before it has changed size.
    void Shift(Vec2 by);
    float Along(Vec2 v) const { return IsHorizontal() ? v.x : v.y; }

private:
    struct Glide {
        std::function<Vec2()> goal;
        Vec2 from;
        float seconds = 0;
        float elapsed = 0;
    };

    Vec2 Clamped(Vec2 wanted);
    void Move(Vec2 to);
    void StepGlide(float seconds);
    void Coast(float seconds);

    ScrollDirection direction = ScrollDirection::Vertical;
    FIELDS(direction)

    Vec2 offset;
    Vec2 velocity;
    Vec2 draggedThisFrame;
    bool isDragged = false;
    std::optional<Glide> glide;
};

/// Shows, along the edge of the scroll view on its node, which part is in view.
class ScrollBar : public Graphic {
public:
    void Draw(DrawList& list, const Affine& world, Color tint) override;

private:
    Sprite thumb;
    Sprite track;
    FIELDS(thumb, track)
};

} // namespace ct
