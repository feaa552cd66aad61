#pragma once

#include <string>
#include <vector>

namespace ct {

/// Any fault fails the running test, except while one of these exists to collect it.
class ExpectedFaults {
public:
    ExpectedFaults();
    ExpectedFaults(const ExpectedFaults&) = delete;
    ~ExpectedFaults();

    std::vector<std::string> Messages;
};

} // namespace ct
