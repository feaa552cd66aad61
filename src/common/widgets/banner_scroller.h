#pragma once

#include "engine/base/run_static.h"
#include "engine/reflect/enum.h"
#include "engine/scene/component.h"
#include "engine/ui/input/pointer.h"

namespace ct {

ENUM(ScrollType, UP, DOWN, LEFT, RIGHT);

/// Slides its node so that its shown children, the banners, take turns, there and back again.
class BannerScroller : public Component, public DragTarget {
public:
    /// The camera keeps still meanwhile.
    static inline RunStatic<bool> OnDragBanner;

    ScrollType Type = ScrollType::UP;
    int32_t BannerSize = 0;
    int32_t BannerSpacing = 0;
    float ScrollInterval = 4;
    FIELDS(Type, BannerSize, BannerSpacing, ScrollInterval)

    /// On to the next banner. `skipScrolling` first ends a slide under way.
    void ScrollBanner(bool skipScrolling = false);

    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer&) override { EndDrag(); }

private:
    static constexpr float scrollSpeed = 600;

    void OnUpdate() override;
    void OnDisabled() override { EndDrag(); }
    void EndDrag();
    Vec2 PlaceOf(int32_t index) const;

    int32_t currentIndex = 0;
    int32_t offSetIndex = 1;
    float timer = 0; // since the last slide began
    bool isScrolling = false;
    float scrollTime = 0; // into the slide, which moves on in the frame that starts it
    Vec2 startPosition;
    Vec2 targetPosition;
    bool isDragged = false;
    bool dragScrolled = false;
};

class Box;

/// Grows a banner by as much as the safe area has shrunk.
class AutoScaleBanner : public Component {
public:
    OptionalRef<Box> SafeArea;
    FIELDS(SafeArea)

    void TriggerChange();

private:
    void OnStart() override;
    void OnLateUpdate() override { TriggerChange(); }

    float originalHeight = 0;
    float originalSafeAreaHeight = 0;
};

} // namespace ct
