/*
 * Keeps named values as text in two sets, plain and protected, and writes their changes to one
 * file. Numbers are turned into text when set and parsed again when read. Each set notes the names
 * that changed, and `Flush` collects just those from both sets into a single write.
 */
#include "platform/preferences.h"

#include "platform/store/preference_file.h"

#include <fmt/core.h>

#include <charconv>

namespace ct::platform {
namespace {

template <class Number>
Number Parse(const std::string& text, Number fallback)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number in range: "12" gives 12, while "12px", an empty text, or
    // "3000000000" read as an `int32_t` gives the fallback.
    return error == std::errc{} && end == text.data() + text.size() ? number : fallback;
}

} // namespace

std::string PreferenceSet::GetString(std::string_view key, std::string_view fallback) const
{
    const auto found = values.find(key);
    return found == values.end() ? std::string(fallback) : found->second;
}

int32_t PreferenceSet::GetInt(std::string_view key, int32_t fallback) const
{
    return Parse(GetString(key), fallback);
}

float PreferenceSet::GetFloat(std::string_view key, float fallback) const
{
    return Parse(GetString(key), fallback);
}

void PreferenceSet::SetString(std::string_view key, std::string_view value)
{
    const auto [entry, isNew] = values.try_emplace(std::string(key));
    // A new key starts with an empty text, so without `isNew` storing "" under it would look like
    // no change and never reach the file.
    if (!isNew && entry->second == value)
        return;
    entry->second = value;
    changed.emplace(key);
}

void PreferenceSet::SetInt(std::string_view key, int32_t value)
{
    SetString(key, std::to_string(value));
}

void PreferenceSet::SetFloat(std::string_view key, float value)
{
    // Writes the shortest text that reads back as the same float, such as "0.1" for 0.1f.
    SetString(key, fmt::format("{}", value));
}

void PreferenceSet::Delete(std::string_view key)
{
    if (values.erase(std::string(key)))
        changed.emplace(key);
}

Preferences::Preferences() = default;

Preferences::Preferences(const std::filesystem::path& folder)
    : file(std::make_unique<PreferenceFile>(folder))
{
    // Fills `values` directly, not through `SetString`, so loaded rows do not count as changes.
    for (auto& [key, value] : file->Load())
        (key.isProtected ? secret : plain).values[key.name] = std::move(value);
}

Preferences::~Preferences() = default;

bool Preferences::Flush()
{
    if (file) {
        RowChanges changes;
        for (const PreferenceSet* set : {&plain, &secret}) {
            for (const std::string& name : set->changed)
                changes[{set == &secret, name}]
                    = set->HasKey(name) ? std::optional(set->GetString(name)) : std::nullopt;
        }
        if (!changes.empty() && !file->Write(changes))
            return false;
    }
    plain.changed.clear();
    secret.changed.clear();
    return true;
}

} // namespace ct::platform
