#pragma once

namespace ct {

class Playthrough;
struct Report;

/// Times the restaurant that is being played, on the wall clock. The figures mean something in a release build.
void RunBench(Playthrough& game, Report& report);

} // namespace ct
