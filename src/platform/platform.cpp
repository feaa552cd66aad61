/*
 * Assembles the game's surroundings, either from the real machine or from simulated parts. Both
 * ways open the data folder, seed the dice and fill in every device before `Launch` builds the
 * services on top. Each platform also enters a list whose last element is the current one. After
 * that, `Poll` has to be called regularly for web replies and service answers to arrive.
 */
#include "platform/platform.h"

#include "platform/crypto.h"
#include "platform/desktop/desktop.h"
#include "platform/headless.h"
#include "platform/services/services.h"

#include <fmt/core.h>

#include <cstring>

namespace ct::platform {
namespace {

constexpr std::string_view kDeviceIdKey = "device_id";
constexpr double kSimulatedPatienceSeconds = 1;

// Oldest first. The pointers do not own; constructor and destructor keep the list in step with the
// objects.
std::vector<Platform*> living;

uint64_t UnpredictableNumber()
{
    uint64_t number = 0;
    std::memcpy(&number, SecureRandomBytes(sizeof number).data(), sizeof number);
    return number;
}

void OpenDataFolder(Platform& platform, const std::filesystem::path& folder, const std::filesystem::path& settingsFile)
{
    platform.dataDir = folder;
    // Without a folder the preferences live in memory only, and `Settings::Load` gets an empty
    // second path.
    platform.preferences
        = folder.empty() ? std::make_unique<Preferences>() : std::make_unique<Preferences>(folder / "preferences");
    if (!settingsFile.empty())
        platform.settings = Settings::Load(settingsFile, folder.empty() ? folder : folder / "settings.ini");
}

void Launch(Platform& platform)
{
    platform.standIns = std::make_unique<StandIns>(platform);
    platform.services = std::make_unique<Services>(platform.standIns->AsServices());
    platform.clock->MarkLaunch();
}

} // namespace

Platform::Platform()
{
    living.push_back(this);
}

Platform::~Platform()
{
    // Erases by value rather than popping the last, so platforms may be destroyed in any order. If
    // the newest goes, the one opened before it becomes current again.
    std::erase(living, this);
}

std::unique_ptr<Platform> Platform::OpenMachine(const MachineOptions& options)
{
    auto platform = std::make_unique<Platform>();
    OpenDataFolder(*platform, options.dataDir.empty() ? DefaultDataFolder(options.appName) : options.dataDir,
        options.settingsFile);
    platform->random.Seed(UnpredictableNumber());
    platform->clock = MakeMachineClock();

    Display display = OpenDesktopDisplay(options);
    platform->window = std::move(display.window);
    platform->renderer = std::move(display.renderer);
    platform->audio = OpenAudioDevice();
    platform->system = MakeDesktopSystem();
    platform->http = MakeNetworkHttp(0);
    Launch(*platform);
    return platform;
}

std::unique_ptr<Platform> Platform::Simulate(const SimulationOptions& options)
{
    auto platform = std::make_unique<Platform>();
    OpenDataFolder(*platform, options.dataDir, options.settingsFile);
    platform->random.Seed(options.seed);
    auto clock = std::make_unique<SimulatedClock>(options.clock);
    // Taken before the move below, which empties `clock`. The object itself stays where it is, so
    // the pointer holds for as long as `platform->clock` is not replaced.
    platform->simulatedClock = clock.get();
    platform->clock = std::move(clock);

    platform->window = MakeHeadlessWindow(options.size);
    // The offscreen renderer is built on the window, which must therefore exist first.
    platform->renderer = options.draw ? MakeOffscreenRenderer(*platform->window) : MakeNullRenderer();
    platform->audio = std::make_unique<AudioDevice>();
    auto system = std::make_unique<SimulatedSystem>();
    system->locale = options.locale;
    platform->simulatedSystem = system.get();
    platform->system = std::move(system);
    platform->http = options.network ? MakeFakeHttp(options.network) : MakeNetworkHttp(kSimulatedPatienceSeconds);
    Launch(*platform);
    return platform;
}

void Platform::Poll()
{
    http->Poll();
    standIns->answers.Deliver();
}

std::string Platform::DeviceId()
{
    PreferenceSet& stored = preferences->Plain();
    if (!stored.HasKey(kDeviceIdKey)) {
        // Drawn only while no ID is stored, so the first call moves the shared dice on by one roll
        // and later ones do not. Zeros pad short numbers: 255 becomes "00000000000000ff".
        stored.SetString(kDeviceIdKey, fmt::format("{:016x}", random.Next()));
        preferences->Flush();
    }
    return stored.GetString(kDeviceIdKey);
}

Platform& Current()
{
    if (living.empty())
        throw std::logic_error("no platform is open");
    return *living.back();
}

} // namespace ct::platform
