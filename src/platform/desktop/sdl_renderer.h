#pragma once

#include "platform/renderer.h"

struct SDL_Window;

namespace ct::platform {

/// Opens a hidden window for OpenGL, with the video driver that the hints name. Throws `StartError`.
std::shared_ptr<SDL_Window> OpenSdlWindow(const std::string& title, uint32_t flags);

std::unique_ptr<Renderer> MakeWindowRenderer(std::shared_ptr<SDL_Window> window);

} // namespace ct::platform
