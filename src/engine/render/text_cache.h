#pragma once

#include "platform/renderer.h"
#include "platform/text.h"

#include <bitset>
#include <memory>
#include <string>
#include <unordered_map>

namespace ct {

class TextBlock;

/// A text's bitmap on one of the shared pages.
struct PaintedText {
    const platform::Texture* texture = nullptr; ///< None where nothing shows.
    Rect uv;
    Rect area; ///< From the text box's top left, y down.
    float scale = 1;

    size_t page = 0;
    platform::PixelRect cells;
    int64_t lastUsed = 0;

    bool IsAt(float otherScale) const { return std::abs(otherScale - scale) < scale * 0.002f; }
};

/// The sizes and bitmaps of recent texts. All labels share a texture, so they go out in one draw call; when it
/// is full, what is no longer on screen makes room.
class TextCache {
public:
    static TextCache& Shared();

    platform::TextMetrics Measure(const TextBlock& text);
    std::shared_ptr<PaintedText> Paint(const TextBlock& text, float scale);

    void NextFrame() { ++frame; }
    void MarkUsed(PaintedText& text) const { text.lastUsed = frame; }
    size_t PageCount() const { return pages.size(); }

private:
    static constexpr int kCellSize = 16;
    static constexpr int kCells = 128;
    static constexpr int kPageSize = kCellSize * kCells;

    struct Page {
        std::unique_ptr<platform::Texture> texture;
        std::array<std::bitset<kCells>, kCells> taken;

        bool FindRoom(platform::PixelRect& cells) const;
        void Flip(const platform::PixelRect& cells);
    };

    void Place(PaintedText& text, platform::PixelSize size);
    bool TakeRoom(PaintedText& text);
    void DropUnused();

    std::unordered_map<std::string, platform::TextMetrics> measured;
    std::unordered_map<std::string, std::shared_ptr<PaintedText>> painted;
    std::vector<Page> pages;
    int64_t frame = 0;
};

} // namespace ct
