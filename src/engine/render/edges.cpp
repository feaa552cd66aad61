/*
 * Reads one, two or four lengths; an unreadable word or any other count fails and leaves `edges`
 * untouched.
 */
#include "engine/render/edges.h"

#include "engine/base/strings.h"

namespace ct {

bool FromText(std::string_view text, Edges& edges)
{
    std::vector<float> lengths;
    for (const std::string_view word : Words(text)) {
        const auto length = ParseNumber<float>(word);
        if (!length)
            return false;
        lengths.push_back(*length);
    }
    const size_t count = lengths.size();
    if (count != 1 && count != 2 && count != 4)
        return false;
    // The remainder repeats short lists: "10 20" gives 10, 20, 10, 20.
    edges = {lengths[0], lengths[1 % count], lengths[2 % count], lengths[3 % count]};
    return true;
}

} // namespace ct
