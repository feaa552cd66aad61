/*
 * Finds baked pictures by name and puts those being drawn on shared texture pages. Tab-separated
 * indexes fill one catalogue of entries, which is brought up to date on lookup. PatchOf chooses a
 * level of an entry and reuses its patch while that is alive; otherwise the level's PNG is cut
 * from the atlas bytes, which are read once and kept until Release. Entries hold their patches
 * weakly, so it is the texture pages that must keep a patch alive.
 */
#include "engine/render/atlases.h"

#include "engine/assets/assets.h"
#include "engine/base/fault.h"
#include "engine/base/run_static.h"
#include "engine/base/strings.h"
#include "engine/render/texture_pages.h"
#include "platform/platform.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <utility>

namespace ct::Atlases {
namespace {

constexpr std::string_view kFolder = "atlases/";
constexpr std::string_view kIndexSuffix = ".tsv";
constexpr size_t kShapeColumns = 14;
constexpr size_t kLevels = std::tuple_size_v<decltype(AtlasEntry::levels)>;

/// Entries are overwritten by a later mount but never removed, because sprites point at them.
class Catalogue {
public:
    static const Catalogue& Get()
    {
        static Catalogue catalogue;
        // The revision starts at -1 so that the first call reads the indexes too; storing the new
        // one here keeps later calls from reading them again.
        if (std::exchange(catalogue.revision, Assets::Revision()) != Assets::Revision()) {
            for (const std::string& key : Assets::List(kFolder, kIndexSuffix))
                catalogue.Read(key);
        }
        return catalogue;
    }

    std::unordered_map<std::string, AtlasEntry, TextHash, std::equal_to<>> entries;

private:
    void Read(const std::string& key)
    {
        const std::string atlas = key.substr(kFolder.size(), key.size() - kFolder.size() - kIndexSuffix.size());
        const std::vector<std::string> lines = Split(Assets::ReadText(key).value_or(""), '\n');
        for (size_t line = 1; line < lines.size(); ++line) {
            const std::vector<std::string> cells = Split(lines[line], '\t');
            // Name, 14 numbers, offset and 4 lengths make 20 cells, the fewest that Parse can step
            // through; blank or shorter lines are passed over.
            if (cells.size() > kShapeColumns + kLevels + 1)
                entries[cells[0]] = Parse(atlas, cells);
        }
    }

    static AtlasEntry Parse(const std::string& atlas, const std::vector<std::string>& cells)
    {
        auto cell = cells.begin();
        std::array<float, kShapeColumns> n;
        for (float& number : n)
            number = ParseNumber<float>(*++cell).value_or(0);
        // The index counts y downwards from the pivot to the top edge: y -20 with height 30
        // becomes -10 to 20 with y up.
        const auto flipped
            = [&](size_t at) { return Rect::FromSize({n[at], -n[at + 1] - n[at + 3]}, {n[at + 2], n[at + 3]}); };
        AtlasEntry entry{.name = cells[0],
            .atlas = atlas,
            .texels = {n[0], n[1]},
            .drawn = flipped(2),
            .frame = flipped(6),
            .slices = {n[10], n[11], n[12], n[13]}};
        // Only the first offset is stored, as the levels lie end to end: offset 100 with lengths
        // 50 and 20 starts them at 100 and 150.
        size_t offset = ParseNumber<size_t>(*++cell).value_or(0);
        for (AtlasEntry::Level& level : entry.levels) {
            level = {offset, ParseNumber<size_t>(*++cell).value_or(0)};
            offset += level.length;
        }
        if (++cell != cells.end())
            entry.content = *cell;
        return entry;
    }

    int revision = -1;
};

RunStatic<std::map<std::string, std::string, std::less<>>> loaded;

std::string_view BytesOf(std::string_view atlas)
{
    const auto [slot, isNew] = loaded->try_emplace(std::string(atlas));
    // A failed read leaves an empty text in the slot, so the file is not tried again until Release
    // erases it.
    if (isNew)
        slot->second = Assets::ReadText(fmt::format("{}{}.pack", kFolder, atlas)).value_or("");
    return slot->second;
}

std::shared_ptr<Patch> Unpack(const AtlasEntry& entry, size_t level)
{
    const auto patch = std::make_shared<Patch>();
    if (platform::Current().renderer->IsNull()) {
        TexturePages::Shared().Place(patch, platform::Bitmap::Filled({3, 3}));
        return patch;
    }
    const std::string_view bytes = BytesOf(entry.atlas);
    const AtlasEntry::Level& png = entry.levels[level];
    // substr throws when it starts past the end, so the offset is held to the size; an atlas that
    // could not be read thus gives an empty view.
    const auto bitmap = platform::Bitmap::FromPng(bytes.substr(std::min(png.offset, bytes.size()), png.length));
    if (!bitmap)
        Faults::Report("cannot read the picture '{}'", entry.name);
    // The uv end below comes from the full size: 101 texels at level 1 take up 50.5 of the page's
    // texels, in a bitmap 51 wide.
    TexturePages::Shared().Place(patch, bitmap.value_or(platform::Bitmap{}));
    // Halving rounds an odd size up, so the last texels are only partly the picture's.
    patch->uv.max = patch->uv.min + entry.texels / static_cast<float>(TexturePages::kPageSize << level);
    return patch;
}

} // namespace

const AtlasEntry* Find(std::string_view spriteName)
{
    const auto& entries = Catalogue::Get().entries;
    const auto found = entries.find(spriteName);
    return found == entries.end() ? nullptr : &found->second;
}

std::vector<std::string> SpriteNames()
{
    std::vector<std::string> names;
    for (const auto& [name, entry] : Catalogue::Get().entries)
        names.push_back(name);
    std::ranges::sort(names);
    return names;
}

void Preload(std::string_view atlas)
{
    if (!platform::Current().renderer->IsNull())
        BytesOf(atlas);
}

void Release(std::string_view atlas)
{
    if (!loaded->erase(std::string(atlas)))
        return;
    for (const auto& [name, entry] : Catalogue::Get().entries) {
        if (entry.atlas != atlas)
            continue;
        for (const AtlasEntry::Level& level : entry.levels) {
            if (const auto patch = level.patch.lock())
                TexturePages::Shared().Remove(*patch);
        }
    }
}

bool IsLoaded(std::string_view atlas)
{
    return loaded->contains(atlas);
}

const Patch& PatchOf(const AtlasEntry& entry, float scale)
{
    // The smallest level that is, give or take a few percent, as large as what is drawn.
    constexpr float kHalf = 0.52f;
    size_t level = 0;
    // A picture of 400 texels drawn 100 pixels wide starts at 0.25, passes 0.5 and stops at 1,
    // which is level 2 with its 100 texels.
    for (float share = scale * entry.drawn.Width() / entry.texels.x; share < kHalf && level + 1 < kLevels; share *= 2)
        ++level;

    std::shared_ptr<Patch> patch = entry.levels[level].patch.lock();
    if (!patch)
        entry.levels[level].patch = patch = Unpack(entry, level);
    TexturePages::Shared().MarkUsed(*patch);
    return *patch;
}

} // namespace ct::Atlases
