#pragma once

#include "engine/base/fault.h"

#include <functional>
#include <memory>
#include <vector>

namespace ct {

/// A list of listeners, each of which ends with its owner. It may change while it is being called: those added
/// meanwhile wait for the next call, and those removed are not called any more. A fault abandons only one listener.
template <class... Args>
class Signal {
public:
    void Connect(Ref<Object> owner, std::function<void(Args...)> callback)
    {
        std::erase_if(listeners, [](const auto& listener) { return !listener->owner; });
        listeners.push_back(std::make_shared<Listener>(owner, std::move(callback)));
    }

    template <class Owner, class Class>
    void Connect(Owner* owner, void (Class::*method)(Args...))
    {
        Connect(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    void Disconnect(const Object* owner)
    {
        for (const auto& listener : listeners) {
            if (listener->owner.Get() == owner)
                listener->owner = nullptr;
        }
    }

    void Clear()
    {
        for (const auto& listener : listeners)
            listener->owner = nullptr;
        listeners.clear();
    }

    void Emit(Args... args) const
    {
        const auto snapshot = listeners;
        for (const auto& listener : snapshot) {
            if (listener->owner)
                Guarded(listener->owner, [&] { listener->callback(args...); });
        }
    }

private:
    struct Listener {
        Ref<Object> owner;
        std::function<void(Args...)> callback;
    };

    std::vector<std::shared_ptr<Listener>> listeners;
};

} // namespace ct
