/*
 * Gives a test its own directory on disk, created on construction and deleted with its contents on
 * destruction, with binary reads and writes by file name.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace ct::platform {

/// A temporary folder that goes with the test.
struct ScratchFolder {
    std::filesystem::path path;

    ScratchFolder()
    {
        // mkdtemp overwrites the trailing X's in place, so it needs a writable buffer.
        std::string name = std::filesystem::temp_directory_path() / "platform-test-XXXXXX";
        path = mkdtemp(name.data());
    }
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    void Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(path / name, std::ios::binary) << bytes;
    }

    std::string Read(const std::string& name) const
    {
        std::ifstream in(path / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

} // namespace ct::platform
