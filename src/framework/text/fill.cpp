/*
 * Copies the text in a single pass, swapping each numbered placeholder for its value.
 */
#include "framework/text/fill.h"

#include <charconv>

namespace ct {

std::string FillList(std::string_view text, std::span<const std::string> values)
{
    std::string filled;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at != end; ++at) {
        if (*at == '{') {
            size_t index = 0;
            const auto [close, error] = std::from_chars(at + 1, end, index);
            // With two values, "{1}" is replaced, while "{}", "{x}", "{1" and "{2}" fail here and
            // have their brace copied.
            if (error == std::errc{} && close != end && *close == '}' && index < values.size()) {
                filled += values[index];
                // Stops on the closing brace, which the loop's own step then passes.
                at = close;
                continue;
            }
        }
        filled += *at;
    }
    return filled;
}

} // namespace ct
