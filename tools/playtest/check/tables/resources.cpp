// Every resource code names something real, and every prize is something that can be kept.
#include "data/general_resource_data.h"
#include "engine/json/json.h"
#include "playtest/check/tables/all_tables.h"
#include "playtest/check/tables/names.h"
#include "playtest/check/tables/table_set.h"

#include <algorithm>

namespace ct::check {
namespace {

/// What is shown is only named or pictured.
enum class Use { Price, Prize, Shown };

// A name is looked up where its group keeps its names: fixed kinds among the members of an enum,
// the rest in the index of a config table. CheckCode relies on a true answer before it looks
// further into a code.
bool Exists(const TableSet& tables, RESOURCE_GROUP group, const std::string& name)
{
    using enum RESOURCE_GROUP;
    switch (group) {
    case Consumables: return ExactMember<RESOURCE_CONSUMABLES>(name).has_value();
    case ResourceStorage: return ExactMember<RESOURCE_STORAGE>(name).has_value();
    case General: return ExactMember<RESOURCE_GENERAL>(name).has_value();
    // A facility name carries its slot, so both halves count: a known model with a slot of zero or
    // less is still no resource.
    case Facility: return tables.Get<FacilityConfigs>().Index_FacilityName.Contains(ModelOf(name)) && SlotOf(name) > 0;
    case Staff: return tables.Get<StaffConfigs>().Index_StaffName.Contains(name);
    case Menu: return tables.Get<MenuConfigs>().Index_MenuName.Contains(name);
    // An empty customer name passes; in the groups around it an empty name has to be found like
    // any other.
    case Customer: return name.empty() || tables.Get<CustomerConfigs>().Index_CustomerName.Contains(name);
    case SkinStaff: return tables.Get<SkinStaffConfigs>().Index_SkinName.Contains(name);
    case SkinFragmentStaff:
        // Fragments have no table of their own. One is real when at least one staff skin names it
        // as its SkinFragmentItem.
        return std::ranges::count(tables.Rows<SkinStaffConfigs>(), name, &SkinStaffConfigsLibData::SkinFragmentItem)
            > 0;
    case Avatar: return tables.Get<AvatarConfig>().Index_AvatarName.Contains(name);
    case Frame: return tables.Get<FrameConfig>().Index_FrameName.Contains(name);
    // A group without a case counts as unknown, so a new member of RESOURCE_GROUP needs a case
    // here before a table may use it.
    default: return false;
    }
}

/// A gift of staff is a hire, with its price and its tier.
bool JoinsForFree(const TableSet& tables, const std::string& name)
{
    // The name must already be in StaffConfigs, because the row found below is used without a null
    // check. CheckCode sees to that by returning early when Exists fails. The price is compared as
    // text, so only exactly "0" counts as free, and the tier is read from the first level row
    // alone.
    const auto levels = tables.Get<StaffLevelConfigs>().Group_StaffName.Find(name);
    return tables.Get<StaffConfigs>().Index_StaffName.Find(name)->ResourceValueRecruit == "0" && !levels.empty()
        && levels.front()->RequiredTier.empty();
}

void CheckCode(const TableSet& tables, std::string_view table, const GeneralResourceData& code, Use use)
{
    using enum RESOURCE_GROUP;
    const std::string text = code.ConvertResourceCode();
    const auto group = ExactMember<RESOURCE_GROUP>(code.ResourceGroup);
    // The group is tested before it is dereferenced, and a failure ends the check here, since the
    // rules below need a known group and an existing name.
    if (!tables.Expect(group && Exists(tables, *group, code.ResourceName), "{}: {} is no resource", table, text))
        return;

    // A negative price marks a facility that only an event gives.
    const auto amount = ParseNumber<int64_t>(code.ResourceValue);
    // A value that is no number fails for every use. "-1" passes as a price but fails as a prize
    // or as something shown.
    tables.Expect(amount && (use == Use::Price || *amount >= 0), "{}: {} has no proper amount", table, text);
    if (use == Use::Prize) {
        // These groups pass Exists, so a code may name them as a price or an icon, and only a
        // prize is refused for them.
        tables.Expect(group != Customer && group != General && group != Avatar, "{}: {} is never stored", table, text);
        tables.Expect(
            group != Staff || JoinsForFree(tables, code.ResourceName), "{}: {} does not join for free", table, text);
    }
}

/// `codeOf` may answer none for a row that holds no code.
template <class Table>
void CheckCodes(const TableSet& tables, Use use, auto codeOf)
{
    const Table& table = tables.Get<Table>();
    for (const auto* row : table.dataArray()) {
        // The declared optional takes both a plain code and the answer of When. An empty one skips
        // the row without a report.
        if (const std::optional<GeneralResourceData> code = codeOf(*row))
            CheckCode(tables, table.TableName(), *code, use);
    }
}

// Tables name their code columns differently, so the columns are passed in and the generic lambda
// fits any row type that has them. A value that is not text needs a lambda of its own, as
// ResourceValueEarn does below.
#define CODE(Group, Name, Value) [](const auto& row) { return GeneralResourceData(row.Group, row.Name, row.Value); }

constexpr auto kPlainCode = CODE(ResourceGroup, ResourceName, ResourceValue);
// For rows whose amount is not under test: the fixed "1" always meets the amount rule, which
// leaves the group and the name to be checked.
constexpr auto kNamed = [](const auto& row) { return GeneralResourceData(row.ResourceGroup, row.ResourceName, "1"); };

template <class... Table>
void CheckPlainCodes(const TableSet& tables, Use use)
{
    (CheckCodes<Table>(tables, use, kPlainCode), ...);
}

auto When(auto holds, auto codeOf)
{
    // Both callables are copied into the result, so it may outlive the arguments. `codeOf` runs
    // only on rows that hold, so it never reads a code from the others.
    return [=](const auto& row) { return holds(row) ? std::optional(codeOf(row)) : std::nullopt; };
}

template <class Milestones, class RankRewards>
void CheckLeaderboardPrizes(const TableSet& tables)
{
    // One milestone row holds two codes, a free and a premium one, so the table is walked twice.
    CheckCodes<Milestones>(tables, Use::Prize, CODE(FreeResourceGroup, FreeResourceName, FreeResourceValue));
    CheckCodes<Milestones>(tables, Use::Prize, CODE(PreminumResourceGroup, PremiumResourceName, PremiumResourceValue));

    const std::string& table = tables.Get<RankRewards>().TableName();
    for (const auto* row : tables.Rows<RankRewards>()) {
        // Text that cannot be parsed becomes a default Json, so the loop below still has a value
        // to walk and the next rows are still checked.
        const Json codes = Json::Parse(row->Rewards).value_or(Json());
        tables.Expect(codes.IsArray(), "{}: {} is no array", table, row->Rewards);
        // Each item is a whole code in one text, so the constructor with one argument takes it
        // apart.
        for (const Json& code : codes.Items())
            CheckCode(tables, table, GeneralResourceData(code.AsText()), Use::Prize);
    }
}

void CheckPrices(const TableSet& tables)
{
    CheckPlainCodes<MenuUpgradeRequiredConfigs, VisitorQuestRequireConfig, WorldMapConditionLevelUpConfig>(
        tables, Use::Price);
    CheckCodes<FacilityLevelConfigs>(tables, Use::Price, CODE(CostResourceGroup, CostResourceName, CostResourceValue));
    CheckCodes<StaffConfigs>(tables, Use::Price, CODE(ResourceGroupRecruit, ResourceNameRecruit, ResourceValueRecruit));
    CheckCodes<StaffLevelConfigs>(
        tables, Use::Price, CODE(RequiredResourceGroup, RequiredResourceName, RequiredResourceValue));
    CheckCodes<SkinStaffConfigs>(tables, Use::Price, CODE(ResourceGroupCost, ResourceNameCost, ResourceValueCost));
    // Only these rows pay with a resource. In an IAP row the same name column holds a pack, which
    // CheckShelfPrices in shop.cpp looks up.
    CheckCodes<ShopItemPriceConfig>(tables, Use::Price,
        When([](const auto& row) { return row.PriceType == "GameResource"; },
            CODE(PriceResourceGroup, PriceResourceName, PriceResourceValue)));
}

void CheckPrizes(const TableSet& tables)
{
    CheckPlainCodes<DailyQuestRewardsConfig, LoginQuestRewardsConfig, ProgressionQuestRewardConfig,
        ProgressionQuestEndlessRewardConfig, VisitorQuestRewardConfig, VisitorWatchAdsRewardConfig, GiftCatRewardConfig,
        WorldMapDefaultResourceConfigs, ShopCumulativeRewardsConfig, ShopCurrencyRewardsConfig, OffersRewardSetConfig>(
        tables, Use::Prize);
    // "WorldMapUnlock" rows are left out, for they would be judged as resource codes otherwise.
    CheckCodes<WorldMapRewardLevelUpConfig>(
        tables, Use::Prize, When([](const auto& row) { return row.ResourceGroup != "WorldMapUnlock"; }, kPlainCode));
    // A row may stand for a whole set and leave its own group empty; the members of the sets are
    // checked through OffersRewardSetConfig above. SkipAds is left out by its name.
    CheckCodes<OffersRewardConfig>(tables, Use::Prize,
        When([](const auto& row) { return !row.ResourceGroup.empty() && row.ResourceName != "SkipAds"; }, kPlainCode));
    CheckCodes<ShopItemConfig>(tables, Use::Prize, CODE(SellResourceGroup, SellResourceName, SellResourceValue));
    CheckCodes<ReplaceResourceGroupConfig>(tables, Use::Prize, [](const auto& row) {
        return GeneralResourceData(
            row.ReplaceResourceGroup, row.ReplaceResourceName, "1"); // its value may be a fraction
    });
    CheckCodes<MenuLevelConfigs>(tables, Use::Prize, kNamed);
    CheckCodes<SkinStaffConfigs>(tables, Use::Prize, [](const auto& row) {
        return GeneralResourceData(row.ResourceGroupEarn, row.ResourceNameEarn, std::to_string(row.ResourceValueEarn));
    });
    CheckCodes<EventBeginnerConfig>(tables, Use::Prize, CODE(FreeResourceGroup, FreeResourceName, FreeResourceValue));
    CheckCodes<EventBeginnerConfig>(tables, Use::Prize, CODE(PaidResourceGroup, PaidResourceName, PaidResourceValue));
    CheckLeaderboardPrizes<EventLDBBeginnerMilestoneConfig, EventLDBBeginnerRewardsConfig>(tables);
    CheckLeaderboardPrizes<EventLDBFakeMilestoneConfig, EventLDBFakeRewardsConfig>(tables);
}

} // namespace

void CheckResources(const TableSet& tables)
{
    CheckPrices(tables);
    CheckPrizes(tables);
    // Both quest tables are read through QuestRow, so one lambda serves them. As Shown, an icon
    // may be of a group that could not be a prize, such as General.
    const auto icon
        = [](const QuestRow& row) { return GeneralResourceData(row.IconQuestGroup, row.IconQuestName, "1"); };
    CheckCodes<ProgressionQuestConfig>(tables, Use::Shown, icon);
    CheckCodes<ProgressionQuestEndlessGroupConfig>(tables, Use::Shown, icon);
    CheckCodes<RedeemItemConfigs>(tables, Use::Shown, kNamed);
    CheckCodes<ReplaceResourceConfig>(tables, Use::Shown, kNamed); // swapped for another once it is owned
}

} // namespace ct::check
