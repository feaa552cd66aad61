/*
 * Groups polygons by draw state while keeping what covers what. A grid over the target remembers,
 * for each cell, the latest batch that reached it, and a polygon may only join that batch or a
 * later one. Begin comes first because it sizes the cells; Submit then draws the batches in order.
 */
#include "engine/render/batcher.h"

namespace ct {

void Batcher::Begin(Vec2 targetSize)
{
    used = 0;
    topBatch = {};
    cellsPerPixel = {kCells / std::max(targetSize.x, 1.0f), kCells / std::max(targetSize.y, 1.0f)};
}

void Batcher::Add(const Polygon& polygon, const Rect& bounds, const platform::DrawState& state)
{
    Batch& batch = Choose(bounds, state);
    const int first = static_cast<int>(batch.vertices.size());
    for (size_t i = 0; i < polygon.count; ++i) {
        const Polygon::Corner& corner = polygon.corners[i];
        batch.vertices.push_back({corner.position, platform::Premultiplied(corner.color), corner.uv});
    }
    // A fan around the first corner, which suits convex polygons: four corners give 0 1 2 and 0 2
    // 3.
    for (int i = 2; i < static_cast<int>(polygon.count); ++i)
        batch.indices.insert(batch.indices.end(), {first, first + i - 1, first + i});
}

Batcher::Batch& Batcher::Choose(const Rect& bounds, const platform::DrawState& state)
{
    // An edge right on the target's far side would give cell 96, so it is held to 95.
    const auto cell = [](float at) { return std::clamp(static_cast<int>(at), 0, kCells - 1); };
    const int left = cell(bounds.min.x * cellsPerPixel.x), right = cell(bounds.max.x * cellsPerPixel.x);
    const int top = cell(bounds.min.y * cellsPerPixel.y), bottom = cell(bounds.max.y * cellsPerPixel.y);

    uint16_t index = 0;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x)
            index = std::max(index, topBatch[y][x]);
    }
    // Joining the topmost batch itself is fine, since its later triangles are drawn over its
    // earlier ones.
    while (index < used && batches[index].state != state)
        ++index;
    if (index == used) {
        batches.resize(std::max(batches.size(), ++used));
        batches[index].state = state;
        batches[index].vertices.clear();
        batches[index].indices.clear();
    }
    for (int y = top; y <= bottom; ++y)
        std::fill_n(&topBatch[y][left], right - left + 1, index);
    return batches[index];
}

void Batcher::Submit(platform::Renderer& renderer)
{
    for (size_t i = 0; i < used; ++i)
        renderer.Draw(batches[i].vertices, batches[i].indices, batches[i].state);
    used = 0;
    topBatch = {};
}

} // namespace ct
