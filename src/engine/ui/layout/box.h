#pragma once

#include "engine/render/edges.h"
#include "engine/scene/component.h"
#include "engine/ui/layout/anchor.h"

#include <limits>
#include <optional>

namespace ct {

/// A component that gives its box a natural size, inside the padding.
class BoxContent {
public:
    virtual float MeasureWidth() = 0;
    virtual float MeasureHeight(float width) = 0;

protected:
    ~BoxContent() = default;
};

/// The rectangle of a node. With an anchor it is pinned to its parent's rectangle; without one it is *in the flow*,
/// and its parent places it and fits around it. Nothing is worked out until something asks, and every answer is
/// up to date.
class Box : public Component, public Placer {
public:
    static constexpr float kAuto = -1;

    float Grow = 0; ///< Its share of the spare room in a row or column.
    bool Clip = false; ///< Hides, also from taps, what sticks out.
    bool Blocks = false; ///< Stops taps from reaching what lies below.

    static Box* Of(const Node& node) { return static_cast<Box*>(node.PlacedBy()); }

    Vec2 Size() { return LocalRect().Size(); }
    /// Around its node's origin, which is the pivot.
    Rect LocalRect();
    Rect ContentRect() { return padding.Inside(LocalRect()); }
    /// In screen points, also for a box that stands in the world.
    Rect ScreenRect();
    /// A screen point in the units of LocalRect.
    Vec2 FromScreen(Vec2 point);

    /// kAuto fits the content.
    void SetSize(Vec2 newSize) { Change(size, newSize); }
    void SetWidth(float newWidth) { Change(width, newWidth); }
    void SetHeight(float newHeight) { Change(height, newHeight); }
    void SetAnchor(std::optional<Anchor> newAnchor);
    void SetPivot(Vec2 newPivot) { Change(pivot, std::optional(Anchor{newPivot})); }
    void SetMargin(Edges newMargin) { Change(margin, newMargin); }
    void SetPadding(Edges newPadding) { Change(padding, newPadding); }
    /// Moves and sizes it to cover that part of the screen.
    void SetScreenRect(const Rect& screenRect);

    Vec2 GivenSize() const { return size; }
    Vec2 MinSize() const { return {minWidth, minHeight}; }
    const Edges& Margin() const { return margin; }
    const Edges& Padding() const { return padding; }
    bool IsAnchored() const { return anchor.has_value(); }

    /// What it would take if it had all the room it wants.
    float PreferredWidth();
    float PreferredHeight(float atWidth);

    // For layouts. A slot is the room that a box gets, margins included.
    std::vector<Box*> FlowChildren() const;
    Align AlignOr(Align parents) const { return alignSelf.value_or(parents); }
    float SlotWidth() { return PreferredWidth() + margin.Total().x; }
    float SlotHeight(float slotWidth, Align across);
    void PlaceIn(const Rect& slot, Align across, Align down);

    /// Its content has changed size.
    void Invalidate();
    /// Its children have to move, though nothing has changed size.
    void Rearrange();
    /// The window or the language has changed.
    static void InvalidateAll();
    /// How many boxes have been placed so far, for checking that a still frame places none.
    static int64_t PlacedCount();

    void Settle() final;

private:
    static constexpr float kNoLimit = std::numeric_limits<float>::infinity();

    void OnEnabled() override { Invalidate(); }
    void OnDisabled() override { Invalidate(); }
    void OnChildrenChanged() override { Invalidate(); }
    void OnParentChanged() override { Invalidate(); }

    template <class T>
    void Change(T& setting, const T& value)
    {
        if (std::exchange(setting, value) != value)
            Invalidate();
    }

    Box* ParentBox() const;
    Affine ToScreen() const;
    void DropStaleAnswers();
    float WidthIn(float room, bool stretch);
    float HeightIn(float room, bool stretch, float atWidth);
    void ArrangeFlow();
    void PinTo(Rect area, const Anchor& pin);
    void Place(const Rect& inParent);

    std::optional<Anchor> anchor;
    std::optional<Anchor> pivot;
    std::optional<Align> alignSelf;
    Vec2 size{kAuto, kAuto};
    float& width = size.x;
    float& height = size.y;
    float minWidth = 0;
    float minHeight = 0;
    float maxWidth = kNoLimit;
    float maxHeight = kNoLimit;
    Edges margin;
    Edges padding;
    bool safe = false;
    FIELDS(anchor, pivot, alignSelf, size, width, height, minWidth, minHeight, maxWidth, maxHeight, margin, padding,
        safe, Grow, Clip, Blocks)

    Rect rect;
    std::optional<float> preferredWidth;
    std::optional<Vec2> heightAtWidth;
    bool isFlowArranged = false;
    int64_t settledAt = -1;
    int64_t answersFrom = -1;
};

} // namespace ct
