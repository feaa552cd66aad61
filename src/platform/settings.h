#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ct::platform {

/// The addresses and keys of an installation, named "section.key". assets/settings.ini lists and explains them.
class Settings {
public:
    /// The shipped file says which settings exist; the second, if it is there, changes some.
    /// Throws `StartError` at a line that cannot be read, an unknown name or an unfit value.
    static Settings Load(const std::filesystem::path& shipped, const std::filesystem::path& overrides);

    /// Empty when it is not set.
    std::string Get(std::string_view name) const;
    /// The parts between blanks.
    std::vector<std::string> GetList(std::string_view name) const;
    void Set(std::string_view name, std::string_view value);

private:
    std::map<std::string, std::string, std::less<>> values;
};

} // namespace ct::platform
