#pragma once

namespace ct {

struct PlaythroughOptions;
struct Report;

/// Loads every table, text, template, scene, picture and sound with the game's own loaders, and follows the
/// references between them.
void RunCheck(const PlaythroughOptions& options, Report& report);

} // namespace ct
