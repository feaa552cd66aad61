#pragma once

#include "engine/reflect/enum.h"

#include <string>

namespace ct {

ENUM(GPU_PERFORMANCE, UNKNOWN, LOW, MEDIUM, HIGH);

/// Fits the frame rate to the machine, which is judged once for an installation.
class MainGameDevices {
public:
    void DetectDevice();
    /// Judges the machine anew, and stores nothing.
    GPU_PERFORMANCE GetGPUPerformance() const;
    GPU_PERFORMANCE Performance() const { return performance; }
    /// Differs from second to second; empty when the machine has no id.
    std::string GetDeviceID() const;

private:
    void Pri_SetPerformance(GPU_PERFORMANCE profile);

    GPU_PERFORMANCE performance = GPU_PERFORMANCE::UNKNOWN;
};

} // namespace ct
