#pragma once

#include "engine/motion/ease.h"
#include "engine/scene/node.h"

#include <functional>

namespace ct {

/// A change over game time. It ends with its node or owner, but unlike a routine goes on while that is hidden.
/// Keep the Tween only to cancel it.
///
///     Tween::Scale(card, {1, 1}, 0.2f).With(Ease::OutBack).Then([this] { Reveal(); });
class Tween {
public:
    Tween() = default;

    /// Each starts from the value that the node has once the delay is over.
    static Tween Move(Ref<Node> node, Vec2 position, float seconds);
    static Tween Scale(Ref<Node> node, Vec2 scale, float seconds);
    static Tween Rotate(Ref<Node> node, float degrees, float seconds);
    /// Swells by `amount` and wobbles back. A second punch takes over from the first, so the size never drifts.
    static Tween Punch(Ref<Node> node, float amount, float seconds);

    /// Calls `apply` each frame with the eased progress from 0 to 1.
    static Tween Progress(Ref<Object> owner, float seconds, std::function<void(float)> apply);
    static Tween After(Ref<Object> owner, float seconds, std::function<void()> callback);

    Tween With(Ease ease) const;
    Tween Delayed(float seconds) const;
    Tween InRealTime() const;
    /// `callback` must not outlive what it uses: with an object other than the tween's owner, name it.
    Tween Then(std::function<void()> callback) const;
    Tween Then(Ref<Object> listener, std::function<void()> callback) const;

    bool IsRunning() const;
    void Cancel() const;
    static void CancelAll(const Object* owner);

    /// For the engine.
    static void UpdateAll();

private:
    struct State;
    static std::vector<std::shared_ptr<State>>& Running();
    template <class Value, class Setter>
    static Tween Towards(Ref<Node> node, Value to, float seconds, std::function<Value()> get, Setter set);

    std::shared_ptr<State> state;
};

} // namespace ct
