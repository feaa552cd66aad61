#pragma once

#include "platform/renderer.h"
#include "platform/window.h"

namespace ct::platform {

/// A window that shows nothing and has only the events posted to it.
std::unique_ptr<Window> MakeHeadlessWindow(PixelSize size);
/// Needs no graphics driver and decodes no picture.
std::unique_ptr<Renderer> MakeNullRenderer();

} // namespace ct::platform
