/*
 * Builds a sorted map from key to path on first use and answers every lookup, read and listing
 * from it. The folders are walked only when they are added, so a file created later stays unknown
 * until its folder is mounted again.
 */
#include "engine/assets/assets.h"

#include <fstream>
#include <map>
#include <sstream>

namespace ct::Assets {
namespace {

namespace fs = std::filesystem;

struct Catalogue {
    std::map<std::string, fs::path, std::less<>> files;
    int revision = 0;

    void Add(const fs::path& folder)
    {
        std::error_code ignored;
        // A folder that cannot be opened gives an empty walk instead of an exception. Links to
        // folders are not followed, so a linked "source" adds no second set of keys that start
        // with "source/".
        for (const auto& entry : fs::recursive_directory_iterator(folder, ignored)) {
            if (entry.is_regular_file())
                files[entry.path().lexically_relative(folder).generic_string()] = entry.path();
        }
        // Rises even if nothing was found: it stands at 3 after the three shipped folders.
        ++revision;
    }
};

Catalogue FindShippedAssets()
{
    // Two steps up from the program: /opt/game/bin/play gives /opt/game.
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    Catalogue catalogue;
    // A build folder has the baked assets, with a link to the hand-written ones; an installation has both in one.
    for (const char* folder : {"assets/source", "assets", "share/corner-table"})
        catalogue.Add(prefix / folder);
    return catalogue;
}

Catalogue& Shipped()
{
    static Catalogue catalogue = FindShippedAssets();
    return catalogue;
}

} // namespace

void Mount(const fs::path& folder)
{
    Shipped().Add(folder);
}

int Revision()
{
    return Shipped().revision;
}

bool Has(std::string_view key)
{
    return Shipped().files.contains(key);
}

std::optional<fs::path> PathOf(std::string_view key)
{
    const auto found = Shipped().files.find(key);
    return found == Shipped().files.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> ReadText(std::string_view key)
{
    // An unknown key becomes an empty path, which cannot be opened, so it ends like an unreadable
    // file.
    std::ifstream file(PathOf(key).value_or(""), std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

std::vector<std::string> List(std::string_view prefix, std::string_view suffix)
{
    const auto& files = Shipped().files;
    std::vector<std::string> keys;
    // Sorting puts keys with a common prefix side by side, so the walk can stop at the first that
    // differs.
    for (auto file = files.lower_bound(prefix); file != files.end() && file->first.starts_with(prefix); ++file) {
        if (file->first.ends_with(suffix))
            keys.push_back(file->first);
    }
    return keys;
}

} // namespace ct::Assets
