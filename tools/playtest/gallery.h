#pragma once

#include <filesystem>

namespace ct {

struct PlaythroughOptions;
struct Report;

/// Plays every script below `scripts` and takes a picture of each view the first time that it has settled on top.
/// The scripts' own shots land in `output` too. Text that overflows, in any view that settles, is a problem.
void RunGallery(PlaythroughOptions options, const std::filesystem::path& scripts, const std::filesystem::path& output,
    Report& report);

} // namespace ct
