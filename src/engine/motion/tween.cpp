/*
 * Keeps all tweens in one shared list and advances them once per UpdateAll. Every factory goes
 * through Progress, which appends a State; With, Delayed, InRealTime and Then change that same
 * State through the shared pointer. The owner doubles as the sign of life: finishing, cancelling
 * or a failed update clears it, and UpdateAll then drops the entry.
 */
#include "engine/motion/tween.h"

#include "engine/base/fault.h"
#include "engine/base/run_static.h"
#include "engine/scene/time.h"

#include <numbers>
#include <optional>
#include <utility>

namespace ct {

struct Tween::State {
    Ref<Object> owner;
    float seconds = 0;
    std::function<void(float)> apply;
    std::function<void()> done;
    Ease ease = Ease::Linear;
    float elapsed = 0; // below 0 during the delay
    bool inRealTime = false;
    bool isPunch = false;

    void Update()
    {
        elapsed += inRealTime ? Time::UnscaledDelta() : Time::Delta();
        if (elapsed < 0)
            return;
        // With 0 seconds this is true at once, so the division below is not reached. The last call
        // always gets exactly 1, however far the frame overshot.
        const bool isOver = elapsed >= seconds;
        if (apply)
            apply(Eased(ease, isOver ? 1 : elapsed / seconds));
        // The owner is cleared before `done` runs, so the tween no longer counts as running inside
        // its own callback. If `apply` cancelled the tween, the exchange yields null and `done` is
        // skipped.
        if (isOver && std::exchange(owner, nullptr) && done)
            done();
    }
};

std::vector<std::shared_ptr<Tween::State>>& Tween::Running()
{
    static RunStatic<std::vector<std::shared_ptr<State>>> running;
    return *running;
}

Tween Tween::Progress(Ref<Object> owner, float seconds, std::function<void(float)> apply)
{
    Tween tween;
    tween.state = std::make_shared<State>(owner, seconds, std::move(apply));
    Running().push_back(tween.state);
    return tween;
}

Tween Tween::After(Ref<Object> owner, float seconds, std::function<void()> callback)
{
    return Progress(owner, seconds, {}).Then(std::move(callback));
}

template <class Value, class Setter>
Tween Tween::Towards(Ref<Node> node, Value to, float seconds, std::function<Value()> get, Setter set)
{
    // The start value is fetched in the first call, which Update holds back until the delay is
    // over. At 1 the goal itself is set, free of rounding from Lerp.
    return Progress(node, seconds, [=, from = std::optional<Value>()](float t) mutable {
        if (!from)
            from = get();
        set(t == 1 ? to : Lerp(*from, to, t));
    });
}

Tween Tween::Move(Ref<Node> node, Vec2 position, float seconds)
{
    return Towards<Vec2>(node, position, seconds, [=] { return node->Position; }, [=](Vec2 v) { node->Position = v; });
}

Tween Tween::Scale(Ref<Node> node, Vec2 scale, float seconds)
{
    return Towards<Vec2>(node, scale, seconds, [=] { return node->Scale; }, [=](Vec2 v) { node->Scale = v; });
}

Tween Tween::Rotate(Ref<Node> node, float degrees, float seconds)
{
    return Towards<float>(node, degrees, seconds, [=] { return node->Rotation; }, [=](float v) { node->Rotation = v; });
}

Tween Tween::Punch(Ref<Node> node, float amount, float seconds)
{
    // Must come before `rest` is read below. An earlier punch at progress 1 puts back its exact
    // rest scale; without that, a node caught at 1.2 would take 1.2 for its resting size.
    for (const auto& earlier : Running()) {
        if (earlier->isPunch && earlier->owner.Get() == node.Get()) {
            earlier->apply(1);
            earlier->owner = nullptr;
        }
    }
    const Tween tween = Progress(node, seconds, [=, rest = node->Scale](float t) {
        // Three half waves that die away: with an amount of 0.3 the factor is 1.25 at t = 1/6,
        // 0.85 at 1/2 and 1 at the end.
        node->Scale = rest * (1 + amount * std::sin(t * 3 * std::numbers::pi_v<float>) * (1 - t));
    });
    tween.state->isPunch = true;
    return tween;
}

Tween Tween::With(Ease ease) const
{
    state->ease = ease;
    return *this;
}

Tween Tween::Delayed(float seconds) const
{
    // Time counts up from below zero, and Update applies nothing until it gets there.
    state->elapsed = -seconds;
    return *this;
}

Tween Tween::InRealTime() const
{
    state->inRealTime = true;
    return *this;
}

Tween Tween::Then(std::function<void()> callback) const
{
    // A tween has one callback. Another Then replaces it, also the one that After has set.
    state->done = std::move(callback);
    return *this;
}

Tween Tween::Then(Ref<Object> listener, std::function<void()> callback) const
{
    return Then([listener, callback = std::move(callback)] {
        if (listener)
            callback();
    });
}

bool Tween::IsRunning() const
{
    return state && state->owner;
}

void Tween::Cancel() const
{
    // Only marks it: the value stays where it is and `done` is not called.
    if (state)
        state->owner = nullptr;
}

void Tween::CancelAll(const Object* owner)
{
    for (const auto& state : Running()) {
        if (state->owner.Get() == owner)
            state->owner = nullptr;
    }
}

void Tween::UpdateAll()
{
    auto& running = Running();
    // Callbacks may start tweens, which moves the list's storage, hence the index and a reference
    // to the State itself. With the count fixed beforehand, new ones wait for the next update.
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        State& state = *running[i];
        if (state.owner && !Guarded(state.owner, [&] { state.Update(); }))
            state.owner = nullptr;
    }
    // Erased only after the loop, so that indices hold while callbacks cancel tweens.
    std::erase_if(running, [](const auto& state) { return !state->owner; });
}

} // namespace ct
