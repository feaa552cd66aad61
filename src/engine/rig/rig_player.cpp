/*
 * Plays clips from the clock alone. Loop and PlayOnce go through Start, which notes the clip, its
 * follower and the time; Playing turns these into a clip and a second within it, and Draw poses
 * the skeleton there. The skin and clip pointers reach into `data`, so SetData must replace them
 * together with it.
 */
#include "engine/rig/rig_player.h"

#include "engine/render/draw_list.h"
#include "engine/scene/time.h"

namespace ct {

void RigPlayer::SetData(std::shared_ptr<const RigData> rig)
{
    data = std::move(rig);
    skin = data ? &data->Skins.front() : nullptr;
    clip = next = nullptr;
}

bool RigPlayer::SetSkin(std::string_view name)
{
    const RigData::Skin* found = data ? data->FindSkin(name) : nullptr;
    if (found)
        skin = found;
    return found != nullptr;
}

bool RigPlayer::Loop(std::string_view clipName, float startSeconds)
{
    // A clip that is its own follower loops until another is started.
    return Start(clipName, clipName, startSeconds);
}

bool RigPlayer::PlayOnce(std::string_view clipName, std::string_view nextName)
{
    return Start(clipName, nextName, 0);
}

bool RigPlayer::Start(std::string_view clipName, std::string_view nextName, float startSeconds)
{
    const Skeleton::Clip* found = data ? data->FindClip(clipName) : nullptr;
    if (!found)
        return false;
    clip = found;
    next = data->FindClip(nextName);
    markedAt = Time::Now();
    elapsedAtMark = startSeconds;
    return true;
}

float RigPlayer::Duration(std::string_view clipName) const
{
    const Skeleton::Clip* found = data ? data->FindClip(clipName) : nullptr;
    return found ? found->Duration : 0;
}

std::string_view RigPlayer::SkinName() const
{
    return skin ? std::string_view(skin->Name) : "";
}

std::string_view RigPlayer::ClipName() const
{
    const Skeleton::Clip* playing = Playing().Clip;
    return playing ? std::string_view(playing->Name) : "";
}

void RigPlayer::SetTimeScale(float scale)
{
    // Banks the time run at the old speed, or the clip would jump. After 2 s at speed 1, a further
    // second at speed 2 gives 2 + 1 * 2 = 4, not 3 * 2 = 6.
    elapsedAtMark = Elapsed();
    markedAt = Time::Now();
    // A speed is often a ratio of table values, which may be 0 / 0.
    timeScale = std::isfinite(scale) ? std::max(scale, 0.0f) : 1;
}

double RigPlayer::Elapsed() const
{
    return elapsedAtMark + (Time::Now() - markedAt) * timeScale;
}

RigPlayer::Moment RigPlayer::Playing() const
{
    if (!clip)
        return {};
    const double elapsed = Elapsed();
    if (elapsed < clip->Duration)
        return {clip, static_cast<float>(elapsed)};
    if (!next)
        return {clip, clip->Duration};
    // With a clip of 2 s, a follower of 3 s and 6 s elapsed, this is 4 mod 3 = 1 s into the
    // follower.
    return {next, static_cast<float>(std::fmod(elapsed - clip->Duration, next->Duration))};
}

void RigPlayer::Draw(DrawList& list, const Affine& place, Color tint) const
{
    if (!data)
        return;
    const Skeleton& skeleton = *data->Bones;
    // Mirrors innermost, so about the feet, and before Sees, so that the bounds are flipped as
    // well.
    const Affine facing = place * Affine::From({}, 0, {isMirrored ? -1.0f : 1.0f, 1});
    if (!list.Sees(skeleton.Bounds, facing))
        return;
    const Moment now = Playing();
    const Skeleton::Pose pose = skeleton.PoseAt(now.Clip, now.Seconds);
    for (size_t i = 0; i < skeleton.Pieces.size(); ++i)
        if (pose.Shown[i] && skin->Pieces[i])
            list.Add(skin->Pieces[i], facing * pose.Bones[skeleton.Pieces[i].Bone], tint);
}

} // namespace ct
