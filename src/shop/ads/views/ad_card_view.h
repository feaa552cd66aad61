#pragma once

#include "engine/ui/widgets/label.h"
#include "engine/ui/widgets/slider.h"
#include "framework/views/base_view.h"

namespace ct {

/// What shows in a video's place: a poster of our own with a countdown, which the player may cut short.
class AdCardView : public BaseView {
public:
    using Finish = std::function<void(bool watchedToEnd)>;

    static void Present(Finish finish);

private:
    void OnCreated() override;
    void OnUpdate() override;
    void OnDestroyed() override;
    void OnclickSkip() { CloseSelf(); }
    HANDLERS(OnclickSkip)

    std::vector<Ref<Node>> Posters;
    Ref<Label> TxtCountdown;
    Ref<Slider> Progress;
    float Duration = 5;
    FIELDS(Posters, TxtCountdown, Progress, Duration)

    Finish finish;
    float elapsed = 0;
};

} // namespace ct
