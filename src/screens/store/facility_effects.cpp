/*
 * Turns a facility's property rows into at most two lines of text. RowsAt picks the rows for a
 * level's star, TotalOf replaces some values with the restaurant's total, and Print adds the
 * number format and unit. For a held model with a next level, LoadPropertiesNextLevel then adds
 * the value after the upgrade and the gain.
 */
#include "screens/store/facility_effects.h"

#include "core/game_data.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/game_data_tier.h"
#include "engine/base/numbers.h"
#include "framework/enum_helpers.h"
#include "framework/text/localization.h"
#include "framework/text/localized_text.h"
#include "screens/store/facility_model.h"

#include <cmath>

namespace ct {
namespace {

using Row = FacilityPropertiesLibData;
using enum FACILITY_PROPERTIES;

constexpr size_t kLines = 2;
constexpr float kPercent = 100;

FACILITY_PROPERTIES KindOf(const Row& row)
{
    return EnumHelpers<FACILITY_PROPERTIES>::Convert(row.Properties);
}

std::vector<const Row*> RowsAt(const FacilityLevelConfigsLibData& level)
{
    std::vector<const Row*> rows = GameData::Facility().FacilityPropertiesData(level.FacilityName);
    std::erase_if(rows, [&](const Row* row) { return row->Star != level.Star; });
    // Taking the smaller size only cuts the list; a plain resize to two would pad a single row
    // with a null pointer.
    rows.resize(std::min(rows.size(), kLines));
    return rows;
}

/// Some kinds add up over the stars, and are shown as the restaurant's present total.
std::optional<float> TotalOf(const Row& row)
{
    switch (KindOf(row)) {
    case DIRTY_LIMIT_INCREASE:
        return static_cast<float>(GameData::Facility().GetDirtyDishLimitFromFacilityName(row.FacilityName));
    // The speed is a fraction, so 1.25 becomes 125. Rounding removes the small errors of float
    // multiplication.
    case WASHING_SPEED: return std::nearbyint(GameData::Facility().GetWashingSpeed() * kPercent);
    case OFFLINE_COIN_INCOME: return static_cast<float>(GameData::Tier().OfflineIncomeCashPerMin());
    default: return std::nullopt;
    }
}

float GetValueProperties(const Row& row)
{
    return TotalOf(row).value_or(row.ValueFloat);
}

std::string_view GetCharPercentProperties(FACILITY_PROPERTIES kind)
{
    return kind == UNKNOWN || kind == OFFLINE_COIN_INCOME || kind == DIRTY_LIMIT_INCREASE ? "" : "%";
}

std::string Print(const Row& row, float value)
{
    // The dirty dish limit is a count, so it prints as a whole number without a unit.
    if (KindOf(row) == DIRTY_LIMIT_INCREASE)
        return std::to_string(Saturate<int32_t>(value));
    return Format("{0:F1}{1}", value, GetCharPercentProperties(KindOf(row)));
}

std::string NameOf(const Row& row)
{
    return LocalizedText::FirstWordToUpper(Localize(row.Properties));
}

void LoadPropertiesNextLevel(
    FacilityEffect& line, bool isFirstLine, const Row& next, const std::vector<const Row*>& current)
{
    // Rows are matched by property, not by position, as the two levels may list them differently.
    const auto same = std::ranges::find(current, next.Properties, &Row::Properties);
    float value = next.ValueFloat;
    // For an ordinary kind the gain is the difference: 15 after 10 gives 5.
    float plus = same == current.end() ? 0 : value - (*same)->ValueFloat;
    if (const std::optional<float> total = TotalOf(next)) {
        // For a totalled kind the next row's value is itself the gain: a total of 20 and a row of
        // 5 give 25. Washing speed is scaled first to match its total, so 120 and a row of 0.1
        // give 130.
        plus = KindOf(next) == WASHING_SPEED ? value * kPercent : value;
        value = *total + plus;
    }
    // A line that exists only at the next level has no name yet.
    if (line.Name.empty())
        line.Name = NameOf(next);
    line.NewValue = Print(next, value);
    // A property that is new at the next level shows its value but no gain.
    if (same == current.end())
        return;
    // The second line gives the gain as it stands, like its present value.
    if (isFirstLine || KindOf(next) == DIRTY_LIMIT_INCREASE)
        line.PlusValue = Format("(+{0})", Print(next, plus));
    else
        line.PlusValue = Format("(+{0}{1})", plus, GetCharPercentProperties(KindOf(next)));
}

} // namespace

std::vector<FacilityEffect> FacilityEffectsOf(const FacilityModel& model)
{
    const std::vector<const Row*> current = RowsAt(*model.ConfigLevelDataCurent);
    std::vector<FacilityEffect> lines;
    for (const Row* row : current) {
        const float value = GetValueProperties(*row);
        // From the second line on, the value is printed bare, so 15 reads "15" with no percent
        // sign; the dirty dish limit keeps its own format.
        const bool isPlain = !lines.empty() && KindOf(*row) != DIRTY_LIMIT_INCREASE;
        lines.push_back({NameOf(*row), isPlain ? Format("{0}", value) : Print(*row, value), {}, {}});
    }
    if (model.IsHeld() && model.ConfigLevelDataNextLevel) {
        const std::vector<const Row*> next = RowsAt(*model.ConfigLevelDataNextLevel);
        // The next level may have more rows than the present one. The larger count adds empty
        // lines for them and never drops a present line.
        lines.resize(std::max(lines.size(), next.size()));
        for (size_t index = 0; index < next.size(); ++index)
            LoadPropertiesNextLevel(lines[index], index == 0, *next[index], current);
    }
    return lines;
}

} // namespace ct
