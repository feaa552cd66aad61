#pragma once

#include "engine/scene/component.h"

namespace ct {

/// Drops a new piece of furniture, or a new member of staff, into place.
class EffectPlacement : public Component {
public:
    /// The creator sets these two before the component starts.
    bool EffectDust = false;
    bool ActivePlacement = true;

private:
    void OnStart() override;
    void Drop();
    void RaiseDust();

    float dropHeight = 1;
    float dropTime = 0.3f;
    float bounceScale = 1.05f;
    float delayBeforeDrop = 0.3f;
    FIELDS(EffectDust, ActivePlacement, dropHeight, dropTime, bounceScale, delayBeforeDrop)

    Vec2 defaultPosition;
    Vec2 defaultScale;
};

/// For a clip's last event.
class HideOnAnimationEnd : public Component {
public:
    void Hide() { SetActive(false); }
    HANDLERS(Hide)
};

/// Marks a node that only helps in laying a scene out.
class DeactiveWhenRun : public Component {
private:
    void OnStart() override { GetNode()->Destroy(); }
};

} // namespace ct
