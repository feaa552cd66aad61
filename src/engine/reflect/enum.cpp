/*
 * Rebuilds an enumeration's names and values from the text of its declaration, then searches them
 * in either direction.
 */
#include "engine/reflect/enum.h"

#include "engine/base/strings.h"

#include <map>

namespace ct {

EnumTable::EnumTable(std::string_view declaration)
{
    // Counts as the language does: "Low, High, Attic = 10" gives 0, 1 and 10, and a member after
    // that would get 11.
    int32_t next = 0;
    for (const std::string& entry : Split(declaration, ',')) {
        const std::vector<std::string> sides = Split(entry, '=');
        if (sides.size() == 2)
            next = ParseNumber<int32_t>(sides[1]).value();
        if (const std::string_view name = Trim(sides[0]); !name.empty())
            members.push_back({std::string(name), next++});
    }
}

const std::string& EnumTable::NameOf(int32_t value) const
{
    // Most enumerations count from 0 without gaps.
    if (const auto index = static_cast<size_t>(value); index < members.size() && members[index].value == value)
        return members[index].name;
    for (const Member& member : members) {
        if (member.value == value)
            return member.name;
    }
    // The caller gets a reference, so the text must live on. Entries of a std::map stay put as
    // others are added, and all enumerations can share it because the text depends on the number
    // alone.
    static std::map<int32_t, std::string> numbers;
    return numbers.try_emplace(value, std::to_string(value)).first->second;
}

const EnumTable::Member* EnumTable::FindIgnoringCase(std::string_view name) const
{
    for (const Member& member : members) {
        if (member.name.size() == name.size() && EqualsIgnoreCase(member.name, name))
            return &member;
    }
    return nullptr;
}

} // namespace ct
