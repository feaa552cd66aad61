#include "engine/render/atlases.h"

#include "engine/assets/assets.h"
#include "engine/base/fault.h"
#include "engine/base/run_static.h"
#include "engine/base/strings.h"
#include "platform/platform.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <utility>

namespace ct::Atlases {
namespace {

constexpr std::string_view kFolder = "atlases/";
constexpr std::string_view kIndexSuffix = ".tsv";
constexpr size_t kNumberColumns = 17;

struct Page {
    std::string atlas;
    int number = 0;

    bool operator==(const Page&) const = default;
};

/// Entries are overwritten by a later mount but never removed, because sprites point at them.
class Catalogue {
public:
    static const Catalogue& Get()
    {
        static Catalogue catalogue;
        if (std::exchange(catalogue.revision, Assets::Revision()) != Assets::Revision()) {
            for (const std::string& key : Assets::List(kFolder, kIndexSuffix))
                catalogue.Read(key);
        }
        return catalogue;
    }

    std::unordered_map<std::string, AtlasEntry, TextHash, std::equal_to<>> entries;
    std::vector<Page> pages;

private:
    void Read(const std::string& key)
    {
        const std::string atlas = key.substr(kFolder.size(), key.size() - kFolder.size() - kIndexSuffix.size());
        const std::vector<std::string> lines = Split(Assets::ReadText(key).value_or(""), '\n');
        Vec2 whiteTexel;
        for (size_t line = 1; line < lines.size(); ++line) {
            const std::vector<std::string> cells = Split(lines[line], '\t');
            if (cells.size() <= kNumberColumns)
                continue;
            AtlasEntry& entry = entries[cells[0]] = Parse(atlas, cells);
            if (line == 1)
                whiteTexel = entry.texels.Center();
            entry.whiteTexel = whiteTexel;
        }
    }

    AtlasEntry Parse(const std::string& atlas, const std::vector<std::string>& cells)
    {
        std::array<float, kNumberColumns> n;
        for (size_t column = 0; column < n.size(); ++column)
            n[column] = ParseNumber<float>(cells[column + 1]).value_or(0);
        const auto flipped
            = [&](size_t at) { return Rect::FromSize({n[at], -n[at + 1] - n[at + 3]}, {n[at + 2], n[at + 3]}); };
        return {.name = cells[0],
            .page = IndexOf({atlas, static_cast<int>(n[0])}),
            .texels = Rect::FromSize({n[1], n[2]}, {n[3], n[4]}),
            .drawn = flipped(5),
            .frame = flipped(9),
            .slices = {n[13], n[14], n[15], n[16]}};
    }

    size_t IndexOf(const Page& page)
    {
        const auto index = static_cast<size_t>(std::ranges::find(pages, page) - pages.begin());
        if (index == pages.size())
            pages.push_back(page);
        return index;
    }

    int revision = -1;
};

RunStatic<std::unordered_map<size_t, std::unique_ptr<platform::Texture>>> textures;

std::vector<size_t> PagesOf(std::string_view atlas)
{
    std::vector<size_t> found;
    const std::vector<Page>& pages = Catalogue::Get().pages;
    for (size_t page = 0; page < pages.size(); ++page) {
        if (pages[page].atlas == atlas)
            found.push_back(page);
    }
    return found;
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

std::vector<std::string> Names()
{
    std::vector<std::string> names;
    for (const Page& page : Catalogue::Get().pages) {
        if (page.number == 0)
            names.push_back(page.atlas);
    }
    return names;
}

void Preload(std::string_view atlas)
{
    for (const size_t page : PagesOf(atlas))
        TextureOf(page);
}

void Release(std::string_view atlas)
{
    for (const size_t page : PagesOf(atlas))
        textures->erase(page);
}

bool IsLoaded(std::string_view atlas)
{
    return std::ranges::any_of(PagesOf(atlas), [](size_t page) { return textures->contains(page); });
}

const platform::Texture* TextureOf(size_t page)
{
    const auto [slot, isNew] = textures->try_emplace(page);
    if (isNew) {
        const Page& source = Catalogue::Get().pages[page];
        const std::string key = fmt::format("{}{}-{}.png", kFolder, source.atlas, source.number);
        if (const auto file = Assets::PathOf(key))
            slot->second = platform::Current().renderer->LoadTexture(*file);
        if (!slot->second)
            Faults::Report("cannot load '{}'", key);
    }
    return slot->second.get();
}

} // namespace ct::Atlases
