/*
 * Draws batches of textured triangles through SDL's renderer, which must run on OpenGL because
 * grey drawing and the offscreen finish call GL directly. Each draw sets its clip, blend mode and
 * texture state from `DrawState` before handing over the vertices. A window renderer draws to the
 * window itself, while an offscreen one redirects the default target to a texture that follows the
 * size of the given window. Textures share ownership of the renderer, and the renderer shares
 * ownership of its SDL window, so they are torn down in a valid order.
 */
#include "platform/desktop/sdl_renderer.h"

#include "platform/desktop/desktop.h"
#include "platform/desktop/owned.h"
#include "platform/log.h"

#include <SDL.h>
#include <SDL_opengl.h>

namespace ct::platform {
namespace {

using SharedRenderer = std::shared_ptr<SDL_Renderer>;

// Looks the function up at run time, so nothing here links to it directly. A GL context must be
// current.
template <class Function>
Function Gl(const char* name)
{
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

// Source colours count as already multiplied by alpha, hence the factor one in the normal case.
// Multiply with source 0.25 at alpha 0.5 over 0.8 gives 0.8 * 0.25 + 0.8 * 0.5 = 0.6, halfway
// between 0.8 and the full product 0.4. Grey takes the default branch, since its effect comes from
// the texture's swizzle.
SDL_BlendMode BlendMode(Blend blend)
{
    const auto compose = [](SDL_BlendFactor source, SDL_BlendFactor destination) {
        // The alpha channel is combined the same way for each composed mode, so only the colour
        // factors differ.
        return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
            SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    };
    switch (blend) {
    case Blend::Additive: return compose(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE);
    case Blend::Multiply: return compose(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
    case Blend::Replace: return SDL_BLENDMODE_NONE;
    default: return compose(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
    }
}

class SdlTexture final : public Texture {
public:
    SdlTexture(SharedRenderer owner, PixelSize size, SDL_TextureAccess access)
        : renderer(std::move(owner))
        , texture(SDL_CreateTexture(
              renderer.get(), SDL_PIXELFORMAT_RGBA32, access, std::max(size.width, 1), std::max(size.height, 1)))
        , size(size)
    {
        if (!texture)
            throw std::runtime_error(fmt::format("no texture of {} x {}: {}", size.width, size.height, SDL_GetError()));
    }

    PixelSize Size() const override { return size; }
    SDL_Texture* Handle() const { return texture.get(); }

    void Update(int x, int y, const Bitmap& bitmap) override
    {
        const SDL_Rect area{x, y, bitmap.size.width, bitmap.size.height};
        if (x < 0 || y < 0 || x + area.w > size.width || y + area.h > size.height)
            throw std::out_of_range("a texture update reaches outside the texture");
        // Comes after the bounds check, so even an empty bitmap must lie at a valid position.
        if (bitmap.pixels.empty())
            return;
        SDL_UpdateTexture(Handle(), &area, bitmap.pixels.data(), area.w * static_cast<int>(sizeof(Rgba)));
    }

    /// SDL's renderer takes no shaders. Green carries most of the brightness, so it is read for all three channels.
    void SetGrey(bool grey) const
    {
        // The swizzle stays with the GL texture, so GL is only called when the mode changes.
        if (std::exchange(isGrey, grey) == grey)
            return;
        // Makes SDL's texture the current one, so that the parameters land on it. Green and alpha
        // need no change.
        SDL_GL_BindTexture(Handle(), nullptr, nullptr);
        SetParameter(GL_TEXTURE_SWIZZLE_R, grey ? GL_GREEN : GL_RED);
        SetParameter(GL_TEXTURE_SWIZZLE_B, grey ? GL_GREEN : GL_BLUE);
        SDL_GL_UnbindTexture(Handle());
    }

private:
    static void SetParameter(GLenum name, float value)
    {
        Gl<decltype(&glTexParameterf)>("glTexParameterf")(GL_TEXTURE_2D, name, value);
    }

    // Declared before `texture` because it is used to create it, and is released after it.
    SharedRenderer renderer;
    Owned<SDL_Texture, SDL_DestroyTexture> texture;
    PixelSize size;
    // Mutable because drawing only sees the texture as const.
    mutable bool isGrey = false;
};

class SdlRenderer final : public Renderer {
public:
    /// With `pretended`, frames go to a texture of that window's size: an offscreen surface cannot grow.
    SdlRenderer(std::shared_ptr<SDL_Window> window, const Window* pretended)
        : pretended(pretended)
    {
        // The hints must be set before the renderer and its textures are created, which is when
        // SDL reads them.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_Renderer* created = SDL_CreateRenderer(window.get(), -1, pretended ? 0 : SDL_RENDERER_PRESENTVSYNC);
        if (!created)
            throw StartError(fmt::format("cannot draw: {}", SDL_GetError()));
        // The deleter holds the window, which therefore outlives the renderer. Owned from here on,
        // the renderer is also released if the check below throws.
        renderer = {created, [window](SDL_Renderer* done) { SDL_DestroyRenderer(done); }};

        SDL_RendererInfo info{};
        SDL_GetRendererInfo(created, &info);
        // The driver hint is only a preference and SDL may pick another one, on which the GL calls
        // would fail.
        if (std::string_view(info.name) != "opengl")
            throw StartError("cannot draw: OpenGL is not available");
    }

    bool IsNull() const override { return false; }

    std::unique_ptr<Texture> CreateTexture(PixelSize size) override
    {
        return std::make_unique<SdlTexture>(renderer, size, SDL_TEXTUREACCESS_STATIC);
    }

    // A new target's contents are undefined, so it is cleared to transparent. The previous target
    // is put back, so this may be called in the middle of a frame.
    std::unique_ptr<Texture> CreateTarget(PixelSize size) override
    {
        auto texture = std::make_unique<SdlTexture>(renderer, size, SDL_TEXTUREACCESS_TARGET);
        SDL_Texture* before = SDL_GetRenderTarget(renderer.get());
        SetTarget(texture.get());
        Clear({0, 0, 0, 0});
        SDL_SetRenderTarget(renderer.get(), before);
        return texture;
    }

    void BeginFrame(Color background) override
    {
        // Checked at each frame start, so a resize of the pretended window takes effect with the
        // next frame.
        if (pretended && (!screen || screen->Size() != pretended->Size()))
            screen = CreateTarget(pretended->Size());
        // Must follow the replacement of `screen`, since the old texture may have been the current
        // target.
        SetTarget(nullptr);
        Clear(background);
        drawCalls = 0;
    }

    // Null means the default target: `screen` when offscreen, otherwise the window. A given target
    // must come from this kind of renderer, as the cast is unchecked.
    void SetTarget(Texture* target) override
    {
        const auto* texture = static_cast<SdlTexture*>(target ? target : screen.get());
        SDL_SetRenderTarget(renderer.get(), texture ? texture->Handle() : nullptr);
    }

    void Clear(Color color) override
    {
        // Premultiplied like everything drawn, so that a translucent clear blends correctly later.
        const auto [r, g, b, a] = Premultiplied(color);
        SDL_SetRenderDrawColor(renderer.get(), r, g, b, a);
        SDL_RenderClear(renderer.get());
    }

    void Draw(std::span<const Vertex> vertices, std::span<const int> indices, const DrawState& state) override
    {
        // Nothing would be visible, so these calls neither reach SDL nor count as draw calls.
        if (indices.empty() || (state.clip && (state.clip->width <= 0 || state.clip->height <= 0)))
            return;
        ++drawCalls;
        SDL_Texture* texture = Apply(state);

        // SDL drops the whole batch if rounding has put one coordinate outside the texture.
        batch.clear();
        for (const auto& [pos, color, uv] : vertices) {
            batch.push_back({{pos.x, pos.y}, {color[0], color[1], color[2], color[3]},
                {std::clamp(uv.x, 0.0f, 1.0f), std::clamp(uv.y, 0.0f, 1.0f)}});
        }
        if (SDL_RenderGeometry(renderer.get(), texture, batch.data(), static_cast<int>(batch.size()), indices.data(),
                static_cast<int>(indices.size())))
            throw std::runtime_error(fmt::format("cannot draw: {}", SDL_GetError()));
    }

    void Present() override
    {
        if (!pretended)
            return SDL_RenderPresent(renderer.get());
        // Nothing else would make the driver do the work, and a frame's time is to include it.
        SDL_RenderFlush(renderer.get());
        // Waits until the GPU is done. The flush has to come first, because batching may still
        // hold commands that GL has not seen.
        Gl<decltype(&glFinish)>("glFinish")();
    }

    int DrawCalls() const override { return drawCalls; }

    Bitmap ReadPixels() override
    {
        PixelSize size;
        // Gives the size of the current target, which is also what gets read, so a texture target
        // can be captured too.
        SDL_GetRendererOutputSize(renderer.get(), &size.width, &size.height);
        Bitmap bitmap = Bitmap::Filled(size);
        SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
            size.width * static_cast<int>(sizeof(Rgba)));
        return bitmap;
    }

private:
    SDL_Texture* Apply(const DrawState& state)
    {
        const PixelRect area = state.clip.value_or(PixelRect{});
        const SDL_Rect clip{area.x, area.y, area.width, area.height};
        // Set on each draw, with null turning clipping off, so no clip carries over from the draw
        // before.
        SDL_RenderSetClipRect(renderer.get(), state.clip ? &clip : nullptr);

        const auto* texture = static_cast<const SdlTexture*>(state.texture);
        if (!texture) {
            SDL_SetRenderDrawBlendMode(renderer.get(), BlendMode(state.blend));
            return nullptr;
        }
        texture->SetGrey(state.blend == Blend::Grey);
        SDL_SetTextureBlendMode(texture->Handle(), BlendMode(state.blend));
        return texture->Handle();
    }

    SharedRenderer renderer;
    const Window* pretended;
    std::unique_ptr<Texture> screen;
    // Kept between draws so that its memory is reused.
    std::vector<SDL_Vertex> batch;
    int drawCalls = 0;
};

} // namespace

std::shared_ptr<SDL_Window> OpenSdlWindow(const std::string& title, uint32_t flags)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw StartError(fmt::format("cannot open the display: {}", SDL_GetError()));

    // The size is a placeholder. The window stays hidden so that a caller can size it before
    // showing it.
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 16, 16,
        flags | SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) {
        // The error text is captured first, because shutting video down could replace it.
        const StartError error(fmt::format("cannot open a window: {}", SDL_GetError()));
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw error;
    }
    // Each window holds one reference to the video subsystem and gives it back only after it is
    // destroyed.
    return {window, [](SDL_Window* done) {
                SDL_DestroyWindow(done);
                SDL_QuitSubSystem(SDL_INIT_VIDEO);
            }};
}

std::unique_ptr<Renderer> MakeWindowRenderer(std::shared_ptr<SDL_Window> window)
{
    return std::make_unique<SdlRenderer>(std::move(window), nullptr);
}

// The renderer keeps a pointer to `window` to follow its size, so `window` must outlive it.
std::unique_ptr<Renderer> MakeOffscreenRenderer(const Window& window)
{
    // Nobody polls SDL's events here, so it must leave Ctrl+C alone. Neither hint may reach a later, real window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Override priority is needed because an `SDL_VIDEODRIVER` in the environment beats a normal
    // hint.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    auto surface = OpenSdlWindow("", 0);
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return std::make_unique<SdlRenderer>(std::move(surface), &window);
}

} // namespace ct::platform
