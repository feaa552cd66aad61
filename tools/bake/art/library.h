#pragma once

#include <pugixml.hpp>

#include "art/drawing.h"
#include "art/palette.h"

namespace ct::bake {

/// The sheets below the art folder. Cuts self-contained drawings out of them.
class ArtLibrary {
public:
    explicit ArtLibrary(const fs::path& artFolder);

    std::vector<Drawing> AllDrawings();
    std::vector<Drawing> DrawingsOf(const fs::path& sheetFile);
    /// Draws `<symbol data-sprite="...">...</symbol>` as if it stood in that sheet, which need not exist:
    /// it sees the same symbols and goes to the same atlas.
    Drawing DrawFragment(const fs::path& sheetFile, std::string_view symbol);

private:
    struct Sheet {
        fs::path File;
        pugi::xml_document Document;
        std::map<std::string, pugi::xml_node> ElementsById;
        std::vector<fs::path> Sees; ///< nearest first
    };
    class Composer;

    Sheet& Load(const fs::path& file);
    std::vector<fs::path> SheetsSeenFrom(const fs::path& file) const;
    Drawing Draw(Sheet& sheet, pugi::xml_node symbol);

    fs::path root;
    Palette palette;
    std::map<fs::path, Sheet> sheets;
};

} // namespace ct::bake
