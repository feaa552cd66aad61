#pragma once

#include <string>
#include <vector>

namespace ct {

struct PlaythroughOptions;
struct Report;

/// Times the restaurant in the data folder, or those `stages` of it, on the wall clock. With `hours`, it also plays
/// that long and compares the last hour with the first. The figures mean something in a release build on a quiet
/// machine.
void RunBench(PlaythroughOptions options, const std::vector<std::string>& stages, int hours, Report& report);

} // namespace ct
