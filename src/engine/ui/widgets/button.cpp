/*
 * Turns presses into clicks and shows them through the look that the painter asks for: a pressed
 * picture with lowered children, or else a slight shrinking and a rebound timed from the release.
 */
#include "engine/ui/widgets/button.h"

#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "engine/ui/widgets/image.h"

#include <numbers>

namespace ct {

REGISTER_COMPONENT(Button, Component)
REGISTER_TAG("tap", Box, Image, Button)

namespace {

constexpr float kLeastTouchSize = 88;
constexpr float kPressedDrop = 7;
constexpr float kPressedScale = 0.94f;
constexpr float kRebound = 0.04f;
constexpr double kReboundSeconds = 0.16;

} // namespace

void Button::Click()
{
    if (Interactable && IsActiveAndEnabled())
        OnClick.Invoke();
}

bool Button::Catches(const Rect& box, Vec2 point) const
{
    // A box of 40 x 120 catches taps in 88 x 120 around the same centre.
    const Rect least = Rect::FromSize(box.Center(), {}).Grown(kLeastTouchSize / 2);
    return box.Union(least).Contains(point);
}

void Button::SetPressed(bool pressed)
{
    // Only a real release starts the rebound; disabling a button that was not pressed leaves the
    // time alone.
    if (std::exchange(isPressed, pressed && Feedback) && !pressed)
        releasedAt = Time::UnscaledNow();
    const Ref<Image> image = Get<Image>();
    hasPressedPicture = image && image->ShowPressed(isPressed);
}

void Button::Restyle(Look& look)
{
    look.grey |= Feedback && !Interactable;
    float scale = 1;
    if (hasPressedPicture)
        look.childShift.y -= kPressedDrop;
    else if (isPressed)
        scale = kPressedScale;
    else if (const double progress = (Time::UnscaledNow() - releasedAt) / kReboundSeconds; progress < 1)
        scale += kRebound * static_cast<float>(std::sin(progress * std::numbers::pi));
    // Moving the origin by centre * (1 - scale) keeps the centre in place while the box scales.
    if (scale != 1)
        look.world = look.world * Affine::From(Get<Box>()->LocalRect().Center() * (1 - scale), 0, {scale, scale});
}

} // namespace ct
