/*
 * Holds helpers for weighted draws, resource totals, day numbers, text and network state. The draw
 * and the network queries go through platform::Current(), so they need a platform that is already
 * open. Several helpers build on others here, such as the hour format on the minute format.
 */
#include "common/g_utils.h"

#include "core/clock/time_controller.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/unicode.h"

#include <numeric>

namespace ct::GUtils {

size_t GetIndexWithWeight(std::span<const float> weights, bool showDebug)
{
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    const float roll = platform::Current().random.Range(0.0f, total);
    if (showDebug)
        Log::Error("Total Weight = {0}; randomValue = {1}", total, roll);

    // Adds up weights until the sum reaches the roll. Weights 1, 3 and 6 total 10; a roll of 3.5
    // passes the sum 1 and stops at 4, giving index 1.
    float sum = 0;
    for (size_t index = 0; index < weights.size(); ++index) {
        sum += weights[index];
        if (roll <= sum)
            return index;
    }
    return 0;
}

std::vector<GeneralResourceData> CombineResourceList(const std::vector<GeneralResourceData>& resources)
{
    std::vector<GeneralResourceData> combined;
    for (const GeneralResourceData& resource : resources) {
        auto total = std::ranges::find_if(combined, [&](const GeneralResourceData& other) {
            return other.ResourceGroup == resource.ResourceGroup && other.ResourceName == resource.ResourceName;
        });
        // A new entry starts at "0", so the addition below serves first and repeated resources
        // alike. The iterator from emplace must be taken over, since growth of the vector
        // invalidates the old one.
        if (total == combined.end())
            total = combined.emplace(total, resource.ResourceGroup, resource.ResourceName, "0");
        total->SetValue(SaturatingAdd(total->ValueLong(), resource.ValueLong()));
    }
    return combined;
}

int GetNDay()
{
    return GetNDay(TimeController::GetTimestampFromRealTime());
}

int GetNDay(int64_t time)
{
    // Whole division makes 86399 day 0 and 86400 day 1.
    return Saturate<int>(time / SECONDS_PER_DAY);
}

int64_t GetTimeFromTimeCompact(int64_t timeCompact)
{
    return SaturatingAdd(timeCompact, TIME_DIFT_TO_2015);
}

std::string GetStringMinuteAndSec(int64_t seconds)
{
    seconds = std::max<int64_t>(seconds, 0);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::string GetStringHourAndMinuteAndSec(int64_t seconds)
{
    seconds = std::max<int64_t>(seconds, 0);
    // 3725 seconds give 1 hour and a remainder of 125, so "01:02:05"; the minute format alone
    // would write "62:05".
    return fmt::format("{:02}:{}", seconds / 3600, GetStringMinuteAndSec(seconds % 3600));
}

std::string GetLevelOptByLevel(int level)
{
    static constexpr const char* kNumerals[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};
    // Levels outside the table come out as digits, so 11 gives "11" and 0 gives "0".
    return level >= 1 && level <= std::ssize(kNumerals) ? kNumerals[level - 1] : std::to_string(level);
}

std::string FormatCurrency(double amount, std::string_view currencyCode)
{
    // When the platform yields no text for the currency, the bare amount is written with two
    // decimals and no code.
    return platform::FormatCurrency(amount, platform::ToUpper(currencyCode)).value_or(FormatNumber(amount, "0.00"));
}

bool IsJsonValid(std::string_view text)
{
    text = platform::Trim(text);
    return (text.starts_with('{') && text.ends_with('}')) || (text.starts_with('[') && text.ends_with(']'));
}

bool IsAlphaNum(std::string_view text)
{
    // The check for empty text is needed because all_of is true of an empty range.
    return !text.empty() && std::ranges::all_of(platform::SplitCharacters(text), platform::IsLetterOrDigit);
}

bool IsOffline()
{
    return !platform::Current().system->IsOnline();
}

bool IsOnWifi()
{
    return platform::Current().system->Network() == platform::Reachability::LocalNetwork;
}

bool IsOn3G()
{
    return platform::Current().system->Network() == platform::Reachability::Carrier;
}

} // namespace ct::GUtils
