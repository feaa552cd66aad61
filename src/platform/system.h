#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ct::platform {

enum class Reachability { None, Carrier, LocalNetwork };

struct DeviceInfo {
    std::string model;
    std::string operatingSystem;
    int processorCount = 0;
    int processorMegahertz = 0; ///< 0: not reported.
    int memoryMegabytes = 0;
    int graphicsMemoryMegabytes = 0; ///< 0: not reported.
};

/// The operating system's small favours.
class System {
public:
    virtual ~System() = default;

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(std::string_view text) = 0;
    virtual Reachability Network() const = 0;
    /// Such as "en_US" or "zh_TW"; "en" when the user has chosen none.
    virtual std::string Locale() const = 0;
    virtual DeviceInfo Device() const = 0;

    /// Opens an http, https or mailto address. Anything else, the empty text too, opens nothing and gives false.
    bool OpenLink(std::string_view url);
    bool OpenMail(std::string_view to, std::string_view subject, std::string_view body);

    bool IsOnline() const { return Network() != Reachability::None; }
    /// The locale's language alone, such as "en", and its name in English.
    std::string Language() const;
    std::string LanguageName() const;

private:
    virtual bool Open(const std::string& url) = 0;
};

/// A system that answers what a test sets, and remembers what it was asked to open.
class SimulatedSystem final : public System {
public:
    std::string clipboard;
    Reachability network = Reachability::LocalNetwork;
    std::string locale = "en_US";
    DeviceInfo device{
        .model = "Simulated", .operatingSystem = "Simulated", .processorCount = 4, .memoryMegabytes = 4096};
    std::vector<std::string> openedLinks;

    std::string Clipboard() const override { return clipboard; }
    void SetClipboard(std::string_view text) override { clipboard = text; }
    Reachability Network() const override { return network; }
    std::string Locale() const override { return locale; }
    DeviceInfo Device() const override { return device; }

private:
    bool Open(const std::string& url) override;
};

} // namespace ct::platform
