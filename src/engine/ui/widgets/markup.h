#pragma once

#include "platform/text.h"

#include <string>
#include <vector>

namespace ct {

struct StyledText {
    std::string text;
    std::vector<platform::TextSpan> spans;
};

/// Reads <b>, <color=#RRGGBB[AA]> and <color=name>. Whatever else looks like a tag stays as it is.
StyledText ParseMarkup(std::string_view markup);

} // namespace ct
