#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ct {

/// The toasts.
class ToolTipView {
public:
    using Values = std::vector<std::string>;

    static void ShowMessage(std::string_view /*localizeCode*/, Values = {}) { } // PENDING
    /// For these two the first value is a resource code.
    static void ShowResourceValue(std::string_view /*msg*/, Values) { } // PENDING
    static void ShowItemLevel(std::string_view /*msg*/, Values) { } // PENDING
};

} // namespace ct
