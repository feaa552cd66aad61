#pragma once

#include "engine/base/fault.h"
#include "platform/log.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace ct::fuzz {

/// Silences the log, which would cost most of the time, and makes a fault end the run like a crash.
inline void Prepare()
{
    [[maybe_unused]] static const bool isPrepared = [] {
        Log::SetSink([](Log::Level, std::string_view) { });
        Faults::SetListener([](const std::string& message) {
            std::fprintf(stderr, "fault: %s\n", message.c_str());
            std::abort();
        });
        return true;
    }();
}

inline std::string_view Text(const uint8_t* data, size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

/// A broken promise of the code under test counts as a crash.
inline void Require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

} // namespace ct::fuzz
