#pragma once

#include "engine/scene/handlers.h"
#include "engine/ui/input/pointer.h"
#include "engine/ui/layout/box.h"

namespace ct {

/// A value in a range, shown by a bar that fills; interactable, the player can drag it.
class Slider : public Component, public PressTarget, public DragTarget {
public:
    Handlers OnChange; ///< Gets the new value, whether the player or code has set it.
    bool Interactable = false;

    float Value() const { return value; }
    /// From 0 to 1.
    float Fraction() const { return max > min ? (value - min) / (max - min) : 0; }
    float Min() const { return min; }
    float Max() const { return max; }

    /// Kept inside the range; what is not a number counts as its lower end.
    void SetValue(float newValue);
    void SetValueSilently(float newValue);
    void SetRange(float newMin, float newMax);

    bool Catches(const Rect& box, Vec2 point) const override;
    void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
    bool TakesDrag(const Pointer&) override { return Interactable; }
    void OnDrag(const Pointer& pointer) override;

private:
    void OnCreated() override { SetValueSilently(value); }

    float value = 0;
    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
    bool vertical = false; ///< Fills from the top.
    OptionalRef<Box> filled;
    OptionalRef<Box> handle;
    FIELDS(OnChange, Interactable, value, min, max, wholeNumbers, vertical, filled, handle)
};

} // namespace ct
