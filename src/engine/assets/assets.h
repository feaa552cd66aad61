#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The catalogue of everything that ships with the game, hand-written and baked. A key such as
/// "text/menu/EN.tsv" is only ever looked up in it, so a saved or received name can reach no other file.
namespace ct::Assets {

/// Adds a folder's files, over those of the same key. The game's own are found beside the program.
void Mount(const std::filesystem::path& folder);

/// Grows with each Mount, for those who keep what they have read.
int Revision();

bool Has(std::string_view key);
std::optional<std::filesystem::path> PathOf(std::string_view key);
std::optional<std::string> ReadText(std::string_view key);

/// The keys that start with `prefix` and end with `suffix`, sorted. A folder is a label for what it holds.
std::vector<std::string> List(std::string_view prefix, std::string_view suffix = "");

} // namespace ct::Assets
