#pragma once

#include "engine/scene/component.h"

namespace ct {

class Group;

/// Fades its node and all below it, in real time.
class FadingController : public Component {
public:
    float Duration = 0.3f;
    bool AutoFadeIn = true; ///< Whenever it is enabled.
    bool BlockRaycasts = true; ///< Whether taps pass through during a fade.
    FIELDS(Duration, AutoFadeIn, BlockRaycasts)

    void Initialise(bool isOverride = false);

    /// While the node is hidden these do nothing, and the callback does not run.
    void FadeIn() { FadeIn(Duration); }
    void FadeIn(float length) { StartFade(true, length); }
    void FadeOut(std::function<void()> callback);
    void FadeOut(float duration) { StartFade(false, duration); }

private:
    void OnCreated() override { Initialise(); }
    void OnEnabled() override;
    void StartFade(bool isIn, float seconds);
    Routine Fade(bool isIn, float seconds);

    Ref<Group> elements;
    std::function<void()> fadeOutCallback;
    bool owesInput = false; // outlasts a fade that is cut short, so that the next one gives the input back
};

} // namespace ct
