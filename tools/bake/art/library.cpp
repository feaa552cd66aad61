/*
 * Turns SVG sheets into self-contained drawings, each carrying copies of the elements it refers
 * to, the palette rules it needs and its sheet's own style. Sheets are parsed on first use and
 * stay in a map, so references and nodes taken from them remain valid while further sheets load. A
 * new Composer serves each drawing: it copies the symbol, rewrites the copy's attributes, and
 * follows the references it meets there into other sheets, which brings in more copies in turn.
 */
#include "art/library.h"

#include <sstream>

#include <fmt/ranges.h>

namespace ct::bake {
namespace {

constexpr std::string_view kSharedFolder = "shared";

std::array<float, 4> FourNumbers(pugi::xml_attribute attribute)
{
    std::array<float, 4> numbers{};
    std::istringstream in(attribute.value());
    if (!(in >> numbers[0] >> numbers[1] >> numbers[2] >> numbers[3]))
        Fail("{} needs four numbers", attribute.name());
    return numbers;
}

void Parse(pugi::xml_document& document, std::string_view text, const fs::path& file)
{
    if (const auto result = document.load_buffer(text.data(), text.size()); !result)
        Fail("{}:{}: {}", file.string(), 1 + std::ranges::count(text.substr(0, result.offset), '\n'),
            result.description());
}

} // namespace

/// Gathers a symbol and all it refers to, recoloured, under fresh ids: sheets may then use the same ids freely.
class ArtLibrary::Composer {
public:
    explicit Composer(ArtLibrary& library)
        : library(library)
    {
    }

    std::string Compose(Sheet& sheet, pugi::xml_node symbol)
    {
        const std::string id = Define(sheet, symbol, {});
        std::ostringstream text;
        definitions.print(text, "", pugi::format_raw);
        return fmt::format(R"(<style>{}{}</style><defs>{}</defs><g id="drawing" class="art"><use href="#{}"/></g>)",
            library.palette.RulesFor(classes), sheet.Document.first_child().child_value("style"), text.view(), id);
    }

private:
    std::string Define(Sheet& sheet, pugi::xml_node element, const Swaps& swaps)
    {
        // The id is entered before the copy is adapted, so an element that refers back to itself
        // finds its id here instead of recursing forever. The swaps belong to the key because one
        // element reached under two recolourings needs two copies.
        const auto [entry, isNew] = ids.try_emplace({element, swaps}, fmt::format("d{}", ids.size()));
        if (isNew) {
            pugi::xml_node copy = definitions.append_copy(element);
            Adapt(sheet, copy, swaps);
            // Has to follow Adapt, which strips ids.
            copy.append_attribute("id") = entry->second.c_str();
        }
        return entry->second;
    }

    std::string Resolve(Sheet& from, const std::string& id, const Swaps& swaps)
    {
        // The nearest sheet with the id wins. The element is then defined with its own sheet, so
        // its references resolve by what that sheet sees, not by what the referring one sees.
        for (const fs::path& file : from.Sees) {
            Sheet& sheet = library.Load(file);
            if (const auto found = sheet.ElementsById.find(id); found != sheet.ElementsById.end())
                return Define(sheet, found->second, swaps);
        }
        Fail("nothing that {} sees has the id \"{}\"", from.File.filename().string(), id);
    }

    void Adapt(Sheet& sheet, pugi::xml_node element, const Swaps& outer)
    {
        const Swaps swaps = library.palette.ParseSwaps(element.attribute("data-swap").value(), outer);
        // Nested ids go too: whatever refers to one gets a separate copy of that element, under a
        // fresh id.
        element.remove_attribute("id");
        for (pugi::xml_attribute attribute : element.attributes())
            attribute = AdaptValue(sheet, attribute.name(), attribute.value(), swaps).c_str();
        for (pugi::xml_node child : element.children())
            Adapt(sheet, child, swaps);
    }

    std::string AdaptValue(Sheet& sheet, std::string_view name, std::string value, const Swaps& swaps)
    {
        if (name == "class") {
            std::vector<std::string> names = Words(value);
            for (std::string& each : names)
                classes.insert(each = library.palette.SwapClass(each, swaps));
            return fmt::format("{}", fmt::join(names, " "));
        }
        if (name.ends_with("href"))
            return "#" + Resolve(sheet, value.substr(value.starts_with('#')), swaps);
        if (value.starts_with('#') && !swaps.empty())
            return library.palette.SwapColour(value, swaps);
        constexpr std::string_view kLink = "url(#";
        // One value can hold several links. "url(#glow)" becomes "url(#d3)", and the search goes
        // on from the new id, past the link just rewritten.
        for (size_t at = 0; (at = value.find(kLink, at)) != value.npos;) {
            at += kLink.size();
            const size_t length = value.find(')', at) - at;
            value.replace(at, length, Resolve(sheet, value.substr(at, length), swaps));
        }
        return value;
    }

