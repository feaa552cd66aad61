#pragma once

#include "engine/base/run_static.h"

namespace ct {

/// What the developer panel switches. Nothing in the game sets UseWrenko, and without it the others do not count.
struct DeveloperSwitches {
    bool UseWrenko = false;
    bool IsTurnOnCheatUI = true;
    bool StaffDropItemTest = false;
    bool TextLongestTest = false;
};

inline RunStatic<DeveloperSwitches> Developer;

} // namespace ct
