/*
 * Packs rendered drawings into one file of PNGs per atlas, with a text index that says where each
 * picture lies. BakeAtlases sorts the drawings by atlas and compares a stamp of their contents
 * with the stored one. Only where they differ does WriteAtlas have Pack render them, several at a
 * time, and join the results.
 */
#include "art/atlas.h"

#include <map>

#include <fmt/ranges.h>

#include "art/picture.h"

namespace ct::bake {
namespace {

constexpr int kLargestSide = 2046; // with its border, a page of the game's textures
constexpr std::string_view kHeader
    = "name\tw\th\tleft\ttop\twidth\theight\tframe_left\tframe_top\tframe_width\tframe_height\t"
      "slice_left\tslice_top\tslice_right\tslice_bottom\toffset\tfull\thalf\tquarter\teighth\thash\n";

struct PackedPicture {
    std::string Shape; ///< its columns of the index, up to the offset
    std::string Pngs; ///< one after another, each half the size of the last
    std::array<size_t, 4> Lengths{};
};

PackedPicture Pack(const Drawing& drawing)
{
    auto [trimmed, frame, image] = Render(drawing);
    // Measured before the border is added: 2046 texels take up 2048 on the page.
    if (std::max(image.Width, image.Height) > kLargestSide)
        Fail("{}: {} x {} texels do not fit on a page", drawing.Name, image.Width, image.Height);

    const auto box = [](const Box& it) { return fmt::format("{}\t{}\t{}\t{}", it.Left, it.Top, it.Width, it.Height); };
    PackedPicture packed{fmt::format("{}\t{}\t{}\t{}\t{}\t{}", drawing.Name, image.Width, image.Height, box(trimmed),
        box(frame), fmt::join(drawing.Slice, "\t"))};
    // The border is put on each size anew and never halved itself. A picture of 16 x 12 is stored
    // as 18 x 14, then its half of 8 x 6 as 10 x 8, and so on.
    for (size_t& length : packed.Lengths) {
        const std::string png = image.Bordered(drawing.FillsFrame).ToPng();
        packed.Pngs += png;
        length = png.size();
        image = image.Halved(drawing.FillsFrame);
    }
    return packed;
}

void WriteAtlas(const std::string& atlas, const std::vector<Drawing>& drawings, const fs::path& folder)
{
    // Sized beforehand so that each task fills only its own slot, and the pack keeps the order of
    // the drawings whichever finishes first.
    std::vector<PackedPicture> pictures(drawings.size());
    InParallel(drawings.size(), [&](size_t i) { pictures[i] = Pack(drawings[i]); });

    std::string index(kHeader), pack;
    std::map<std::string, size_t> offsetByHash; // identical pictures are stored once
    for (const PackedPicture& picture : pictures) {
        // For a known hash, emplace keeps the earlier offset and nothing is appended. The picture
        // still gets its own row, since its name and frame may differ.
        const auto [stored, isNew] = offsetByHash.emplace(Hash(picture.Pngs), pack.size());
        if (isNew)
            pack += picture.Pngs;
        index += fmt::format(
            "{}\t{}\t{}\t{}\n", picture.Shape, stored->second, fmt::join(picture.Lengths, "\t"), stored->first);
    }
    WriteFile(folder / (atlas + ".pack"), pack);
    WriteFile(folder / (atlas + ".tsv"), index);
}

std::string Stamp(const std::vector<Drawing>& drawings)
{
    // With the header in the stamp, a change of the columns rebuilds every atlas.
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
        // Names must be unique across all atlases, not just within one.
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
        // Removed first and written last, so a bake that breaks off halfway leaves no stamp and
        // the next one starts this atlas again.
        fs::remove(stampFile);
        WriteAtlas(atlas, members, folder);
        WriteFile(stampFile, stamp);
    }

    // The stem of ui.pack, ui.tsv and ui.stamp is ui. Anything else in the folder goes, so nothing
    // other than atlases may be kept there.
    for (const fs::path& file : fs::directory_iterator(folder))
        if (!atlases.contains(file.stem()))
            fs::remove(file);
}

} // namespace ct::bake
