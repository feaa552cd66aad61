/*
 * Flies pictures from one point to another on quadratic Bezier curves, then destroys its own node.
 * Both entry points end in Launch, which draws one control point for each flying picture, and
 * OnUpdate places the pictures by the time passed since fromTime. An empty fromTime means that
 * nothing is in flight. centerPositionList shares its indices with the front of ResourceImageList.
 */
#include "common/resources/effect_collect_resource_controller.h"

#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "engine/ui/layout/box.h"
#include "engine/ui/screen.h"
#include "platform/platform.h"

namespace ct {

REGISTER_COMPONENT(EffectCollectResourceController, Component)

namespace {

/// Pictures that go up dip first, and the others are tossed.
Vec2 DipOrToss(Vec2 way)
{
    auto& random = platform::Current().random;
    const float distance = way.Length();
    // From two thirds of the distance up to all of it: 200 to 300 for a way of 300.
    const auto drawDepth = [&] { return random.Range(distance - distance / 3, distance); };
    if (way.y <= 0)
        return {0, drawDepth()};
    const int width = static_cast<int>(Screen::Size().x);
    const auto side = static_cast<float>(random.Range(width / 10, width / 6));
    return {way.x > 0 ? side : -side, -drawDepth()};
}

// Each axis gets a quarter to a half of the distance. x is always positive, while y follows the
// direction of the way.
Vec2 Sideways(Vec2 way)
{
    const auto draw = [&] { return platform::Current().random.Range(way.Length() / 4, way.Length() / 2); };
    return {draw(), way.y > 0 ? draw() : -draw()};
}

} // namespace

void EffectCollectResourceController::Pub_Initiation(
    Sprite sprite, Vec2 from, Vec2 to, int32_t quantity, bool nativeSize, std::function<void()> action)
{
    // Stored before Launch, whose first update already finishes the flight when TotalTime is 0.
    actionComplete = std::move(action);
    Launch(sprite, from, to, quantity, nativeSize, DipOrToss);
}

void EffectCollectResourceController::Pub_Initiation_Horizontal(
    Sprite sprite, Vec2 from, Vec2 to, int32_t quantity, bool nativeSize)
{
    Launch(sprite, from, to, quantity, nativeSize, Sideways);
}

void EffectCollectResourceController::Launch(
    Sprite sprite, Vec2 from, Vec2 to, int32_t quantity, bool nativeSize, Bend bend)
{
    fromPosition = from;
    toPosition = to;
    fromTime = Time::Now();
    centerPositionList.clear();
    for (const Ref<Image>& image : ResourceImageList) {
        // The size counts the pictures launched so far. A quantity beyond the number of pictures
        // flies them all, and 0 hides them all.
        const bool flies = std::ssize(centerPositionList) < quantity;
        image->SetActive(flies);
        if (!flies)
            continue;
        centerPositionList.push_back((from + to) / 2 + bend(to - from));
        image->SetSprite(sprite);
        if (nativeSize)
            image->Get<Box>()->SetSize(sprite.Size());
    }
    // Places the pictures at once, so that they start at `from` without waiting for the next
    // update.
    OnUpdate();
}

void EffectCollectResourceController::OnUpdate()
{
    if (!fromTime)
        return;
    const auto elapsed = static_cast<float>(Time::Now() - *fromTime);
    // Held at 1, so that a late frame lands exactly on the target. A TotalTime of 0 takes this
    // branch too and is never divided by.
    const float t = elapsed < TotalTime ? elapsed / TotalTime : 1;
    for (size_t i = 0; i < centerPositionList.size(); ++i) {
        const Vec2 center = centerPositionList[i];
        ResourceImageList[i]->GetNode()->SetWorldPosition(
            Lerp(Lerp(fromPosition, center, t), Lerp(center, toPosition, t), t));
    }
    if (elapsed < TotalTime)
        return;
    // Cleared before the callback, so that a further update returns at the top and doesn't finish
    // twice.
    fromTime.reset();
    GetNode()->Destroy();
    if (actionComplete)
        actionComplete();
}

} // namespace ct
