#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace ct::platform {

class PreferenceFile;

/// Named values. A key that is missing, or holds no value of the kind asked for, gives the fallback.
class PreferenceSet {
public:
    bool HasKey(std::string_view key) const { return values.contains(key); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void Delete(std::string_view key);

private:
    friend class Preferences;

    std::map<std::string, std::string, std::less<>> values;
    std::set<std::string> changed;
};

/// What the game keeps between runs. Changes stay in memory until `Flush`; destruction does not flush.
class Preferences {
public:
    /// Keeps nothing beyond its own life.
    Preferences();
    /// Throws `StartError` if the folder cannot be used or another game has it open.
    explicit Preferences(const std::filesystem::path& folder);
    ~Preferences();

    PreferenceSet& Plain() { return plain; }
    /// Encrypted and authenticated on disk. Its keys are apart from the plain ones.
    PreferenceSet& Protected() { return secret; }

    /// Writes all changes of both sets durably, or none and answers false; the next flush then tries them again.
    bool Flush();

private:
    PreferenceSet plain;
    PreferenceSet secret;
    std::unique_ptr<PreferenceFile> file;
};

} // namespace ct::platform
