/*
 * Plays one clip at a time on a node and those below it: OnUpdate moves the time on, poses the
 * targets, fires the events passed, then loops or ends the clip. Play looks up each track's node
 * once, so targets runs parallel to the clip's tracks, with null for a node not found.
 */
#include "engine/motion/animator.h"

#include "engine/motion/clip.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"

namespace ct {

REGISTER_COMPONENT(Animator, Component)

void Animator::OnEnabled()
{
    if (!animate.empty() && !clip)
        Play(animate);
}

void Animator::Play(std::string_view clipName)
{
    clip = Clip::Named(clipName);
    time = 0;
    // Below zero, so that an event at time 0 fires too.
    firedUntil = -1;
    targets.clear();
    for (const Clip::Track& track : clip->tracks) {
        targets.push_back(track.node.empty() ? GetNode() : GetNode()->Find(track.node));
        if (!targets.back())
            Faults::Report("the clip {} finds no {} in {}", clipName, track.node, Path());
    }
    Pose();
}

bool Animator::IsPlaying(std::string_view clipName) const
{
    return clip && clip->name == clipName;
}

void Animator::Pose() const
{
    const auto playing = clip;
    for (size_t i = 0; clip == playing && i < targets.size(); ++i) {
        if (targets[i])
            playing->tracks[i].Apply(*targets[i], time);
    }
}

void Animator::OnUpdate()
{
    if (!clip)
        return;
    // An event's handler may stop this clip or start another.
    const auto playing = clip;
    time += (playing->inRealTime ? Time::UnscaledDelta() : Time::Delta()) * speed;
    Pose();
    const float from = std::exchange(firedUntil, time);
    for (const Clip::Event& event : playing->events) {
        // A step from 0.48 to 0.52 fires an event at 0.5 once. firedUntil is read afresh each
        // time, so a handler that replays this clip resets it to -1 and the remaining events are
        // skipped.
        if (clip == playing && event.time > from && event.time <= firedUntil) {
            Handlers handlers;
            handlers.Declare(GetNode(), event.call);
            handlers.Invoke();
        }
    }
    if (clip == playing && time >= playing->length)
        Finish();
}

void Animator::Finish()
{
    if (clip->loop) {
        // Keeps the overshoot: at 2.5 with a length of 2, the next round starts at 0.5.
        time = clip->length > 0 ? std::fmod(time, clip->length) : 0;
        firedUntil = -1;
        return;
    }
    const auto ended = std::exchange(clip, nullptr);
    if (!ended->next.empty())
        Play(ended->next);
    if (ended->hide)
        SetActive(false);
    // Comes last, so a clip that a listener starts is not replaced by `next`.
    Finished.Emit(ended->name);
}

} // namespace ct
