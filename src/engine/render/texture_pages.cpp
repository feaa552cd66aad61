/*
 * Packs bitmaps into shared textures, treating each page as a grid of 16-texel cells whose use is
 * kept in bitsets. Place tries the present pages, then drops patches not marked in this frame or
 * the last, and adds a page only if that still fails. A patch that is to stay must therefore be
 * marked as frames go by.
 */
#include "engine/render/texture_pages.h"

#include "engine/base/run_static.h"
#include "platform/platform.h"

namespace ct {

static RunStatic<TexturePages> shared;

TexturePages& TexturePages::Shared()
{
    return *shared;
}

void TexturePages::RemoveIf(const auto& isLeaving)
{
    std::erase_if(patches, [&](const std::shared_ptr<Patch>& patch) {
        const bool leaves = isLeaving(*patch);
        // A patch without a texture holds no cells, so flipping for it would spoil the page's
        // record.
        if (leaves && patch->texture)
            pages[patch->page].Flip(patch->cells);
        return leaves;
    });
}

void TexturePages::Place(std::shared_ptr<Patch> patch, const platform::Bitmap& bordered)
{
    // Marked first, or the clean-up below could drop the very patch being placed.
    MarkUsed(*patch);
    patches.push_back(patch);
    const auto [width, height] = bordered.size;
    if (bordered.pixels.empty() || std::max(width, height) > kPageSize)
        return;

    // Rounds up: 17 texels take 2 cells.
    const auto cellsFor = [](int texels) { return (texels + kCellSize - 1) / kCellSize; };
    patch->cells = {0, 0, cellsFor(width), cellsFor(height)};
    if (!TakeRoom(*patch)) {
        RemoveIf([this](const Patch& other) { return other.lastUsed < frame - 1; });
        // An empty page fits any bitmap that got this far, so one new page ends the loop.
        while (!TakeRoom(*patch))
            pages.push_back({platform::Current().renderer->CreateTexture({kPageSize, kPageSize})});
    }
    const int left = patch->cells.x * kCellSize, top = patch->cells.y * kCellSize;
    const auto inUv = [](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)} / kPageSize; };
    pages[patch->page].texture->Update(left, top, bordered);
    patch->texture = pages[patch->page].texture.get();
    patch->uv = Rect::FromSize(inUv(left + 1, top + 1), inUv(width - 2, height - 2));
}

void TexturePages::Remove(const Patch& patch)
{
    RemoveIf([&](const Patch& other) { return &other == &patch; });
}

const Patch& TexturePages::White()
{
    std::shared_ptr<Patch> patch = white.lock();
    if (!patch) {
        white = patch = std::make_shared<Patch>();
        Place(patch, platform::Bitmap::Filled({3, 3}, {255, 255, 255, 255}));
    }
    MarkUsed(*patch);
    return *patch;
}

bool TexturePages::TakeRoom(Patch& patch)
{
    for (patch.page = 0; patch.page < pages.size(); ++patch.page) {
        if (pages[patch.page].FindRoom(patch.cells)) {
            pages[patch.page].Flip(patch.cells);
            return true;
        }
    }
    return false;
}

bool TexturePages::Page::FindRoom(platform::PixelRect& cells) const
{
    for (cells.y = 0; cells.y + cells.height <= kCells; ++cells.y) {
        std::bitset<kCells> blocked;
        for (int row = 0; row < cells.height; ++row)
            blocked |= taken[cells.y + row];
        // `free` is the run of open columns ending at x. For a width of 3 with columns 0 and 1
        // blocked, it reaches 3 at x = 4 and gives column 2.
        for (int x = 0, free = 0; x < kCells; ++x) {
            free = blocked[x] ? 0 : free + 1;
            if (free == cells.width) {
                cells.x = x + 1 - free;
                return true;
            }
        }
    }
    return false;
}

void TexturePages::Page::Flip(const platform::PixelRect& cells)
{
    // Width 3 at column 2 sets bits 2 to 4. The same xor takes and frees, so the two must
    // alternate for any cell.
    const auto columns = ~std::bitset<kCells>() >> (kCells - cells.width) << cells.x;
    for (int row = 0; row < cells.height; ++row)
        taken[cells.y + row] ^= columns;
}

} // namespace ct
