/*
 * Keeps loaded rig data in one map shared by the whole run, and plays clips from it on a
 * character's own rig. LoadSkeletonDataAsset must have stored a name before
 * LoadSkeletonDataAssetWithName can find it; InitData then lists the clips and sets isReady. Until
 * that moment PlayAnimate only notes what was asked for, and skins and fidgets are ignored.
 * Afterwards curAnimate holds the clip last started, and a timer in OnUpdate lets Relax replace
 * Idle with a short one-off clip.
 */
#include "simulation/characters/rig_skeleton_control.h"

#include "core/hub/main_single_params.h"
#include "core/main_game.h"
#include "engine/base/run_static.h"
#include "engine/rig/rig.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "engine/ui/screen.h"
#include "platform/log.h"
#include "platform/platform.h"

#include <algorithm>
#include <map>

namespace ct {

namespace RigSkeletonControlStatic {
namespace {

RunStatic<std::map<std::string, std::shared_ptr<const RigData>, std::less<>>> held;

} // namespace

Routine LoadSkeletonDataAsset(std::string name)
{
    // emplace leaves an existing entry alone, so a second load of the same name keeps the data
    // that other characters already share.
    if (auto data = Rigs::Load(name))
        held->emplace(name, std::move(data));
    else
        Log::Error("The rig {} cannot be loaded", name);
    // Nothing is awaited here, but without co_return the function would not be a coroutine and
    // could not return a Routine.
    co_return;
}

bool HasSkeletonDataAsset(std::string_view name)
{
    return held->contains(name);
}

std::shared_ptr<const RigData> GetSkeletonDataAsset(std::string_view name)
{
    const auto entry = held->find(name);
    return entry == held->end() ? nullptr : entry->second;
}

} // namespace RigSkeletonControlStatic

REGISTER_COMPONENT(RigSkeletonControl, Component)

void RigSkeletonControl::OnCreated()
{
    if (!SkeletonAnimation)
        SkeletonAnimation = GetNode()->GetInChildren<Rig>(Hidden::Include);
}

bool RigSkeletonControl::LoadSkeletonDataAssetWithName(std::string_view name)
{
    std::shared_ptr<const RigData> data = RigSkeletonControlStatic::GetSkeletonDataAsset(name);
    if (!data)
        return false;
    InitData(std::move(data));
    return true;
}

void RigSkeletonControl::InitData(std::shared_ptr<const RigData> data)
{
    RigAnimationsList.clear();
    for (const Skeleton::Clip* clip : data->Clips) {
        // Clips are matched to EnumAnim by name. One without a matching member is left out, so
        // FindAnimation gives null for it and PlayAnimate cannot start it.
        if (const EnumAnim anim = FindEnum<EnumAnim>(clip->Name).value_or(EnumAnim::Unknown); anim != EnumAnim::Unknown)
            RigAnimationsList.push_back({clip->Name, anim, clip->Duration});
    }
    // The move gives the data away, so the loop over its clips has to come first.
    SkeletonAnimation->SetData(std::move(data));
    // Must be set before the PlayAnimate below, which would otherwise just put the clip back into
    // animWaiting.
    isReady = true;

    // The new rig plays nothing yet, so what was playing starts again on it unless something else is waiting.
    const EnumAnim playing = std::exchange(curAnimate, EnumAnim::Unknown);
    const EnumAnim waiting = std::exchange(animWaiting, EnumAnim::Unknown);
    if (waiting != EnumAnim::Unknown)
        PlayAnimate(waiting);
    else if (const MapAnimEnum* entry = FindAnimation(playing))
        SkeletonAnimation->Loop(entry->AnimationName);
}

void RigSkeletonControl::ChangeSkin(std::string_view skinName)
{
    if (isReady)
        SkeletonAnimation->SetSkin(skinName);
}

// The pointer leads into RigAnimationsList and dangles once InitData rebuilds the list, so use it
// at once and do not keep it.
const MapAnimEnum* RigSkeletonControl::FindAnimation(EnumAnim enumAnim) const
{
    const auto entry = std::ranges::find(RigAnimationsList, enumAnim, &MapAnimEnum::EnumAnim);
    return entry == RigAnimationsList.end() ? nullptr : &*entry;
}

void RigSkeletonControl::PlayAnimate(EnumAnim enumAnim, Ref<Node> lookAt)
{
    if (!isReady) {
        // Only the last request survives until the rig is there, and it is then played without its
        // lookAt.
        animWaiting = enumAnim;
        return;
    }
    if (enumAnim == curAnimate)
        return;

    if (const MapAnimEnum* entry = FindAnimation(enumAnim)) {
        curAnimate = enumAnim;
        // These clips run once and hand over to Idle on the rig itself. curAnimate goes on naming
        // the one-off clip until Relax or another PlayAnimate changes it.
        if (IsAnimRelaxToIdle(enumAnim)) {
            SkeletonAnimation->PlayOnce(entry->AnimationName, ToString(EnumAnim::Idle));
            FaceMiddleOfScreen();
            return;
        }
        // From anywhere in the clip, so that people do not move in step.
        SkeletonAnimation->Loop(entry->AnimationName, platform::Current().random.Range(0.0f, entry->Duration));
        if (enumAnim == EnumAnim::Idle)
            FaceMiddleOfScreen();
    }
    if (lookAt)
        LookAtToTarget(lookAt->WorldPosition());
}

float RigSkeletonControl::DurationAnimtion(EnumAnim enumAnim) const
{
    const MapAnimEnum* entry = FindAnimation(enumAnim);
    return entry ? entry->Duration : 0;
}

void RigSkeletonControl::SetSpeed(float speed)
{
    if (SkeletonAnimation)
        SkeletonAnimation->SetTimeScale(speed);
}

void RigSkeletonControl::LookAtToTarget(Vec2 worldPoint)
{
    // With the character at x 5, a target at 3 mirrors the rig and one at 8 does not; an equal x
    // counts as left.
    FlipSkeleton(worldPoint.x <= GetNode()->WorldPosition().x);
}

void RigSkeletonControl::FaceMiddleOfScreen()
{
    LookAtToTarget(Screen::ToWorld(Screen::Size() / 2));
}

void RigSkeletonControl::FlipSkeleton(bool left)
{
    if (SkeletonAnimation)
        SkeletonAnimation->SetMirrored(left);
}

void RigSkeletonControl::OnUpdate()
{
    if (!isReady)
        return;
    timeRelax += Time::Delta();
    if (timeRelax >= TimeRelax) {
        timeRelax = 0;
        Relax();
    }
}

void RigSkeletonControl::Relax()
{
    // The rig is taken to have gone back to Idle by itself, so curAnimate catches up here and the
    // next fidget becomes possible.
    if (IsAnimRelaxToIdle(curAnimate))
        curAnimate = EnumAnim::Idle;
    if (curAnimate != EnumAnim::Idle)
        return;

    const auto rolls = [percent = MainGame::SingleParams().PlayAnimRelaxPercent()] {
        return platform::Current().random.Range(0, 100) < percent;
    };
    // The second roll is made only if the first succeeds. At 20 percent, 4 in 100 turns give
    // WalkAround and 16 give Welcome; a rig without a Welcome clip gives WalkAround in all 20.
    if (rolls())
        PlayAnimate(rolls() || !FindAnimation(EnumAnim::Welcome) ? EnumAnim::WalkAround : EnumAnim::Welcome);
}

} // namespace ct
