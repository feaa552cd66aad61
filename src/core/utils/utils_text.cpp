/*
 * Produces and checks text for the interface: durations, shortened numbers, Roman numerals,
 * version numbers and bad words. Durations are split into units, and either joined from localized
 * parts through FormatTimePart and CombineTimeParts or written as a clock. The conversions keep no
 * state of their own; localized texts and the bad word table are read at each call. A language
 * change is passed on to language objects first and to the views after that.
 */
#include "common/g_utils.h"
#include "config/profile_tables.h"
#include "core/scene_link.h"
#include "core/utils/main_game_utils.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "framework/text/language_objects.h"
#include "framework/text/localization.h"
#include "framework/views/view_manager.h"
#include "platform/log.h"
#include "platform/unicode.h"

#include <algorithm>
#include <cmath>

namespace ct {

std::string MainGameUtils::TextOf(std::string_view key)
{
    return Localization::GetLocalizedString(key);
}

std::string MainGameUtils::GetFormatClockFromSeconds(int64_t intervalToExpire, TimeFormat timeFormat) const
{
    // Negative intervals count as 0, so an expired timer never shows a minus sign. As an example,
    // 93784 seconds split into 1 day, 2 hours, 3 minutes and 4 seconds.
    const int64_t total = std::max<int64_t>(intervalToExpire, 0);
    const int64_t days = total / GUtils::SECONDS_PER_DAY;
    const int64_t hours = total % GUtils::SECONDS_PER_DAY / 3600;
    const int64_t minutes = total % 3600 / 60;
    const int64_t seconds = total % 60;

    // Padding applies only to minutes and seconds, and only in the formats ending in "mmss"; days
    // and hours are never padded.
    const auto inUnits = [&](int32_t maxElement, bool padZero) {
        const std::string parts[] = {FormatTimePart(days, TextOf("FORMATTIME_DAY"), false),
            FormatTimePart(hours, TextOf("FORMATTIME_HOUR"), false),
            FormatTimePart(minutes, TextOf("FORMATTIME_MIN"), padZero),
            FormatTimePart(seconds, TextOf("FORMATTIME_SEC"), padZero)};
        return CombineTimeParts(maxElement, parts);
    };
    using enum TimeFormat;
    if (timeFormat == Format_max2_dhmmss || timeFormat == Format_max2_dhms)
        return inUnits(2, timeFormat == Format_max2_dhmmss);
    if (timeFormat == Format_max3_dhmmss || timeFormat == Format_max3_dhms)
        return inUnits(3, timeFormat == Format_max3_dhmmss);
    if (timeFormat == Format_full_dhmmss || timeFormat == Format_full_dhms)
        return inUnits(4, timeFormat == Format_full_dhmmss);

    // With days present only two more fields fit. 86709 seconds are 1 day, 5 minutes and 9
    // seconds; as there are no hours, the clock part reads "05:09" for minutes and seconds,
    // otherwise it would be hours and minutes.
    if (days > 0) {
        return Format("{0}{1} {2:D2}:{3:D2}", days, TextOf("FORMATTIME_DAY_UPCASE"), hours > 0 ? hours : minutes,
            hours > 0 ? minutes : seconds);
    }
    return hours > 0 ? Format("{0:D2}:{1:D2}:{2:D2}", hours, minutes, seconds)
                     : Format("{0:D2}:{1:D2}", minutes, seconds);
}

std::string MainGameUtils::FormatTimePart(int64_t value, std::string_view unit, bool padZero) const
{
    // A zero value gives empty text, which CombineTimeParts drops. A total of zero seconds
    // therefore yields an empty string in the unit formats, whereas the clock format shows
    // "00:00".
    return value > 0 ? FormatNumber(value, padZero ? "D2" : "").append(unit) : "";
}

std::string MainGameUtils::CombineTimeParts(int32_t maxElement, std::span<const std::string> parts) const
{
    std::vector<std::string> shown;
    for (const std::string& part : parts) {
        // The limit counts units shown, not positions: 1 hour, 0 minutes and 5 seconds with a
        // limit of 2 gives the hour and the seconds.
        if (!part.empty() && std::ssize(shown) < maxElement)
            shown.push_back(part);
    }
    return std::string(Trim(Join(shown, " ")));
}

std::string MainGameUtils::StringFormatManual(float input, int32_t numberDecimal) const
{
    // At least one decimal place is allowed, even if numberDecimal is 0 or negative. A value of 2
    // gives "0.##", where trailing zeros are left out.
    const std::string pattern = "0." + std::string(static_cast<size_t>(std::max(numberDecimal, 1)), '#');
    // Exactly 1,000,000 is still written in full. Above that the value is shown in thousands, so
    // 2,500,000 becomes 2500 plus the localized suffix.
    if (input > 1'000'000)
        return FormatNumber(input / 1000, pattern) + TextOf("FORMAT_NUMBER_3DECIMAL");
    return FormatNumber(input, pattern);
}

std::string MainGameUtils::StringShortenNumber(double input) const
{
    static constexpr std::string_view kSuffixes[] = {"", "K", "M", "B", "T", "AA", "AB", "AC", "AD", "AE", "AF", "AG",
        "AH", "AJ", "AU", "AK", "AL", "AO", "AP", "AQ", "AR", "AS", "AT"};
    if (input < 100'000)
        return FormatNumber(input);
    // Each suffix stands for three more digits. For 1,500,000 the logarithm is about 6.2, giving
    // group 2 and "1.5M". The cap keeps the index inside the table, so larger values keep the last
    // suffix and just grow longer.
    const size_t group = std::min(Saturate<size_t>(std::log10(input)) / 3, std::size(kSuffixes) - 1);
    return FormatNumber(input / std::pow(10.0, 3.0 * static_cast<double>(group)), "0.#").append(kSuffixes[group]);
}

std::string MainGameUtils::ConvertToRoman(int32_t number) const
{
    static constexpr std::pair<int32_t, std::string_view> kNumerals[]
        = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"}, {40, "XL"}, {10, "X"},
            {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"}};
    if (number < 1 || number > 3999) {
        Log::Error("Invalid number. Please enter a number between 1 and 3999.");
        return {};
    }
    std::string roman;
    // Works only because the values descend and include the subtractive pairs: 1994 takes M, CM,
    // XC and IV in turn, giving "MCMXCIV".
    for (const auto& [value, numeral] : kNumerals) {
        for (; number >= value; number -= value)
            roman += numeral;
    }
    return roman;
}

// Packs three parts into one comparable number, so "1.2.3" becomes 1002003. The order holds while
// the second and third parts stay below 1000. Anything but three numeric parts gives 0.
int32_t MainGameUtils::ConvertStringVersionToInt(std::string_view versionString) const
{
    const std::vector<std::string> parts = Split(versionString, '.');
    if (parts.size() != 3)
        return 0;
    int64_t version = 0;
    for (const std::string& part : parts) {
        const auto number = ParseNumber<int32_t>(part);
        if (!number)
            return 0;
        version = version * 1000 + *number;
    }
    // The sum is kept in 64 bits and clamped at the end, so "3000.0.0" gives the largest int32_t
    // instead of wrapping.
    return Saturate<int32_t>(version);
}

bool MainGameUtils::CheckBadWord(std::string_view txtSource) const
{
    // Lowercasing and removing blanks lets "B a D" match "bad". The search is for substrings, so a
    // listed word is also found inside a longer one or across two words. Table entries need to be
    // lowercase and without blanks to match.
    const std::string lower = platform::ToLower(txtSource);
    std::string squeezed;
    for (const std::string_view character : platform::SplitCharacters(lower))
        squeezed += platform::Trim(character);
    return std::ranges::any_of(BadWordConfig::Instance->dataArray(),
        [&](const BadWordConfigLibData* word) { return Contains(squeezed, word->Id); });
}

void MainGameUtils::ProcessWhenLanguageChange()
{
    LanguageObjectTrigger::LanguageChange();
    SceneLink::Tell().RefreshUI.Emit();
    ViewManager::SendEvent("GameplayMainUI", "REFRESH_UI");
}

} // namespace ct
