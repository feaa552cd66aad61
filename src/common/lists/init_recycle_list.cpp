/*
 * Finds the recycling list beside a component and moves it to a chosen item. List connects the
 * cell signal together with the first lookup, so the handler is connected once. GlideTo stops the
 * routine of an earlier call first, since an old nudge would go on writing the offset.
 */
#include "common/lists/init_recycle_list.h"

#include "engine/scene/handlers.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"

namespace ct {

REGISTER_COMPONENT(InitRecycleList, Component)

constexpr float kGlideSeconds = 0.3f;
constexpr float kNudgeSeconds = 0.1f;

RecyclingList& RecycleListSource::List()
{
    // Found on first use, since a list may be filled while it is still hidden.
    if (!list) {
        list = Get<RecyclingList>();
        list->CellReturned.Connect(this, [](Node& cell) { SendMessage(cell, "ScrollCellReturn"); });
    }
    return *list;
}

void InitRecycleList::GlideTo(int32_t index, float offsetX, float offsetY)
{
    StopAllRoutines();
    if (index <= 0 || List().Count() == 0)
        return;
    // Jumps close to the target, so that the timed scroll covers a short way: index 10 starts from
    // 7, index 2 from 0.
    List().ScrollToItem(std::max(index - IndexOffsetScroll, 0));
    List().ScrollToItem(index, kGlideSeconds);
    if (offsetX > 0)
        StartRoutine(NudgeWhenStill({offsetX, 0}));
    else if (offsetY > 0)
        StartRoutine(NudgeWhenStill({0, -offsetY}));
}

Routine InitRecycleList::NudgeWhenStill(Vec2 by)
{
    co_await Seconds(kGlideSeconds);
    // The scroll may outlast the wait, and the start must be read at rest.
    while (List().IsMoving())
        co_await NextFrame();
    const Vec2 start = List().Offset();
    for (float elapsed = 0; elapsed < kNudgeSeconds; elapsed += Time::Delta()) {
        List().SetOffset(start + by * (elapsed / kNudgeSeconds));
        co_await NextFrame();
    }
    // The loop stops short of the full way, so the exact end is set here.
    List().SetOffset(start + by);
}

} // namespace ct
