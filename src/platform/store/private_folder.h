#pragma once

#include <filesystem>
#include <string>

namespace ct::platform {

/// A folder that only the user can read and only this process uses, for as long as the object lives.
class PrivateFolder {
public:
    /// Creates it if need be. Throws `StartError`.
    explicit PrivateFolder(std::filesystem::path path);
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;

    /// The installation's key, drawn at the first call ever. It is kept twice, as nothing opens without it.
    std::string Key() const;

private:
    bool WriteDurably(const std::filesystem::path& file, const std::string& bytes) const;

    std::filesystem::path path;
    int descriptor = -1;
};

} // namespace ct::platform
