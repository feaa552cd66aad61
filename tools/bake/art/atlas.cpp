#include "art/atlas.h"

#include <map>

#include <fmt/ranges.h>

#include "art/picture.h"

namespace ct::bake {
namespace {

constexpr int kPageSize = 2048;
constexpr int kBlock = 4; // one texel of the second mip level: no two sprites ever share one
constexpr int kWhiteSize = 8;
constexpr std::string_view kHeader
    = "name\tpage\tx\ty\tw\th\tleft\ttop\twidth\theight\tframe_left\tframe_top\t"
      "frame_width\tframe_height\tslice_left\tslice_top\tslice_right\tslice_bottom\thash\n";

/// A bitmap with its padding, and where it lies. Identical pictures share one.
struct Cell {
    const Bitmap* Image = nullptr;
    bool BleedsEdges = false;
    size_t Page = 0;
    int X = 0, Y = 0;

    int Padding() const { return BleedsEdges ? kBlock : kBlock / 2; }
    int Padded(int texels) const { return (texels + 2 * Padding() + kBlock - 1) / kBlock * kBlock; }
    int Width() const { return Padded(Image->Width); }
    int Height() const { return Padded(Image->Height); }
};

/// Fills from the top, keeping the depth reached in each column of blocks.
class Page {
public:
    bool Place(Cell& cell)
    {
        const int columns = cell.Width() / kBlock;
        int bestColumn = 0, bestDepth = kPageSize;
        for (int column = 0; column + columns <= int(depths.size()); ++column) {
            if (column > 0 && depths[column] == depths[column - 1])
                continue;
            const int depth = *std::max_element(&depths[column], &depths[column] + columns);
            if (depth < bestDepth)
                std::tie(bestColumn, bestDepth) = std::pair(column, depth);
        }
        if (bestDepth + cell.Height() > kPageSize)
            return false;
        cell.X = bestColumn * kBlock;
        cell.Y = bestDepth;
        std::fill_n(&depths[bestColumn], columns, bestDepth + cell.Height());
        cells.push_back(cell);
        return true;
    }

