#pragma once

#include "platform/geometry.h"

/// The window as the canvas sees it: at least 1080 x 1920 canvas units, from the bottom left, y up.
/// A "screen point" is in these units, and so is the world position of any node on a canvas.
namespace ct::Screen {

Vec2 Size();
inline Rect Area()
{
    return {{}, Size()};
}
/// The part that no notch or system bar covers.
Rect SafeArea();

/// From screen points to the window's pixels (y down).
Affine ToPixels();

/// The camera says here how it maps the world to screen points.
void SetWorldView(const Affine& worldToScreen);
const Affine& WorldView();
Vec2 FromWorld(Vec2 worldPoint);
Vec2 ToWorld(Vec2 screenPoint);

} // namespace ct::Screen
