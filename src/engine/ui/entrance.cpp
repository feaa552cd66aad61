/*
 * Plays a node's entrance by changing its look: OnEnabled notes the time, and each Restyle works
 * out the progress from it.
 */
#include "engine/ui/entrance.h"

#include "engine/motion/ease.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"

namespace ct {

REGISTER_COMPONENT(Entrance, Component)

constexpr float kPopFrom = 0.8f;
constexpr float kRiseFrom = -120;

void Entrance::OnEnabled()
{
    shownAt = Time::UnscaledNow();
}

void Entrance::Restyle(Look& look)
{
    const float elapsed = std::max(static_cast<float>(Time::UnscaledNow() - shownAt) - EnterDelay, 0.0f);
    // An EnterSeconds of zero also ends here, before the division.
    if (elapsed >= EnterSeconds)
        return;
    const float progress = elapsed / EnterSeconds;
    // Pop and Rise are opaque after a third of the time: progress 0.2 gives 0.6.
    look.tint.a *= Enter == Kind::Fade ? progress : std::min(progress * 3, 1.0f);
    if (Enter == Kind::Pop)
        look.world
            = look.world * Affine::From({}, 0, Vec2{1, 1} * Lerp(kPopFrom, 1.0f, Eased(Ease::OutBack, progress)));
    else if (Enter == Kind::Rise)
        look.world = look.world * Affine{.origin = {0, kRiseFrom * (1 - Eased(Ease::OutCubic, progress))}};
}

} // namespace ct
