/*
 * Cuts a comma-separated list into trimmed names that only point into the caller's text, which
 * must outlive them.
 */
#include "engine/reflect/fields.h"

#include "engine/base/strings.h"

namespace ct {

std::vector<std::string_view> SplitNames(std::string_view list)
{
    std::vector<std::string_view> names;
    for (size_t comma; (comma = list.find(',')) != std::string_view::npos; list.remove_prefix(comma + 1))
        names.push_back(Trim(list.substr(0, comma)));
    names.push_back(Trim(list));
    return names;
}

} // namespace ct
