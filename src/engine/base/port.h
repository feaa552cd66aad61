#pragma once

#include "engine/base/object.h"
#include "engine/base/run_static.h"

namespace ct {

/// The one way in which code asks a scene or a view something without knowing it. `Answers` is a small interface
/// whose own bodies are the answers while nobody is attached, so that the asking side also runs with no scene at all.
/// Whoever answers attaches itself while it exists; its answers count until its owner is destroyed or detaches it,
/// or another owner attaches its own.
template <class Answers>
class Port {
public:
    static Answers& Ask()
    {
        const Attached& now = *attached;
        return now.owner && now.answers ? *now.answers : *standIn;
    }

    static bool Exists() { return attached->owner && attached->answers; }

    /// With no owner or no answers, nobody answers from now on.
    static void Attach(Ref<Object> owner, Answers* answers) { *attached = {owner, answers}; }

    /// Only if `owner` is the one attached.
    static void Detach(const Object* owner)
    {
        if (attached->owner.Get() == owner)
            *attached = {};
    }

private:
    struct Attached {
        Ref<Object> owner;
        Answers* answers = nullptr; // read only while its owner lives
    };

    static inline RunStatic<Attached> attached;
    static inline RunStatic<Answers> standIn;
};

} // namespace ct
