#pragma once

#include "engine/render/polygon.h"
#include "platform/renderer.h"

#include <vector>

namespace ct {

/// Gathers polygons into few draw calls. A polygon joins the earliest batch of its texture that nothing drawn
/// since overlaps it from, so icons and their captions need two calls however they alternate.
class Batcher {
public:
    void Begin(Vec2 targetSize);
    /// `bounds` is the polygon's, in pixels, and lies inside the target.
    void Add(const Polygon& polygon, const Rect& bounds, const platform::DrawState& state);
    void Submit(platform::Renderer& renderer);

private:
    static constexpr int kCells = 96; // along each side of the target

    struct Batch {
        platform::DrawState state;
        std::vector<platform::Vertex> vertices;
        std::vector<int> indices;
    };

    Batch& Choose(const Rect& bounds, const platform::DrawState& state);

    std::vector<Batch> batches; // those past `used` only keep their memory
    size_t used = 0;
    Vec2 cellsPerPixel;
    std::array<std::array<uint16_t, kCells>, kCells> topBatch{};
};

} // namespace ct
