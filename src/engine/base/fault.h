#pragma once

#include "engine/base/object.h"

#include <fmt/core.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace ct {

/// A bug of ours that abandons the running callback. The game goes on.
struct FaultError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace Faults {

/// Receives each fault in place of standard error; an empty one restores that.
void SetListener(std::function<void(const std::string&)> listener);

/// How many were reported since the program began.
int Count();

void ReportText(const std::string& message);

/// Reports a fault, with the path of the node whose callback is running, and returns.
template <class... Args>
void Report(fmt::format_string<Args...> format, Args&&... args)
{
    ReportText(fmt::vformat(format, fmt::make_format_args(args...)));
}

/// While it exists, faults name this object as the place where they happened.
class Place {
public:
    explicit Place(const Object* object);
    Place(const Place&) = delete;
    ~Place();

private:
    Ref<const Object> outer;
};

} // namespace Faults

/// Runs one callback of `place` (which may be null). Whatever escapes it is reported, and the answer is false.
template <class Callback>
bool Guarded(const Object* place, Callback&& callback)
{
    const Faults::Place scope(place);
    try {
        callback();
        return true;
    } catch (const std::exception& error) {
        Faults::ReportText(error.what());
        return false;
    }
}

} // namespace ct
