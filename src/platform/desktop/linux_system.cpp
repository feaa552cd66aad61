/*
 * Answers what the program asks of a Linux machine: its clocks, clipboard, network state,
 * language, hardware and data folder. The answers come from the C library, SDL, environment
 * variables and files under /proc and /sys. Missing files and variables read as empty strings,
 * which the callers replace with a fallback or pass on as unknown. The data folder has no last
 * resort, so its lookup throws.
 */
#include "platform/desktop/desktop.h"
#include "platform/desktop/owned.h"
#include "platform/unicode.h"

#include <SDL.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <thread>

namespace ct::platform {
namespace {

// The game asks about the network every frame, which is too often to list the interfaces.
constexpr double kNetworkCheckSeconds = 2;

double Seconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::string FirstLine(const char* file)
{
    std::string line;
    std::getline(std::ifstream(file), line);
    return line;
}

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Looks for an interface that is up and not loopback, which does not prove that the internet can
// be reached. If the list is unavailable, a network is assumed.
Reachability CheckInterfaces()
{
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return Reachability::LocalNetwork;
    const Owned<ifaddrs, freeifaddrs> list{first};
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if ((entry->ifa_flags & IFF_UP) && !(entry->ifa_flags & IFF_LOOPBACK))
            return Reachability::LocalNetwork;
    }
    return Reachability::None;
}

class MachineClock final : public Clock {
public:
    double UtcSeconds() const override { return Seconds(CLOCK_REALTIME); }
    // Unlike CLOCK_MONOTONIC, this goes on counting while the machine is suspended.
    double SecondsSinceBoot() const override { return Seconds(CLOCK_BOOTTIME); }
    std::string BootId() const override { return bootId; }
    void Sleep(double seconds) override { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

    int UtcOffset(int64_t utc) const override
    {
        const time_t moment = utc;
        tm local{};
        // tm_gmtoff includes daylight saving; a date that cannot be converted counts as UTC.
        return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
    }

private:
    std::string bootId = FirstLine("/proc/sys/kernel/random/boot_id");
};

class DesktopSystem final : public System {
public:
    std::string Clipboard() const override
    {
        const Owned<char, SDL_free> text{SDL_GetClipboardText()};
        return text ? RepairUtf8(text.get()) : "";
    }

    void SetClipboard(std::string_view text) override { SDL_SetClipboardText(std::string(text).c_str()); }

    Reachability Network() const override
    {
        // The first call checks at once, as nextNetworkCheck starts at 0; after a check at 100 s
        // the answer is reused until 102 s.
        if (const double now = Seconds(CLOCK_BOOTTIME); now >= nextNetworkCheck) {
            network = CheckInterfaces();
            nextNetworkCheck = now + kNetworkCheckSeconds;
        }
        return network;
    }

    std::string Locale() const override
    {
        for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            const std::string value = Environment(variable);
            // Cuts off the encoding, the modifier and further languages: "pt_BR.UTF-8" gives
            // "pt_BR" and "de:fr" gives "de". "C.UTF-8" becomes "C" and moves on to the next
            // variable.
            const std::string name = value.substr(0, value.find_first_of(".:@"));
            if (!name.empty() && name != "C" && name != "POSIX")
                return name;
        }
        return "en";
    }

    DeviceInfo Device() const override
    {
        utsname kernel{};
        uname(&kernel);
        const std::string product = FirstLine("/sys/class/dmi/id/product_name");
        // Machines without a readable product name report their architecture, such as x86_64.
        return {.model = product.empty() ? kernel.machine : RepairUtf8(product),
            .operatingSystem = fmt::format("{} {}", kernel.sysname, kernel.release),
            .processorCount = SDL_GetCPUCount(),
            .memoryMegabytes = SDL_GetSystemRAM()};
    }

private:
    /// SDL hands the address to xdg-open as one argument; no shell sees it.
    bool Open(const std::string& url) override { return SDL_OpenURL(url.c_str()) == 0; }

    mutable Reachability network = Reachability::None;
    mutable double nextNetworkCheck = 0;
};

} // namespace

std::unique_ptr<Clock> MakeMachineClock()
{
    return std::make_unique<MachineClock>();
}

std::unique_ptr<System> MakeDesktopSystem()
{
    return std::make_unique<DesktopSystem>();
}

std::filesystem::path DefaultDataFolder(const std::string& appName)
{
    // An unset variable makes an empty path, which is not absolute, so it falls through just as a
    // relative one does.
    if (const std::filesystem::path data = Environment("XDG_DATA_HOME"); data.is_absolute())
        return data / appName;
    if (const std::filesystem::path home = Environment("HOME"); home.is_absolute())
        return home / ".local/share" / appName;
    throw StartError("no place for the saved game: HOME is not set, and no data folder was named");
}

} // namespace ct::platform
