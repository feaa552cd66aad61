#pragma once

#include "platform/platform.h"

/// The parts of a Linux desktop, from which `Platform` is put together.
namespace ct::platform {

struct Display {
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
};

Display OpenDesktopDisplay(const MachineOptions& options);
/// Draws what `window` would show, with no display.
std::unique_ptr<Renderer> MakeOffscreenRenderer(const Window& window);

/// A silent device where the machine has none.
std::unique_ptr<AudioDevice> OpenAudioDevice();
std::unique_ptr<Clock> MakeMachineClock();
std::unique_ptr<System> MakeDesktopSystem();
/// Polling waits for each reply until it is `patienceSeconds` old, so that a simulated clock does not outrun a server.
std::unique_ptr<Http> MakeNetworkHttp(double patienceSeconds);

std::filesystem::path DefaultDataFolder(const std::string& appName);

} // namespace ct::platform
