#pragma once

#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace ct {

/// Runs the beginner passes.
class EventBeginnerManager : public Component, public SingleInstance<EventBeginnerManager> {
public:
    static std::vector<std::string> GetEventIDListContainsResource(std::string_view) { return {}; } // PENDING
};

} // namespace ct
