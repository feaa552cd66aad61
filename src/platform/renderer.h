#pragma once

#include "platform/bitmap.h"
#include "platform/geometry.h"

#include <memory>
#include <span>

namespace ct::platform {

/// `color` as a vertex or a bitmap holds it.
constexpr Rgba Premultiplied(Color color)
{
    const auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    return {byte(color.r * color.a), byte(color.g * color.a), byte(color.b * color.a), byte(color.a)};
}

struct Vertex {
    Vec2 pos; ///< In the target's pixels, from its top left, y down.
    Rgba color{255, 255, 255, 255}; ///< Multiplies the texture. Premultiplied.
    Vec2 uv; ///< 0 to 1, from the texture's top left.
};

enum class Blend {
    Normal,
    Additive,
    Multiply,
    Replace,
    Grey ///< As Normal, with the texture's colour drained.
};

/// A picture on the graphics card. It must not outlive the renderer that made it.
class Texture {
public:
    virtual ~Texture() = default;

    virtual PixelSize Size() const = 0;
    /// Overwrites the rectangle whose top left is (x, y). It must lie inside the texture.
    virtual void Update(int x, int y, const Bitmap& pixels) = 0;
};

struct DrawState {
    const Texture* texture = nullptr; ///< None draws the vertex colours alone.
    Blend blend = Blend::Normal;
    std::optional<PixelRect> clip;

    bool operator==(const DrawState&) const = default;
};

/// Draws triangles, into the window or into a texture.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// A null renderer counts the calls and draws nothing, so there is no point in painting bitmaps for it.
    virtual bool IsNull() const = 0;

    /// Its content is undefined until it is updated.
    virtual std::unique_ptr<Texture> CreateTexture(PixelSize size) = 0;
    /// A transparent texture that can be drawn into.
    virtual std::unique_ptr<Texture> CreateTarget(PixelSize size) = 0;

    /// Aims at the window, clears it and starts counting draw calls anew.
    virtual void BeginFrame(Color background) = 0;
    /// Aims at a texture from `CreateTarget`, or back at the window with null.
    virtual void SetTarget(Texture* target) = 0;
    virtual void Clear(Color color) = 0;
    /// One draw call. Each three indices make a triangle.
    virtual void Draw(std::span<const Vertex> vertices, std::span<const int> indices, const DrawState& state) = 0;
    /// Shows the frame. In a real window this waits for the display where the driver can.
    virtual void Present() = 0;
    virtual int DrawCalls() const = 0;

    /// What the current target holds. Read a real window before `Present`.
    virtual Bitmap ReadPixels() = 0;
    bool SavePng(const std::filesystem::path& file) { return ReadPixels().SavePng(file); }
};

} // namespace ct::platform
