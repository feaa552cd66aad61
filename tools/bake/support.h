#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace ct::bake {

namespace fs = std::filesystem;

/// Stops the bake with a message for whoever wrote the source file.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> message, Args&&... args)
{
    throw std::runtime_error(fmt::format(message, std::forward<Args>(args)...));
}

std::string ReadFile(const fs::path& file);
/// Replaces the file in one step, so that nobody ever reads half of it.
void WriteFile(const fs::path& file, std::string_view bytes);
/// The files with that extension below a folder, sorted.
std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension);
std::vector<std::string> Words(std::string_view text);
/// Sixteen hexadecimal digits.
std::string Hash(std::string_view bytes);

/// Runs the jobs on all cores, then reports every one that failed.
void InParallel(size_t count, const std::function<void(size_t)>& job);

/// What `make` returned for this source in any earlier bake; it runs only for a source not seen before.
std::string Cached(std::string_view source, const std::function<std::string()>& make);

} // namespace ct::bake
