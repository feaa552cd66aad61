/*
 * Works out where a clip puts each bone and which pieces show. PoseAt turns seconds into a phase
 * from 0 up to 1, gathers the tracks into one Motion per bone, applies the cues, and then chains
 * each bone to its parent.
 */
#include "engine/rig/skeleton.h"

namespace ct {
namespace {

float Fraction(float value)
{
    return value - std::floor(value);
}

float Sample(const Skeleton::Track& track, float phase)
{
    const size_t count = track.Values.size();
    // With 4 values, Repeat 2 and Lag 0.25, phase 0.45 gives 0.65 * 4 = 2.6: key 2, and t = 0.6,
    // eased to 0.648 of the way to key 3.
    const float place = Fraction(phase * track.Repeat - track.Lag) * static_cast<float>(count);
    const auto key = static_cast<size_t>(place);
    const float t = Fraction(place);
    return Lerp(track.Values[key % count], track.Values[(key + 1) % count], t * t * (3 - 2 * t));
}

/// How far a clip has taken one bone from its rest.
struct Motion {
    Vec2 Offset;
    float Degrees = 0;
    Vec2 Scale{1, 1};

    void Apply(Skeleton::Channel channel, float value)
    {
        using enum Skeleton::Channel;
        // A Size of 1 changes nothing, while for the others that value is 0.
        switch (channel) {
        case X: Offset.x += value; break;
        case Y: Offset.y += value; break;
        case Turn: Degrees += value; break;
        case Size: Scale = Scale * value; break;
        case Squash: Scale = Scale * Vec2{1 + value, 1 - value}; break;
        }
    }
};

} // namespace

const Skeleton::Clip* Skeleton::FindClip(std::string_view name) const
{
    const auto found = std::ranges::find(Clips, name, &Clip::Name);
    return found == Clips.end() ? nullptr : &*found;
}

Skeleton::Pose Skeleton::PoseAt(const Clip* clip, float seconds) const
{
    Pose pose{.Bones = {}, .Shown = ShownAtRest};
    std::array<Motion, kMostBones> motions;
    if (clip) {
        const float phase = Fraction(seconds / clip->Duration);
        for (const Track& track : clip->Tracks)
            motions[track.Bone].Apply(track.Moves, Sample(track, phase));
        // Later cues win over earlier ones, and within one cue Shows wins over Hides.
        for (const Cue& cue : clip->Cues)
            if (const float at = Fraction(phase * cue.Repeat); at >= cue.From && at <= cue.To)
                pose.Shown = (pose.Shown & ~cue.Hides) | cue.Shows;
    }
    for (size_t i = 0; i < Bones.size(); ++i) {
        const Bone& bone = Bones[i];
        const Affine parent = bone.Parent < 0 ? Affine{} : pose.Bones[static_cast<size_t>(bone.Parent)];
        const Affine local = Affine::From(motions[i].Offset, motions[i].Degrees, bone.Scale * motions[i].Scale);
        Affine pivot = bone.Upright ? Affine{} : parent;
        // The origin goes through the parent in both cases, so even an upright bone is carried
        // along with it.
        pivot.origin = parent * bone.At;
        pose.Bones[i] = pivot * local;
    }
    return pose;
}

} // namespace ct
