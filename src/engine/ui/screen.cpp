/*
 * Converts between window pixels, canvas units and the world, working the canvas scale out anew
 * from the window size on each call; only the camera's mapping is stored.
 */
#include "engine/ui/screen.h"

#include "engine/base/run_static.h"
#include "engine/render/draw_list.h"
#include "platform/platform.h"

namespace ct::Screen {
namespace {

RunStatic<Affine> worldView;

Vec2 AsVector(int x, int y)
{
    return {static_cast<float>(x), static_cast<float>(y)};
}

Vec2 Pixels()
{
    const platform::PixelSize size = platform::Current().window->Size();
    // A window of no size counts as 1 x 1, so no scale is worked out from zero.
    return AsVector(std::max(size.width, 1), std::max(size.height, 1));
}

} // namespace

Vec2 Size()
{
    return Pixels() / CanvasScale(Pixels());
}

Rect SafeArea()
{
    const platform::PixelRect safe = platform::Current().window->SafeArea();
    return ToPixels().Inverse() * Rect::FromSize(AsVector(safe.x, safe.y), AsVector(safe.width, safe.height));
}

Affine ToPixels()
{
    const float scale = CanvasScale(Pixels());
    // The y axis is flipped: at scale 0.5 and 960 pixels of height, y = 0 lands on 960 and y =
    // 1920 on 0.
    return {{scale, 0}, {0, -scale}, {0, Pixels().y}};
}

void SetWorldView(const Affine& worldToScreen)
{
    *worldView = worldToScreen;
}

const Affine& WorldView()
{
    return *worldView;
}

Vec2 FromWorld(Vec2 worldPoint)
{
    return *worldView * worldPoint;
}

Vec2 ToWorld(Vec2 screenPoint)
{
    return worldView->Inverse() * screenPoint;
}

} // namespace ct::Screen
