/*
 * Reads settings from ini-like files into a map from "section.key" to text. Load reads the shipped
 * file first, and the names found there are the only ones the overrides may use. ReadFile splits
 * the lines and passes each pair to a callback, whose objection it throws as a StartError with
 * file and line number. Values are judged only during Load; Set takes whatever it is given.
 */
#include "platform/settings.h"

#include "platform/start_error.h"
#include "platform/unicode.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace ct::platform {
namespace {

// A run of whitespace counts as one gap, so blank text gives an empty list.
std::vector<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), {}};
}

/// Empty if the value will do. It never quotes the value, which may be a secret.
std::string Objection(const std::string& name, const std::string& value)
{
    static const std::map<std::string, std::vector<std::string>> kChoices{
        {"payment.outcome", {"succeed", "decline"}},
        {"sign_in.outcome", {"succeed", "cancel", "fail"}},
    };
    // Empty means not set, so it passes even where a choice or an address is expected.
    if (value.empty())
        return {};
    if (const auto choices = kChoices.find(name);
        choices != kChoices.end() && !std::ranges::count(choices->second, value))
        return fmt::format("{} must be one of: {}", name, fmt::join(choices->second, ", "));

    const auto isAddress
        = [](const std::string& url) { return url.starts_with("http://") || url.starts_with("https://"); };
    // The ending of the name decides, and each word of the value is checked, so one bad entry in a
    // list refuses the line.
    if ((name.ends_with("url") || name.ends_with("urls")) && !std::ranges::all_of(Words(value), isAddress))
        return fmt::format("{} must start with http:// or https://", name);
    return {};
}

/// Hands each name and value to `take`, which answers with an objection or nothing.
template <class Take>
void ReadFile(const std::filesystem::path& file, Take take)
{
    std::ifstream in(file);
    std::string section;
    int number = 0;
    for (std::string text; std::getline(in, text);) {
        // A UTF-8 byte order mark would otherwise become part of the first name or hide the
        // bracket of the first section.
        if (++number == 1 && text.starts_with("\xEF\xBB\xBF"))
            text.erase(0, 3);
        const std::string_view line = Trim(text);
        if (line.empty() || line.starts_with('#') || line.starts_with(';'))
            continue;
        if (line.starts_with('[') && line.ends_with(']')) {
            // The dot is kept with the section, so "[payment]" and "outcome" make
            // "payment.outcome", while a name above the first section gets no prefix.
            section = std::string(Trim(line.substr(1, line.size() - 2))) + '.';
            continue;
        }
        // Only the first equals sign splits, so "a = b=c" has the value "b=c".
        const size_t equals = line.find('=');
        const std::string objection = equals == std::string_view::npos
            ? "expected [section] or name = value"
            : take(section + std::string(Trim(line.substr(0, equals))), std::string(Trim(line.substr(equals + 1))));
        if (!objection.empty())
            throw StartError(fmt::format("{}:{}: {}", file.string(), number, objection));
    }
    // The loop also ends when the file did not open or reading broke off. Only reading to the end
    // sets this flag, so a missing shipped file throws here.
    if (!in.eof())
        throw StartError(fmt::format("cannot read {}", file.string()));
}

} // namespace

Settings Settings::Load(const std::filesystem::path& shipped, const std::filesystem::path& overrides)
{
    Settings settings;
    const auto set = [&](const std::string& name, const std::string& value) {
        settings.Set(name, value);
        return Objection(name, value);
    };
    ReadFile(shipped, set);
    // With an error code, exists does not throw; a path that cannot be checked counts as absent.
    if (std::error_code ignored; std::filesystem::exists(overrides, ignored)) {
        ReadFile(overrides, [&](const std::string& name, const std::string& value) {
            // The lookup must come before set, which would add the unknown name.
            return settings.values.contains(name) ? set(name, value) : "there is no setting " + name;
        });
    }
    return settings;
}

std::string Settings::Get(std::string_view name) const
{
    const auto found = values.find(name);
    return found == values.end() ? "" : found->second;
}

std::vector<std::string> Settings::GetList(std::string_view name) const
{
    return Words(Get(name));
}

void Settings::Set(std::string_view name, std::string_view value)
{
    values[std::string(name)] = value;
}

} // namespace ct::platform
