#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

namespace ct {

/// Anything that a Ref can point to, and so anything that can own a signal connection or a tween.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Never the same for two objects of one run.
    int64_t InstanceId() const { return instanceId; }
    bool IsAlive() const { return liveIds[slot] == instanceId; }

    /// Where it is in the scene, for fault reports; empty for what is not in the scene.
    virtual std::string Path() const { return {}; }

protected:
    /// Empties every Ref to this object, though its memory may stay a while for code that is still running in it.
    void Retire();

private:
    template <class T>
    friend class Ref;

    static int64_t* liveIds; // by slot: the id of the object that holds it now
    int64_t instanceId;
    uint32_t slot;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A reference that reads as empty once its target is destroyed. Using an empty one is a fault, not a crash.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) { }
    Ref(T* object)
        : target(object)
    {
        if (const Object* base = object) {
            instanceId = base->instanceId;
            slot = base->slot;
        }
    }
    Ref(T& object)
        : Ref(&object)
    {
    }
    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other)
        : Ref(static_cast<T*>(other.Get()))
    {
    }

    T* Get() const { return target && Object::liveIds[slot] == instanceId ? target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (!Get())
            ThrowEmptyRef(typeid(T*));
        return target;
    }

    /// Empty when the target is not a `Derived`.
    template <class Derived>
    Ref<Derived> As() const
    {
        return dynamic_cast<Derived*>(Get());
    }

private:
    T* target = nullptr;
    int64_t instanceId = 0;
    uint32_t slot = 0;
};

/// For a controller of which there is one: the first that asks becomes `Instance`, and later ones are ignored.
template <class T>
class SingleInstance {
public:
    static inline Ref<T> Instance;

protected:
    bool BecomeInstance()
    {
        if (Instance)
            return false;
        Instance = static_cast<T*>(this);
        return true;
    }
};

} // namespace ct
