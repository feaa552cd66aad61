#pragma once

#include <string>
#include <vector>

namespace ct {

struct StaffMember;

/// One thing that a member is good at. The next star gives either a text, or a figure and its change.
struct StaffPropertyLine {
    std::string Text{};
    std::string NextText{};
    std::string NextValue{};
    std::string Change{};

    bool operator==(const StaffPropertyLine&) const = default;
};

std::vector<StaffPropertyLine> PropertyLinesOf(const StaffMember& member);

} // namespace ct
