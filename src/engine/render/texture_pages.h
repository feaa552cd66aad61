#pragma once

#include "platform/renderer.h"

#include <bitset>
#include <memory>
#include <vector>

namespace ct {

/// A bitmap's place on one of the shared pages. The pages own it and may take it back once it is off the screen,
/// so whoever draws it keeps a weak pointer.
struct Patch {
    const platform::Texture* texture = nullptr; ///< None where nothing shows.
    Rect uv; ///< Inside the border, y down.

    size_t page = 0;
    platform::PixelRect cells;
    int64_t lastUsed = 0;
};

/// The textures that hold the pictures and texts now on the screen, each at about the size it is shown. Sharing them
/// lets a frame go out in a few draw calls; when they are full, what is no longer shown makes room.
class TexturePages {
public:
    static constexpr int kPageSize = 2048;

    static TexturePages& Shared();

    /// `bordered` has one texel more on each side than is shown, so that filtering never picks up a neighbour.
    /// An empty bitmap takes no room and draws nothing.
    void Place(std::shared_ptr<Patch> patch, const platform::Bitmap& bordered);
    void Remove(const Patch& patch);
    /// A plain white spot, which lets solid shapes join the pictures' batch.
    const Patch& White();

    void NextFrame() { ++frame; }
    void MarkUsed(Patch& patch) const { patch.lastUsed = frame; }
    size_t PageCount() const { return pages.size(); }

private:
    static constexpr int kCells = 128;
    static constexpr int kCellSize = kPageSize / kCells;

    struct Page {
        std::unique_ptr<platform::Texture> texture;
        std::array<std::bitset<kCells>, kCells> taken;

        bool FindRoom(platform::PixelRect& cells) const;
        void Flip(const platform::PixelRect& cells);
    };

    bool TakeRoom(Patch& patch);
    void RemoveIf(const auto& isLeaving);

    std::vector<Page> pages;
    std::vector<std::shared_ptr<Patch>> patches;
    std::weak_ptr<Patch> white;
    int64_t frame = 0;
};

} // namespace ct
