#pragma once

#include "data/general_resource_data.h"
#include "engine/base/ordered_map.h"

#include <algorithm>
#include <span>

/// Small helpers for the whole game. Those for nodes and geometry are in g_utils_scene.h.
namespace ct::GUtils {

constexpr int SECONDS_PER_DAY = 86400;
constexpr int TIME_DIFT_TO_2015 = 1420070400;

/// A position among the weights, drawn in proportion to them. The first when rounding or negative weights leave none.
size_t GetIndexWithWeight(std::span<const float> weights, bool showDebug = false);

/// A key drawn by weight. When all are excepted it is the first all the same, and the default key when there is none.
template <class Key>
Key GetIDWithWeight(
    const OrderedMap<Key, float>& weights, const std::vector<Key>& exceptionList = {}, bool showDebug = false)
{
    std::vector<const Key*> keys;
    std::vector<float> shares;
    for (const auto& [key, weight] : weights) {
        if (std::ranges::find(exceptionList, key) == exceptionList.end()) {
            keys.push_back(&key);
            shares.push_back(weight);
        }
    }
    if (keys.empty())
        return weights.empty() ? Key{} : weights.begin()->first;
    return *keys[GetIndexWithWeight(shares, showDebug)];
}

/// One entry for each group and name, in order of first appearance, with the amounts added up.
std::vector<GeneralResourceData> CombineResourceList(const std::vector<GeneralResourceData>& resources);

/// The UTC day number, of today by the game's clock or of a Unix time.
int GetNDay();
int GetNDay(int64_t time);
/// Seconds since 2015 as Unix seconds.
int64_t GetTimeFromTimeCompact(int64_t timeCompact);

/// "01:05" and "01:01:05". The first part grows as far as it has to.
std::string GetStringMinuteAndSec(int64_t seconds);
std::string GetStringHourAndMinuteAndSec(int64_t seconds);
/// Roman numerals up to X.
std::string GetLevelOptByLevel(int level);
std::string FormatCurrency(double amount, std::string_view currencyCode);

/// Looks only at the outer brackets.
bool IsJsonValid(std::string_view text);
bool IsAlphaNum(std::string_view text);

bool IsOffline();
bool IsOnWifi();
bool IsOn3G();

// For eight flags, `bit` is a mask.

constexpr bool IsBitOn(uint8_t status, uint8_t bit)
{
    return (status & bit) != 0;
}

constexpr uint8_t SetBit(uint8_t status, uint8_t bit)
{
    return status | bit;
}

constexpr uint8_t RemoveBit(uint8_t status, uint8_t bit)
{
    return status & ~bit;
}

// For sixty-four, it is the flag's number.

constexpr bool IsContainBit(int64_t data, int bit)
{
    return ((data >> (bit & 63)) & 1) != 0;
}

constexpr void SetBit(int64_t& result, int64_t data, int bit)
{
    result = data | static_cast<int64_t>(uint64_t{1} << (bit & 63));
}

} // namespace ct::GUtils
