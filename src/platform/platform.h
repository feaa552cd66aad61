#pragma once

#include "platform/audio_device.h"
#include "platform/clock.h"
#include "platform/http.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/renderer.h"
#include "platform/settings.h"
#include "platform/start_error.h"
#include "platform/system.h"
#include "platform/window.h"

namespace ct::platform {

struct Services;
struct StandIns;

struct MachineOptions {
    std::string title;
    std::string appName; ///< Names the folder below the XDG data folder.
    std::filesystem::path dataDir; ///< Empty for that folder.
    std::filesystem::path settingsFile; ///< The shipped settings.ini.
    std::optional<PixelSize> size; ///< None for a portrait window that fits the display.
    bool fullscreen = false;
};

struct SimulationOptions {
    std::filesystem::path dataDir; ///< Empty keeps the preferences in memory and writes no file.
    std::filesystem::path settingsFile; ///< The shipped settings.ini; without it every setting starts empty.
    PixelSize size{1080, 1920};
    bool draw = false; ///< Really draws, off screen, in place of the null renderer.
    uint64_t seed = 1;
    SimulatedClock clock; ///< Holds the date and the time zone to start from.
    std::string locale = "en_US";
    FakeServer network; ///< Empty for the real network.
};

/// Everything that the game gets from outside. A test may replace any part before the game starts.
struct Platform {
    /// The newest platform is the current one for as long as it lives.
    Platform();
    ~Platform();
    Platform(const Platform&) = delete;

    /// Both throw `StartError`.
    static std::unique_ptr<Platform> OpenMachine(const MachineOptions& options);
    static std::unique_ptr<Platform> Simulate(const SimulationOptions& options = {});

    /// Once a frame: delivers web replies and the services' answers.
    void Poll();

    /// Sixteen hexadecimal digits, drawn once for an installation.
    std::string DeviceId();

    std::filesystem::path dataDir;
    Settings settings;
    Random random;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<AudioDevice> audio;
    std::unique_ptr<System> system;
    std::unique_ptr<Http> http;
    std::unique_ptr<StandIns> standIns; ///< What serves `services`, for steering it: services/services.h.
    std::unique_ptr<Services> services;

    /// `clock` and `system` in a simulated run; null on the real machine.
    SimulatedClock* simulatedClock = nullptr;
    SimulatedSystem* simulatedSystem = nullptr;
};

/// Throws `std::logic_error` when there is none.
Platform& Current();

} // namespace ct::platform
