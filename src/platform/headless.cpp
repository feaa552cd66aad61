/*
 * Stands in for the window and the graphics card, so code can run without a display. Events that
 * are posted, or that a resize creates, wait in a queue until `PollEvent` hands them out, oldest
 * first. The renderer keeps just a draw count, and its textures remember a size but no pixels.
 */
#include "platform/headless.h"

#include <deque>

namespace ct::platform {
namespace {

class HeadlessWindow final : public Window {
public:
    explicit HeadlessWindow(PixelSize size)
        : size(size)
    {
    }

    PixelSize Size() const override { return size; }
    void SetIcon(const std::filesystem::path&) override { }
    void SetTextInput(bool) override { }
    // Returns at once even when the queue is empty, so a caller must cope with `PollEvent` then
    // giving nothing.
    void WaitForEvent() override { }
    void Post(WindowEvent event) override { queue.push_back(std::move(event)); }

    void Resize(PixelSize newSize) override
    {
        // Stored before the event is queued, so `Size` already gives the new value while the event
        // still waits.
        size = newSize;
        Post(ResizeEvent{size});
    }

    std::optional<WindowEvent> PollEvent() override
    {
        if (queue.empty())
            return {};
        WindowEvent event = std::move(queue.front());
        queue.pop_front();
        return event;
    }

private:
    PixelSize size;
    std::deque<WindowEvent> queue;
};

class NullTexture final : public Texture {
public:
    explicit NullTexture(PixelSize size)
        : size(size)
    {
    }

    PixelSize Size() const override { return size; }
    void Update(int, int, const Bitmap&) override { }

private:
    PixelSize size;
};

class NullRenderer final : public Renderer {
public:
    bool IsNull() const override { return true; }

    std::unique_ptr<Texture> CreateTexture(PixelSize size) override { return CreateTarget(size); }
    std::unique_ptr<Texture> CreateTarget(PixelSize size) override { return std::make_unique<NullTexture>(size); }
    void BeginFrame(Color) override { drawCalls = 0; }
    void SetTarget(Texture*) override { }
    void Clear(Color) override { }
    void Present() override { }
    int DrawCalls() const override { return drawCalls; }
    Bitmap ReadPixels() override { return {}; }

    void Draw(std::span<const Vertex>, std::span<const int> indices, const DrawState&) override
    {
        // Adds 1 for a draw with indices and 0 for one without: draws of 6, 0 and 3 indices count
        // as 2.
        drawCalls += !indices.empty();
    }

private:
    int drawCalls = 0;
};

} // namespace

std::unique_ptr<Window> MakeHeadlessWindow(PixelSize size)
{
    return std::make_unique<HeadlessWindow>(size);
}

std::unique_ptr<Renderer> MakeNullRenderer()
{
    return std::make_unique<NullRenderer>();
}

} // namespace ct::platform
