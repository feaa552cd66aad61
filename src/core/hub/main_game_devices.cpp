/*
 * Sorts the machine into a performance class, sets the frame cap to match, and makes an ID from
 * the device's own. DetectDevice judges the hardware when no class is stored and keeps the result;
 * later runs read it back, so the class stays the same even if GetGPUPerformance would now say
 * otherwise.
 */
#include "core/hub/main_game_devices.h"

#include "common/helper.h"
#include "core/clock/time_controller.h"
#include "engine/scene/time.h"
#include "platform/log.h"
#include "platform/platform.h"

#include <charconv>

namespace ct {

using enum GPU_PERFORMANCE;

static constexpr std::string_view kGraphicSettingKey = "device_graphic_setting";

void MainGameDevices::DetectDevice()
{
    platform::Preferences& preferences = *platform::Current().preferences;
    const std::string stored = preferences.Plain().GetString(kGraphicSettingKey);
    if (stored.empty()) {
        Pri_SetPerformance(GetGPUPerformance());
        preferences.Plain().SetString(kGraphicSettingKey, ToString(performance));
        preferences.Flush();
        return;
    }
    Log::Info("Cached setting tempSetting = {}", stored);
    // A stored text that is none of these three changes neither the class nor the frame cap.
    for (const GPU_PERFORMANCE profile : {LOW, MEDIUM, HIGH}) {
        if (stored == ToString(profile))
            Pri_SetPerformance(profile);
    }
}

void MainGameDevices::Pri_SetPerformance(GPU_PERFORMANCE profile)
{
    performance = profile;
    Time::SetFrameCap(profile == LOW ? 30 : profile == MEDIUM ? 45 : 60);
    Log::Info("Detect {} Setting", profile);
}

GPU_PERFORMANCE MainGameDevices::GetGPUPerformance() const
{
    const platform::DeviceInfo device = platform::Current().system->Device();
    const auto hasAtLeast = [&](int megabytes, int processors) {
        // The smaller of the two memories counts: 4096 MB with 200 MB for graphics fails a need of
        // 251.
        return std::min(device.memoryMegabytes, device.graphicsMemoryMegabytes) >= megabytes
            && device.processorCount >= processors;
    };
    // Without a clock speed only the processors count: one is LOW, two MEDIUM, three or more HIGH.
    if (device.processorMegahertz <= 0)
        return device.processorCount == 1 ? LOW : device.processorCount > 2 ? HIGH : MEDIUM;
    if (device.processorMegahertz <= 500)
        return LOW;
    if (device.processorMegahertz <= 700)
        return hasAtLeast(251, 2) ? MEDIUM : LOW;
    return hasAtLeast(501, 3) ? HIGH : MEDIUM;
}

std::string MainGameDevices::GetDeviceID() const
{
    const std::string hex = platform::Current().DeviceId();
    uint64_t number = 0;
    // An ID that does not start with a hex digit, or does not fit 64 bits, gives an empty result.
    if (std::from_chars(hex.data(), hex.data() + hex.size(), number, 16).ec != std::errc{})
        return {};
    return Helper::ULongToBase62(number + static_cast<uint64_t>(TimeController::GetTimestampFromRealTime()));
}

} // namespace ct
