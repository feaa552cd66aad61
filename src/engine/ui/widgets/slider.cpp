/*
 * Keeps a value within its range and sets the bar and the handle to match. Presses, drags and code
 * end in SetValueSilently; SetValue adds the event, and only when the value has changed.
 */
#include "engine/ui/widgets/slider.h"

#include "engine/templates/component_type.h"

namespace ct {

REGISTER_COMPONENT(Slider, Component)

constexpr float kReach = 28; // a thin bar is hard to hit

void Slider::SetValue(float newValue)
{
    const float former = value;
    SetValueSilently(newValue);
    if (value != former)
        OnChange.Invoke(fmt::format("{}", value));
}

void Slider::SetValueSilently(float newValue)
{
    if (wholeNumbers)
        newValue = std::round(newValue);
    // The test is false for NaN, which thus ends as min, and so does any number when max is below
    // min.
    value = newValue > min ? std::min(newValue, std::max(min, max)) : min;
    const float fraction = Fraction();
    if (filled) {
        filled->SetActive(fraction > 0);
        filled->SetAnchor(vertical ? Anchor{{0, 1 - fraction}, {1, 1}} : Anchor{{0, 0}, {fraction, 1}});
    }
    if (handle)
        handle->SetAnchor(Anchor{vertical ? Vec2{0.5f, 1 - fraction} : Vec2{fraction, 0.5f}});
}

void Slider::SetRange(float newMin, float newMax)
{
    min = newMin;
    max = newMax;
    SetValue(value);
}

bool Slider::Catches(const Rect& box, Vec2 point) const
{
    return Interactable && box.Grown(kReach).Contains(point);
}

void Slider::OnDrag(const Pointer& pointer)
{
    if (!Interactable)
        return;
    const Ref<Box> box = Get<Box>();
    const Rect track = (handle ? handle->Margin() : Edges{}).Inside(box->LocalRect());
    const Vec2 along = box->FromScreen(pointer.Position) - track.min;
    // y grows upwards while the bar fills from the top: a quarter of the way up gives 0.75.
    // SetValue clamps a pointer beyond the track.
    SetValue(Lerp(min, max, vertical ? 1 - along.y / track.Height() : along.x / track.Width()));
}

} // namespace ct
