// Numbers that must run without gaps or stay within bounds, and names that are matched by substring.
#include "playtest/check/tables/all_tables.h"
#include "playtest/check/tables/names.h"
#include "playtest/check/tables/table_set.h"

#include <algorithm>

namespace ct::check {
namespace {

/// Scaled cash is worked out in floats and rounded down to hundreds.
constexpr int64_t kLeastScaledCash = 100;
// Stays below 16,777,216, up to which a float holds every whole number exactly.
constexpr int64_t kMostScaledCash = 16'000'000;

// Compares the rows in the order given, without sorting them. Of 1, 2, 4 the third is reported,
// because 3 should come. It stops there, as otherwise each later row would be reported for the
// same gap. No rows at all pass.
void CheckRun(const TableSet& tables, std::string_view what, auto rows, auto field, int32_t first)
{
    for (const auto* row : rows) {
        if (!tables.Expect(row->*field == first, "{} has {} where {} should come", what, row->*field, first))
            return;
        ++first;
    }
}

// The whole table is one run that starts at 1.
template <class Table>
void CheckRunOfRows(const TableSet& tables, auto field)
{
    CheckRun(tables, tables.Get<Table>().TableName(), tables.Rows<Table>(), field, 1);
}

// Each key's rows are a run of their own, and the count starts again at `first` for each. The key
// goes into the message, so that the broken group can be found.
template <class Table, class Groups>
void CheckRunOfGroups(const TableSet& tables, Groups Table::* member, auto field, int32_t first)
{
    const Table& table = tables.Get<Table>();
    for (const std::string_view key : (table.*member).Keys())
        CheckRun(tables, fmt::format("{}: {}", table.TableName(), key), (table.*member).Find(key), field, first);
}

/// `percentOf` picks the surcharge from a multiplier row.
void CheckScaledCash(const TableSet& tables, std::string_view what, std::string_view value, auto percentOf)
{
    // The worst case over all multiplier rows. It starts at 0, so without rows, or with negative
    // percentages only, the cash is judged unscaled.
    int32_t highest = 0;
    for (const auto* row : tables.Rows<WorldMapResourceMultiplier>())
        highest = std::max(highest, percentOf(*row));
    // Text that is no number counts as 0 and so fails the lower bound.
    const double cash = ParseNumber<double>(value).value_or(0);
    tables.Expect(cash >= kLeastScaledCash, "{}: {} cash is rounded down to nothing", what, value);
    // With a highest surcharge of 60, cash of 10,000,000 comes to exactly 16,000,000 and just
    // passes. The sum is done in doubles, so it cannot wrap around as an integer would.
    tables.Expect(cash * (100 + highest) / 100 <= kMostScaledCash, "{}: {} cash is too much to scale", what, value);
}

void CheckAllScaledCash(const TableSet& tables)
{
    for (const auto* row : tables.Rows<FacilityLevelConfigs>()) {
        // The first star is left out, as its cost has no surcharge among the rates chosen here.
        // Stars above 3 would be judged by the rate for 3.
        if (row->Star > 1 && row->CostResourceName == "Cash") {
            CheckScaledCash(tables, row->FacilityName, row->CostResourceValue, [&](const auto& rates) {
                return row->Star == 2 ? rates.FacilityCostUpgradeLv2 : rates.FacilityCostUpgradeLv3;
            });
        }
    }
    for (const auto* row : tables.Rows<MenuUpgradeRequiredConfigs>()) {
        if (row->ResourceName == "Cash") {
            CheckScaledCash(tables, row->MenuType, row->ResourceValue, [&](const auto& rates) {
                const std::array percents{rates.FoodCostUpgradeLv2, rates.FoodCostUpgradeLv3, rates.FoodCostUpgradeLv4,
                    rates.FoodCostUpgradeLv5};
                // Group 2 takes the first percentage and group 5 the last. Group 1 gives -1, which
                // becomes a huge size_t, so the one comparison below turns away groups on both
                // sides and gives them no surcharge.
                const size_t column = row->ResourceRequiredGroup - 2;
                return column < percents.size() ? percents[column] : 0;
            });
        }
    }
    for (const auto* row : tables.Rows<VisitorQuestRewardConfig>()) {
        if (row->ResourceName == "Cash")
            CheckScaledCash(
                tables, row->RewardID, row->ResourceValue, [](const auto& rates) { return rates.IncomePercent; });
    }
}

void CheckDishes(const TableSet& tables)
{
    const auto& levels = tables.Get<MenuLevelConfigs>();
    for (const auto* row : levels.dataArray()) {
        // Equal price and cost fail too: a dish has to earn something at each star.
        tables.Expect(row->ResourceValuePrice > row->ResourceValueCost, "{} sells at a loss at star {}", row->MenuName,
            row->Star);
        // The last row of a dish has no further star to pay for, so its upgrade group is not
        // looked up. Rows are compared by address, which works because the groups and dataArray
        // point at the same rows.
        if (row == levels.Group_MenuName.Find(row->MenuName).back())
            continue;

        std::set<std::string_view> names;
        for (const auto* cost : tables.Get<MenuUpgradeRequiredConfigs>().Group_MenuType.Find(row->MenuType)) {
            if (cost->ResourceRequiredGroup == row->UpgradeRequiredGroupID) {
                // The name is inserted only if the group is Consumables, since && stops early. A
                // step whose costs are all of another kind therefore leaves `names` empty and is
                // reported below as free as well.
                tables.Expect(cost->ResourceGroup == "Consumables" && names.insert(cost->ResourceName).second,
                    "{} upgrades: {} is no consumable, or is listed twice", row->MenuType, cost->ResourceName);
            }
        }
        tables.Expect(!names.empty(), "{} leaves star {} for free", row->MenuName, row->Star);
    }
}

void CheckOfflineIncomeFits(const TableSet& tables)
{
    // Stars are not told apart, so the bonuses of all of a facility's rows are added up. This
    // makes the sum a high estimate of what furniture brings.
    double fromFurniture = 0;
    for (const auto* bonus :
        tables.Get<FacilityProperties>().Group_Properties.Find(FACILITY_PROPERTIES::OFFLINE_COIN_INCOME)) {
        for (const auto* offer : tables.Rows<WorldMapResourceConfig>()) {
            // Each slot that could hold the furniture counts once: a bonus of 2 with three slots
            // adds 6.
            if (offer->ResourceType == KindOf(bonus->FacilityName))
                fromFurniture += bonus->ValueFloat * static_cast<float>(offer->SlotIndexList.size());
        }
    }
    for (const auto* tier : tables.Rows<Tier>()) {
        const auto* rates = tables.Get<WorldMapResourceMultiplier>().Index_TierType.Find(tier->TierType);
        // The percentage raises only the tier's own cash, so 50 makes it 1.5 times as much and
        // leaves the furniture's part alone. A tier without a multiplier row gets no raise.
        // Dividing by 100.0 keeps the fraction that whole numbers would drop.
        const double rate = fromFurniture + tier->OfflineIncomeCash * (1 + (rates ? rates->IncomePercent : 0) / 100.0);
        // The product is a double, so it can pass the 32-bit limit and be compared with it instead
        // of overflowing itself.
        tables.Expect(
            2 * rate * tier->OfflineIncomeTime <= INT32_MAX, "{}: doubled offline income overflows", tier->TierName);
    }
}

void CheckLeastValues(const TableSet& tables)
{
    const auto& tuning = tables.Get<ConfigSingleParams>().Index_Type;
    const auto atLeast = [&](std::string_view key, int32_t least) {
        // Contains is asked first, so a missing key is reported like a value that is too small and
        // its row is never read.
        tables.Expect(
            tuning.Contains(key) && tuning.Find(key)->ValueInt >= least, "{} must be at least {}", key, least);
    };
    for (const char* divisor : {"RefillEnergySeconds", "StorageDiamondSpeedUpSeconds", "TimeSpeedUpPerDiamond",
             "TimeSpeedUpPerDiamondInEvent", "DishWashingPerSeconds", "NPCSpawnTime"})
        atLeast(divisor, 1);
    atLeast("GiftCatChatRandomMinSeconds", 10); // delays are cut to whole tens

    // Generic because the three quest tables have row types of their own; each needs a Quantity
    // and a QuestName.
    const auto checkTargets = [&](auto quests) {
        for (const auto* quest : quests)
            tables.Expect(quest->Quantity >= 1, "{} has no target", quest->QuestName);
    };
    checkTargets(tables.Rows<ProgressionQuestConfig>());
    checkTargets(tables.Rows<ProgressionQuestEndlessGroupConfig>());
    checkTargets(tables.Rows<DailyQuestConfig>());
}

void CheckRoomNames(const TableSet& tables)
{
    for (const auto* quest : tables.Rows<ProgressionQuestConfig>()) {
        // A quest with VIP2 in its name must have a parameter that starts with VIP2; names without
        // a room pass.
        for (const std::string room : {"VIP1", "VIP2", "VIP3"}) {
            tables.Expect(!Contains(quest->QuestName, room) || quest->QuestNameParam.starts_with(room),
                "{} is hidden until {} opens, but is not about that room", quest->QuestName, room);
        }
    }

    const auto unlocks = tables.Rows<TierUnlockView>();
    for (const std::string_view area : tables.Get<FacilityGroupViewConfigs>().Group_GroupView.Keys()) {
        // Only the first row that contains the area's name counts, in table order. For an area
        // VIP1, a first row of "VIP10;Garden" is a problem even if a later row lists VIP1 itself.
        // An area that no row mentions passes.
        const auto first = std::ranges::find_if(unlocks, [&](const auto* row) { return Contains(row->Unlock, area); });
        tables.Expect(first == unlocks.end() || std::ranges::count(Split((*first)->Unlock, ';'), area) > 0,
            "TierUnlockView: {} would open with another area whose name contains it", area);
    }
}

} // namespace

void CheckRuns(const TableSet& tables)
{
    CheckRunOfRows<Tier>(tables, &TierLibData::Level);
    CheckRunOfRows<DailyQuestMilestonesConfig>(tables, &DailyQuestMilestonesConfigLibData::MilestoneID);
    CheckRunOfRows<LoginQuestConfig>(tables, &LoginQuestConfigLibData::Day);
    CheckRunOfRows<GiftCatServeTableProperties>(tables, &GiftCatServeTablePropertiesLibData::ClaimIndex);
    CheckRunOfRows<VisitorWatchAdsConfig>(tables, &VisitorWatchAdsConfigLibData::AdsLevel);
    CheckRunOfRows<ShopCumulativeConfig>(tables, &ShopCumulativeConfigLibData::Level);
    CheckRunOfRows<EventBeginnerConfig>(tables, &EventBeginnerConfigLibData::MilestoneID);
    CheckRunOfRows<EventLDBBeginnerQuestConfig>(tables, &EventLDBBeginnerQuestConfigLibData::QuestIndex);
    // The milestone sheets share the field of EventMilestoneRow, so the same member pointer serves
    // both.
    CheckRunOfRows<EventLDBBeginnerMilestoneConfig>(tables, &EventMilestoneRow::MilestoneID);
    CheckRunOfRows<EventLDBFakeMilestoneConfig>(tables, &EventMilestoneRow::MilestoneID);
    CheckRunOfGroups(
        tables, &VisitorQuestGroupConfig::Group_ChainQuestID, &VisitorQuestGroupConfigLibData::ChainStep, 1);
    CheckRunOfGroups(tables, &FacilityLevelConfigs::Group_FacilityName, &FacilityLevelConfigsLibData::Star, 1);
    CheckRunOfGroups(tables, &MenuLevelConfigs::Group_MenuName, &MenuLevelConfigsLibData::Star, 1);
    // Staff levels count from star 0, unlike facilities and dishes, which start at 1.
    CheckRunOfGroups(tables, &StaffLevelConfigs::Group_StaffName, &StaffLevelConfigsLibData::Star, 0);
}

void CheckFigures(const TableSet& tables)
{
    CheckAllScaledCash(tables);
    CheckDishes(tables);
    CheckOfflineIncomeFits(tables);
    CheckLeastValues(tables);
}

void CheckSubstrings(const TableSet& tables)
{
    const auto& endless = tables.Get<ProgressionQuestEndlessGroupConfig>();
    for (const auto* quest : endless.dataArray()) {
        // Only quests of one group are compared. With "Serve" and "ServeSoup" the first is
        // reported, as the second contains it, but not the other way round. Two rows with the same
        // name are both reported.
        for (const auto* other : endless.Group_QuestGroup.Find(quest->QuestGroup)) {
            tables.Expect(other == quest || !Contains(other->QuestName, quest->QuestName),
                "the endless quest {} would be taken for {}", quest->QuestName, other->QuestName);
        }
    }
    for (const auto* gift : tables.Rows<GiftCatRewardConfig>()) {
        for (const auto* other : tables.Rows<GiftCatRewardConfig>()) {
            // The group is part of the searched text, so a gift's name must not occur in another
            // gift's group either. Rows that give the same resource may repeat it, as they count
            // as the same thing.
            const std::string code = other->ResourceGroup + "|" + other->ResourceName;
            tables.Expect(other->ResourceName == gift->ResourceName || !Contains(code, gift->ResourceName),
                "the cat's {} would be counted as {}", gift->ResourceName, other->ResourceName);
        }
    }
    CheckRoomNames(tables);
}

} // namespace ct::check