    Bitmap Paint() const
    {
        Bitmap page(kBlock * int(std::ranges::count_if(depths, std::identity{})), std::ranges::max(depths));
        for (const Cell& cell : cells)
            for (int y = 0; y < cell.Height(); ++y)
                for (int x = 0; x < cell.Width(); ++x) {
                    const int u = x - cell.Padding(), v = y - cell.Padding();
                    const int nearU = std::clamp(u, 0, cell.Image->Width - 1);
                    const int nearV = std::clamp(v, 0, cell.Image->Height - 1);
                    Texel& texel = page.At(cell.X + x, cell.Y + y) = cell.Image->At(nearU, nearV);
                    if (!cell.BleedsEdges && (u != nearU || v != nearV))
                        texel.A = 0;
                }
        return page;
    }

private:
    std::array<int, kPageSize / kBlock> depths{};
    std::vector<Cell> cells;
};

std::vector<Page> Pack(std::map<std::string, Cell>& cells, Cell& white)
{
    std::vector<Cell*> tallestFirst;
    for (auto& [hash, cell] : cells)
        tallestFirst.push_back(&cell);
    std::ranges::sort(
        tallestFirst, std::greater{}, [](const Cell* cell) { return std::pair(cell->Height(), cell->Width()); });
    Page blank;
    blank.Place(white);
    std::vector<Page> pages{blank};
    for (Cell* cell : tallestFirst)
        while (!pages[cell->Page].Place(*cell))
            if (++cell->Page == pages.size())
                pages.push_back(blank);
    return pages;
}

std::string ContentHash(const Bitmap& image, bool bleedsEdges)
{
    const std::string_view bytes(
        reinterpret_cast<const char*>(image.Texels.data()), image.Texels.size() * sizeof(Texel));
    return Hash(fmt::format("{} {} {}", image.Width, bleedsEdges, Hash(bytes)));
}

std::string IndexLine(const Drawing& drawing, const Picture& picture, const Cell& cell, std::string_view hash)
{
    const auto box = [](const Box& it) { return fmt::format("{}\t{}\t{}\t{}", it.Left, it.Top, it.Width, it.Height); };
    return fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\n", drawing.Name, cell.Page, cell.X + cell.Padding(),
        cell.Y + cell.Padding(), picture.Image.Width, picture.Image.Height, box(picture.Trimmed), box(picture.Frame),
        fmt::join(drawing.Slice, "\t"), hash);
}

void WriteAtlas(const std::string& atlas, const std::vector<Drawing>& drawings, const fs::path& folder)
{
    std::vector<Picture> pictures(drawings.size());
    InParallel(drawings.size(), [&](size_t i) { pictures[i] = Render(drawings[i]); });

    const Box whiteBox{0, 0, kWhiteSize, kWhiteSize};
    const Picture white{whiteBox, whiteBox, Bitmap(kWhiteSize, kWhiteSize, {255, 255, 255, 255})};
    Cell whiteCell{&white.Image, true};
    std::map<std::string, Cell> cells;
    std::vector<std::string> hashes;
    for (size_t i = 0; i < drawings.size(); ++i) {
        Cell cell{&pictures[i].Image, drawings[i].FillsFrame};
        if (Page page; !page.Place(whiteCell) || !page.Place(cell))
            Fail("{}: {} x {} texels do not fit on a page", drawings[i].Name, cell.Image->Width, cell.Image->Height);
        cells.emplace(hashes.emplace_back(ContentHash(*cell.Image, cell.BleedsEdges)), cell);
    }

    const std::vector<Page> pages = Pack(cells, whiteCell);
    const auto pageFile = [&](size_t page) { return folder / fmt::format("{}-{}.png", atlas, page); };
    InParallel(pages.size(), [&](size_t page) { WriteFile(pageFile(page), pages[page].Paint().ToPng()); });
    for (size_t spare = pages.size(); fs::remove(pageFile(spare));)
        ++spare;

    std::string index(kHeader);
    index += IndexLine({.Name = atlas + "/white"}, white, whiteCell, Hash(atlas));
    for (size_t i = 0; i < drawings.size(); ++i)
        index += IndexLine(drawings[i], pictures[i], cells.at(hashes[i]), hashes[i]);
    WriteFile(folder / (atlas + ".tsv"), index);
}

std::string Stamp(const std::vector<Drawing>& drawings)
{
    std::string all(kHeader);
    for (const Drawing& drawing : drawings)
        all += fmt::format("{} {} {}\n", drawing.Name, drawing.Slice, Fingerprint(drawing));
    return Hash(all);
}

} // namespace

void BakeAtlases(std::vector<Drawing> drawings, const fs::path& folder)
{
    std::map<std::string, std::string> atlasByName;
    std::map<std::string, std::vector<Drawing>> atlases;
    for (Drawing& drawing : drawings) {
        if (const auto [first, isNew] = atlasByName.emplace(drawing.Name, drawing.Atlas); !isNew)
            Fail("two pictures are named {} (in {} and in {})", drawing.Name, first->second, drawing.Atlas);
        atlases[drawing.Atlas].push_back(std::move(drawing));
    }

    fs::create_directories(folder);
    for (const auto& [atlas, members] : atlases) {
        const fs::path stampFile = folder / (atlas + ".stamp");
        const std::string stamp = Stamp(members);
        if (fs::exists(stampFile) && ReadFile(stampFile) == stamp)
            continue;
        fs::remove(stampFile);
        WriteAtlas(atlas, members, folder);
        WriteFile(stampFile, stamp);
    }

    for (const std::string_view extension : {".png", ".tsv", ".stamp"})
        for (const fs::path& file : FilesBelow(folder, extension)) {
            const std::string stem = file.stem();
            if (!atlases.contains(extension == ".png" ? stem.substr(0, stem.rfind('-')) : stem))
                fs::remove(file);
        }
}

} // namespace ct::bake
