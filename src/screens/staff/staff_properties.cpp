/*
 * Turns the property rows of a staff member into the lines that a screen shows. PropertyLinesOf
 * takes the rows of the member's star and branches on whether the member is hired. One who is not
 * gets plain lines from LoadBaseProperties; one who is has each row set against the next star's by
 * Compare. Walking speed, sweeping and cashiering are worked out here as figures, and the other
 * kinds take their text from GameData::Staff().
 */
#include "screens/staff/staff_properties.h"

#include "core/game_data.h"
#include "core/hub/main_single_params.h"
#include "core/main_game.h"
#include "core/rules/game_data_staff.h"
#include "framework/text/localization.h"
#include "platform/log.h"
#include "screens/staff/staff_member.h"

#include <algorithm>

namespace ct {
namespace {

using Row = StaffPropertiesLibData;
using enum STAFF_PROPERTIES;

STAFF_PROPERTIES KindOf(const Row* row)
{
    // A name in the table that the enum lacks becomes UNKNOWN, which the switches below send to
    // their default.
    return FindEnum<STAFF_PROPERTIES>(row->Properties).value_or(UNKNOWN);
}

/// The text of a kind that is shown as a speed or a time; empty for the others.
std::string_view FigureKey(const Row* row)
{
    switch (KindOf(row)) {
    case WALKING_SPEED: return "MoveSpeed";
    case SWEEPING_FASTER: return "SweepingTime";
    case CASHIERING_FASTER: return "CashierTime";
    default: return {};
    }
}

float GetPropertiesValue(const Row* row, float movingSpeed)
{
    // Param1 is in hundredths. A 25 adds 0.25 to a moving speed, but divides a time by 1.25, so 10
    // seconds become 8.
    const float bonus = static_cast<float>(row->Param1) / 100;
    switch (KindOf(row)) {
    case WALKING_SPEED: return movingSpeed + bonus;
    case SWEEPING_FASTER: return static_cast<float>(MainGame::SingleParams().StaffCleanTakeSeconds()) / (bonus + 1);
    case CASHIERING_FASTER: return static_cast<float>(MainGame::SingleParams().StaffCashierTakeSeconds()) / (bonus + 1);
    default: return 0;
    }
}

/// Without a bonus, the plain figure that the bonus will improve.
std::string GetPropertiesString(const Row* row, float movingSpeed)
{
    // The table's own text is used only where there is a bonus to tell of.
    if (row->Param1 != 0)
        return GameData::Staff().GetStringStaffProperties(*row);
    const MainSingleParams& tuning = MainGame::SingleParams();
    switch (KindOf(row)) {
    case WALKING_SPEED: return Localize("MoveSpeed", movingSpeed);
    case SWEEPING_FASTER: return Localize("SweepingTime", tuning.StaffCleanTakeSeconds());
    case WASHING_FASTER: return Localize("WashingSpeed", tuning.DishWashingPerSeconds());
    case CUSTOMER_COME_FASTER: return Localize("CustomerFrequency", tuning.NPCSpawnTime());
    case CASHIERING_FASTER: return Localize("CashierTime", tuning.StaffCashierTakeSeconds());
    default: return {};
    }
}

std::string GetPropertiesStringUpgrade(const Row* row, float movingSpeed)
{
    const std::string_view key = FigureKey(row);
    // An empty key is how the kinds without a figure are told apart, here and in Compare.
    return key.empty() ? GameData::Staff().GetStringStaffProperties(*row)
                       : Localize(key, FormatNumber(GetPropertiesValue(row, movingSpeed), "F2"));
}

std::vector<StaffPropertyLine> LoadBaseProperties(const GameDataStaff::PropertyRows& rows, float movingSpeed)
{
    std::vector<StaffPropertyLine> lines;
    // The moving speed is listed even when no row is about it. When one is, its own line gives the
    // speed, so it does not appear twice.
    if (std::ranges::count(rows, WALKING_SPEED, KindOf) == 0)
        lines.push_back({Localize("MoveSpeed", movingSpeed)});
    for (const Row* row : rows)
        lines.push_back({GetPropertiesString(row, movingSpeed)});
    return lines;
}

StaffPropertyLine Compare(const Row* row, const Row* next, float movingSpeed)
{
    StaffPropertyLine line{GetPropertiesStringUpgrade(row, movingSpeed)};
    // The kind of the current row alone decides between a text and a figure for the next star.
    if (next && FigureKey(row).empty()) {
        line.NextText = GetPropertiesStringUpgrade(next, movingSpeed);
    } else if (next) {
        const float value = GetPropertiesValue(row, movingSpeed);
        const float nextValue = GetPropertiesValue(next, movingSpeed);
        line.NextValue = FormatNumber(nextValue, "F2");
        // Speeds grow and times shrink, so the subtraction is turned round and the sign is written
        // by hand. For 10 seconds, bonuses of 25 and then 50 give 8.00 and 6.67, shown as (-1.33).
        line.Change = KindOf(next) == WALKING_SPEED ? Format("(+{0:F2})", nextValue - value)
                                                    : Format("(-{0:F2})", value - nextValue);
    }
    return line;
}

} // namespace

// Config and Level must both be set, as they are read unchecked.
std::vector<StaffPropertyLine> PropertyLinesOf(const StaffMember& member)
{
    const StaffConfigsLibData& config = *member.Config;
    const auto rows = GameData::Staff().StaffPropertiesLibDatas(config.StaffName, member.Level->Star);
    if (!member.IsHired)
        return LoadBaseProperties(rows, config.MovingSpeed);

    // The stars' rows are paired by position.
    const auto next = GameData::Staff().StaffPropertiesLibDatas(config.StaffName, member.Level->Star + 1);
    // No rows at all means that there is no higher star to compare with, so only a shorter list
    // that is not empty is logged.
    if (!next.empty() && next.size() < rows.size())
        Log::Warning("[EntityStaffInfo] {} has {} properties at star {} and {} at the next", config.StaffName,
            rows.size(), member.Level->Star, next.size());
    std::vector<StaffPropertyLine> lines;
    // A row without a partner gets its text alone. Surplus rows of the next star are not shown.
    for (size_t index = 0; index < rows.size(); ++index)
        lines.push_back(Compare(rows[index], index < next.size() ? next[index] : nullptr, config.MovingSpeed));
    return lines;
}

} // namespace ct
