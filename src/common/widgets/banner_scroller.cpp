/*
 * Moves a strip of banners by one place per interval, turning round at either end, and keeps a
 * banner's height in step with the safe area. OnUpdate starts a slide through ScrollBanner and
 * then eases the node from its start to its target. A drag can start a slide early, once per drag.
 */
#include "common/widgets/banner_scroller.h"

#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "engine/ui/layout/box.h"

namespace ct {

REGISTER_COMPONENT(BannerScroller, Component)
REGISTER_COMPONENT(AutoScaleBanner, Component)

void BannerScroller::OnUpdate()
{
    timer += Time::Delta();
    if (timer >= ScrollInterval && !isScrolling)
        ScrollBanner();
    if (!isScrolling)
        return;
    scrollTime += Time::Delta();
    // At 600 units a second, 300 units take half a second. For a zero distance the slide ends at
    // once and t is 1, so nothing is divided by zero.
    const float duration = Distance(startPosition, targetPosition) / scrollSpeed;
    isScrolling = scrollTime < duration;
    const float t = isScrolling ? scrollTime / duration : 1;
    GetNode()->Position = Lerp(startPosition, targetPosition, t * t * (3 - 2 * t));
}

void BannerScroller::ScrollBanner(bool skipScrolling)
{
    if (skipScrolling)
        isScrolling = false;
    const auto last = static_cast<int32_t>(std::ranges::count_if(GetNode()->Children(), &Node::IsActiveSelf)) - 1;
    // Banners may have been hidden since the last slide, so the index is brought back into range.
    currentIndex = std::max(std::min(currentIndex, last), 0);
    if (last < 1) {
        isScrolling = false;
        GetNode()->Position = {};
        return;
    }
    if (currentIndex == 0 || currentIndex == last)
        offSetIndex = currentIndex == 0 ? 1 : -1;
    currentIndex += offSetIndex;
    startPosition = GetNode()->Position;
    targetPosition = PlaceOf(currentIndex);
    timer = 0;
    scrollTime = 0;
    isScrolling = true;
}

Vec2 BannerScroller::PlaceOf(int32_t index) const
{
    const bool isForward = Type == ScrollType::UP || Type == ScrollType::RIGHT;
    // With size 300 and spacing 20, index 2 lies at 640 for UP and at -640 for DOWN.
    const auto offset = static_cast<float>((BannerSize + BannerSpacing) * (isForward ? index : -index));
    const Vec2 now = GetNode()->Position;
    return Type == ScrollType::UP || Type == ScrollType::DOWN ? Vec2{now.x, offset} : Vec2{offset, now.y};
}

void BannerScroller::OnDrag(const Pointer& pointer)
{
    *OnDragBanner = isDragged = true;
    if (dragScrolled || std::abs(pointer.Delta.y) <= std::abs(pointer.Delta.x))
        return;
    dragScrolled = true;
    ScrollBanner(true);
}

void BannerScroller::EndDrag()
{
    dragScrolled = false;
    // The flag is shared, so only a scroller that was being dragged clears it.
    if (std::exchange(isDragged, false))
        *OnDragBanner = false;
}

void AutoScaleBanner::OnStart()
{
    originalHeight = Get<Box>()->Size().y;
    originalSafeAreaHeight = SafeArea ? SafeArea->Size().y : 0;
}

void AutoScaleBanner::TriggerChange()
{
    if (SafeArea)
        Get<Box>()->SetHeight(std::max(originalHeight + originalSafeAreaHeight - SafeArea->Size().y, 0.0f));
}

} // namespace ct
