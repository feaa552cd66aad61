#pragma once

#include <optional>

namespace ct {

/// Puts every RunStatic back to how the program started. A restart of the game does this.
void ResetRunStatics();

class RunStaticBase {
public:
    RunStaticBase(const RunStaticBase&) = delete;

protected:
    RunStaticBase();
    ~RunStaticBase() = default;

private:
    friend void ResetRunStatics();
    virtual void Reset() = 0;

    RunStaticBase* next;
};

/// State that outlives its users but not the run. Every mutable static of the game is one of these (or a Ref),
/// so that a restart, a relaunch in a test and a real launch all begin alike. Only for static storage.
template <class T>
class RunStatic final : RunStaticBase {
public:
    T& operator*() { return value ? *value : value.emplace(); }
    T* operator->() { return &**this; }

private:
    void Reset() override { value.reset(); }

    std::optional<T> value;
};

} // namespace ct