    ArtLibrary& library;
    pugi::xml_document definitions;
    std::map<std::pair<pugi::xml_node, Swaps>, std::string> ids;
    std::set<std::string> classes{"art"};
};

// The root is made canonical so that it compares equal to the parents of canonical sheet paths.
// The palette is read through it, so root must stay declared before palette.
ArtLibrary::ArtLibrary(const fs::path& artFolder)
    : root(fs::canonical(artFolder))
    , palette(ReadFile(root / "palette.css"))
{
}

std::vector<Drawing> ArtLibrary::AllDrawings()
{
    std::vector<Drawing> all;
    for (const fs::path& file : FilesBelow(root, ".svg"))
        if (*file.lexically_relative(root).begin() != kSharedFolder)
            std::ranges::move(DrawingsOf(file), std::back_inserter(all));
    return all;
}

std::vector<Drawing> ArtLibrary::DrawingsOf(const fs::path& sheetFile)
{
    Sheet& sheet = Load(fs::canonical(sheetFile));
    pugi::xpath_node_set symbols = sheet.Document.select_nodes("//*[@data-sprite]");
    // XPath results come in no promised order; sorting puts them in document order.
    symbols.sort();
    std::vector<Drawing> drawings;
    for (const pugi::xpath_node& symbol : symbols)
        drawings.push_back(Draw(sheet, symbol.node()));
    return drawings;
}

Drawing ArtLibrary::DrawFragment(const fs::path& sheetFile, std::string_view symbol)
{
    pugi::xml_document fragment;
    Parse(fragment, symbol, sheetFile);
    return Draw(Load(fs::weakly_canonical(sheetFile)), fragment.first_child());
}

ArtLibrary::Sheet& ArtLibrary::Load(const fs::path& file)
{
    // The path is the key just as it is passed, so callers make theirs canonical first; two
    // spellings would load one file twice.
    const auto [entry, isNew] = sheets.try_emplace(file);
    Sheet& sheet = entry->second;
    if (!isNew)
        return sheet;
    sheet.File = file;
    sheet.Sees = SheetsSeenFrom(file);
    // A missing file leaves an empty document, which lets DrawFragment place a symbol in a sheet
    // that does not exist.
    if (fs::exists(file))
        Parse(sheet.Document, ReadFile(file), file);
    for (const pugi::xpath_node& found : sheet.Document.select_nodes("//*[@id]"))
        if (const char* id = found.node().attribute("id").value(); !sheet.ElementsById.emplace(id, found.node()).second)
            Fail("{}: the id \"{}\" is used twice", file.string(), id);
    return sheet;
}

std::vector<fs::path> ArtLibrary::SheetsSeenFrom(const fs::path& file) const
{
    // For ui/shop/door.svg below the root this gives the sheet itself, the sheets starting with _
    // in ui/shop, those in ui, and then the shared ones. The folder must exist even if the sheet
    // does not, as directory_iterator throws otherwise. The has_relative_path test ends the climb
    // for a file outside the root.
    std::vector<fs::path> seen{file};
    for (fs::path folder = file.parent_path(); folder != root && folder.has_relative_path();
        folder = folder.parent_path()) {
        // Directory order is unspecified; the set sorts the names, so the same one of two equal
        // ids wins in each run.
        std::set<fs::path> parts;
        for (const fs::path& each : fs::directory_iterator(folder))
            if (each.extension() == ".svg" && each.filename().string().starts_with('_'))
                parts.insert(each);
        seen.insert(seen.end(), parts.begin(), parts.end());
    }
    std::ranges::copy(FilesBelow(root / kSharedFolder, ".svg"), std::back_inserter(seen));
    return seen;
}

Drawing ArtLibrary::Draw(Sheet& sheet, pugi::xml_node symbol)
{
    // The atlas is the first part of the path below the root: ui/shop/door.svg goes to "ui".
    Drawing drawing{.Name = symbol.attribute("data-sprite").value(),
        .Atlas = sheet.File.lexically_relative(root).begin()->string(),
        .Scale = symbol.attribute("data-scale").as_float(1),
        .FillsFrame = symbol.attribute("data-slice") || symbol.attribute("data-tile")};
    try {
        if (const auto box = symbol.attribute("data-box")) {
            const auto [left, top, width, height] = FourNumbers(box);
            drawing.Frame = Box{left, top, width, height};
        }
        if (const auto slice = symbol.attribute("data-slice"))
            drawing.Slice = FourNumbers(slice);
        drawing.Svg = Composer(*this).Compose(sheet, symbol);
    } catch (const std::exception& error) {
        Fail("{}: {}: {}", sheet.File.string(), drawing.Name, error.what());
    }
    return drawing;
}

} // namespace ct::bake
