// Enumeration cells, text keys, pictures, and rows that point to other rows.
#include "core/hub/main_single_params.h"
#include "playtest/check/tables/all_tables.h"
#include "playtest/check/tables/names.h"
#include "playtest/check/tables/table_set.h"
#include "progression/world_map/views/world_map_pieces.h"

#include <algorithm>

namespace ct::check {
namespace {

/// Checks the cells of one table, column by column.
template <class Table>
class Columns {
    using Row = Table::Row;

public:
    // Each method below checks its column at once and returns the same object, so a chain needs no
    // closing call and may run on a temporary.
    explicit Columns(const TableSet& tables)
        : tables(tables)
    {
    }

    /// Cells of the columns after this may be empty.
    Columns& Optional()
    {
        // Nothing sets this back, so the order of a chain matters: columns that must be filled
        // come before this call, and those that may be empty after it.
        mayBeEmpty = true;
        return *this;
    }

    template <NamedEnum E>
    Columns& Members(auto field)
    {
        // Compares with the names of E, which the caller gives explicitly while the type of the
        // field is deduced. In a list column each element has to be a member.
        return Each(field, "is no member of its enumeration",
            [](const auto& cell) { return ExactMember<E>(cell).has_value(); });
    }

    Columns& Texts(auto field, std::string_view suffix = "")
    {
        // The suffix is joined to the cell before the lookup, so a cell "Stage1" with "_LV" needs
        // the text "Stage1_LV". The message mentions a suffix only when there is one.
        return Each(field, fmt::format("has no text{}{}", suffix.empty() ? "" : " ending in ", suffix),
            [&](const auto& cell) { return tables.Design.HasText(fmt::format("{}{}", cell, suffix)); });
    }

    Columns& Pictures(auto field, std::string_view folder)
    {
        // Folder and cell are joined as they stand, so the folder has to bring its own slash:
        // "dish/" and "Pizza01" give "dish/Pizza01".
        return Each(field, fmt::format("has no picture in {}", folder),
            [&](const auto& cell) { return tables.Design.HasPicture(fmt::format("{}{}", folder, cell)); });
    }

    Columns& Is(auto field, std::string_view value)
    {
        return Each(field, fmt::format("should be {}", value), [=](const auto& cell) { return cell == value; });
    }

    /// The cell is a key of another table's index or group.
    template <class Other, class Lookup>
    Columns& In(auto field, Lookup Other::* lookup)
    {
        // The lookup is a pointer to a member, so the same method serves a unique index and a
        // group of rows. For a group, one row under the key is enough.
        const Other& other = tables.Get<Other>();
        return Each(field, "has no row in " + other.TableName(),
            [&](const auto& cell) { return (other.*lookup).Contains(cell); });
    }

    /// Reports each cell of the column for which `holds` fails.
    Columns& Each(auto field, std::string_view problem, auto holds)
    {
        // All the other checks end here. They differ only in the predicate and in the words that
        // follow the cell in the message.
        const Table& table = tables.Get<Table>();
        const std::string& name = table.TableName();
        const auto check = [&]<class Cell>(const Cell& cell) {
            // The empty value is that of the cell's own type: "" for a string, 0 for a number. It
            // is tested first, so the predicate is not asked about an empty cell that is allowed.
            tables.Expect((mayBeEmpty && cell == Cell{}) || holds(cell), "{}: \"{}\" {}", name, cell, problem);
        };
        for (const Row* row : table.dataArray()) {
            // The field may return a reference into the row or a new string that it has put
            // together. Binding to a const reference keeps the new string alive until the checks
            // below are done.
            const auto& cell = std::invoke(field, *row);
            // A list of strings is checked element by element. An empty list therefore passes even
            // without Optional, while an empty string inside a list is treated like any empty
            // cell.
            if constexpr (std::is_same_v<decltype(cell), const std::vector<std::string>&>)
                std::ranges::for_each(cell, check);
            else
                check(cell);
        }
        return *this;
    }

private:
    const TableSet& tables;
    bool mayBeEmpty = false;
};

/// A column, by its name.
#define COLUMN(Field) [](const auto& row) -> const auto& { return row.Field; }

void CheckFacilities(const TableSet& tables)
{
    // The kind HallTable1 shares the pictures of HallTable, so "HallTable1_02" is looked up as
    // "facility/HallTable_02".
    const auto picture
        = [](const FacilityConfigsLibData& row) { return ReplaceAll(row.FacilityName, "HallTable1", "HallTable"); };
    // Together with the level table below this ties both sides: a facility needs at least one
    // level, and a level needs its facility.
    Columns<FacilityConfigs>(tables)
        .Members<FACILITY_TYPE>(COLUMN(FacilityType))
        .Texts(COLUMN(FacilityName))
        .Texts(COLUMN(FacilityType))
        .Texts(COLUMN(Description))
        .Pictures(picture, "facility/")
        .In(COLUMN(FacilityName), &FacilityLevelConfigs::Group_FacilityName);
    // An empty tier or facility means that the level has no such requirement, which is how Market
    // reads it. A misspelt one would instead end the climb in FacilityStar at that level.
    Columns<FacilityLevelConfigs>(tables)
        .In(COLUMN(FacilityName), &FacilityConfigs::Index_FacilityName)
        .Optional()
        .In(COLUMN(RequiredTierName), &Tier::Index_TierName)
        .In(COLUMN(RequiredFacilityName), &FacilityConfigs::Index_FacilityName);
    Columns<FacilityProperties>(tables)
        .In(COLUMN(FacilityName), &FacilityConfigs::Index_FacilityName)
        .Members<FACILITY_PROPERTIES>(COLUMN(Properties))
        .Texts(COLUMN(Properties));
    // Market takes an area that no unlock row names as open, so a misspelt GroupView would open
    // its slot at every tier.
    Columns<FacilityGroupViewConfigs>(tables)
        .Members<FACILITY_TYPE>(COLUMN(FacilityType))
        .Members<DiningArea>(COLUMN(GroupView))
        .Texts(COLUMN(GroupView));
    Columns<FacilityRatingMultiplierConfigs>(tables).Members<FACILITY_TYPE>(COLUMN(FacilityType));
    Columns<FacilityTypeInWorldMapConfigs>(tables).Members<FACILITY_TYPE>(COLUMN(FacilityTypeList));
    // The kind is what stands before the first underscore: "HallTable1_02" has to have the type
    // HallTable1. A type that contained an underscore itself could not match.
    for (const auto* row : tables.Rows<FacilityConfigs>())
        tables.Expect(
            KindOf(row->FacilityName) == row->FacilityType, "{} is not named after its kind", row->FacilityName);
}

void CheckMenu(const TableSet& tables)
{
    // The last check asks for at least one level row for each dish, and the level table below
    // points back to the dish.
    Columns<MenuConfigs>(tables)
        .Members<MENU_TYPE>(COLUMN(MenuType))
        .Members<RarityType>(COLUMN(RarityType))
        .Texts(COLUMN(MenuName))
        .Texts(COLUMN(MenuType))
        .Texts(COLUMN(Description))
        .Pictures(COLUMN(MenuName), "dish/")
        .In(COLUMN(MenuName), &MenuLevelConfigs::Group_MenuName);
    // An empty RequiredTier is a level without a tier limit, so only this column comes after
    // Optional.
    Columns<MenuLevelConfigs>(tables)
        .In(COLUMN(MenuName), &MenuConfigs::Index_MenuName)
        .Members<MENU_TYPE>(COLUMN(MenuType))
        .Optional()
        .In(COLUMN(RequiredTier), &Tier::Index_TierName);
    Columns<MenuUpgradeRequiredConfigs>(tables).Members<MENU_TYPE>(COLUMN(MenuType));
    // Only the beginning is compared, with no separator: a dish of the kind Pizza may be called
    // "Pizza01" or "Pizza_01".
    for (const auto* row : tables.Rows<MenuConfigs>())
        tables.Expect(row->MenuName.starts_with(row->MenuType), "{} is not named after its kind", row->MenuName);
}

/// The staff screen tells a waiter's room, an assembler's jobs and anyone else's own duty.
void CheckDuty(const TableSet& tables, const StaffConfigsLibData& member)
{
    // The role decides which cells become text keys, because each kind of staff describes its duty
    // from another column.
    const auto role = FindEnum<STAFF_TYPE>(member.StaffType);
    std::vector<std::string> keys;
    // A waiter's key is put together from the type and the room: "WaiterVIP" if VIP1 is among the
    // views served, and "WaiterHall" in any other case.
    if (role == STAFF_TYPE::Waiter)
        keys.push_back(member.StaffType + (std::ranges::count(member.ServesViews, "VIP1") > 0 ? "VIP" : "Hall"));
    else if (role == STAFF_TYPE::Assembler)
        keys = member.ServesType;
    else
        keys.push_back(member.LocalizedDuty);
    // CheckStaff lets LocalizedDuty be empty because waiters and assemblers do not use it. The
    // test for an empty key here makes it compulsory for everyone else.
    for (const std::string& key : keys)
        tables.Expect(
            !key.empty() && tables.Design.HasText(key), "the duty of {} has no text \"{}\"", member.StaffName, key);
}

void CheckStaff(const TableSet& tables)
{
    // A member needs level rows and also at least one outfit row. LocalizedDuty and the two drop
    // columns may be empty, so they stand after Optional; a drop that is filled in has to name a
    // member of RESOURCE_STORAGE.
    Columns<StaffConfigs>(tables)
        .Members<STAFF_TYPE>(COLUMN(StaffType))
        .Members<SERVES_TYPE>(COLUMN(ServesType))
        .Members<IN_VIEW>(COLUMN(ServesViews))
        .Texts(COLUMN(StaffName))
        .Texts(COLUMN(Description))
        .Pictures(COLUMN(StaffName), "staff/")
        .In(COLUMN(StaffName), &StaffLevelConfigs::Group_StaffName)
        .In(COLUMN(StaffName), &SkinStaffConfigs::Group_StaffName)
        .Is(COLUMN(ResourceGroupStaff), "Staff")
        .Each(COLUMN(Gender), "is neither Male nor Female",
            [](const std::string& cell) { return cell == "Male" || cell == "Female"; })
        .Optional()
        .Texts(COLUMN(LocalizedDuty))
        .Is(COLUMN(ResourceGroupDrop), "ResourceStorage")
        .Members<RESOURCE_STORAGE>(COLUMN(ResourceNameDrop));
    // CanHire looks for models through this same group. A type without models would leave it
    // nothing to find, and the member could not be hired at any tier.
    Columns<StaffLevelConfigs>(tables)
        .In(COLUMN(StaffName), &StaffConfigs::Index_StaffName)
        .Optional()
        .In(COLUMN(RequiredTier), &Tier::Index_TierName)
        .In(COLUMN(RequiredFacilityType), &FacilityConfigs::Group_FacilityType);
    Columns<StaffProperties>(tables)
        .In(COLUMN(StaffName), &StaffConfigs::Index_StaffName)
        .Members<STAFF_PROPERTIES>(COLUMN(Properties))
        .Texts(COLUMN(Properties));
    Columns<StaffUnlockReceipts>(tables)
        .In(COLUMN(StaffName), &StaffConfigs::Index_StaffName)
        .In(COLUMN(DishName), &MenuConfigs::Index_MenuName);
    // Texts go by SkinName but the picture by SpriteSkin, so two outfits can share one picture.
    Columns<SkinStaffConfigs>(tables)
        .In(COLUMN(StaffName), &StaffConfigs::Index_StaffName)
        .Is(COLUMN(ResourceGroupSkin), "SkinStaff")
        .Texts(COLUMN(SkinName))
        .Texts(COLUMN(Description))
        .Pictures(COLUMN(SpriteSkin), "skin/");
    // Properties hang on the outfit's own name and not on the member who wears it, hence the
    // lookup by SkinName.
    Columns<SkinStaffProperties>(tables)
        .In(COLUMN(SkinName), &SkinStaffConfigs::Index_SkinName)
        .Members<STAFF_PROPERTIES>(COLUMN(Properties))
        .Texts(COLUMN(Properties));
    for (const auto* row : tables.Rows<StaffConfigs>()) {
        // Either character alone is refused, in any position, so both "Chef_2" and "Chef|2" fail.
        tables.Expect(
            row->StaffName.find_first_of("_|") == std::string::npos, "{} cannot be saved by name", row->StaffName);
        CheckDuty(tables, *row);
    }
    // With no fragments to gather, the outfit's popup would offer it for nothing in place of its price.
    for (const auto* skin : tables.Rows<SkinStaffConfigs>()) {
        // A cost that is empty or no number counts as 0, thus not for sale, and passes. A cost of
        // 500 passes with an unlock amount of 1 and fails with 0.
        tables.Expect(ParseNumber<int64_t>(skin->ResourceValueCost).value_or(0) <= 0 || skin->SkinUnlockAmount >= 1,
            "{} is for sale, so it needs a SkinUnlockAmount of 1 or more", skin->SkinName);
    }
}

void CheckGuests(const TableSet& tables)
{
    // FavoriteFood is compulsory and names a single dish, not a kind of dish.
    Columns<CustomerConfigs>(tables)
        .Texts(COLUMN(CustomerName))
        .Texts(COLUMN(Description))
        .Pictures(COLUMN(CustomerName), "customer/")
        .In(COLUMN(FavoriteFood), &MenuConfigs::Index_MenuName);
    // A conversation has its title and guest here, and its lines are the group of rows in the
    // other table that share its ConversationName.
    Columns<CustomerConversationConfigs>(tables)
        .Texts(COLUMN(ConversationTitle))
        .In(COLUMN(CustomerName), &CustomerConfigs::Index_CustomerName)
        .In(COLUMN(ConversationName), &CustomerConversationGroupConfigs::Group_ConversationName);
    Columns<CustomerConversationGroupConfigs>(tables).Texts(COLUMN(CustomerInitial));
    Columns<CustomerConversationResponseConfigs>(tables).Texts(COLUMN(ResponseOptions)).Texts(COLUMN(CustomerResponse));
    Columns<CustomerStoriesConfigs>(tables)
        .Members<CustomerStoryGroup>(COLUMN(StoryGroup))
        .In(COLUMN(StoryID), &CustomerStoriesContentConfigs::Group_StoryID);
    Columns<CustomerStoriesContentConfigs>(tables).Texts(COLUMN(LocalizedDesCode));
    Columns<GiftCatChatCodeConfig>(tables).Members<GiftCatChatGroup>(COLUMN(ChatGroup)).Texts(COLUMN(ChatCode));
    // First link of a chain: a quest names a ChainQuestID, the rows of that group are its steps,
    // and each step names a group of requirements and one of rewards, which are checked below.
    Columns<VisitorQuestConfig>(tables).In(COLUMN(ChainQuestID), &VisitorQuestGroupConfig::Group_ChainQuestID);
    Columns<VisitorQuestRequireConfig>(tables).Texts(COLUMN(ResourceName));
    Columns<VisitorQuestGroupConfig>(tables)
        .In(COLUMN(RequireID), &VisitorQuestRequireConfig::Group_RequireID)
        .In(COLUMN(RewardID), &VisitorQuestRewardConfig::Group_RewardID);
    // Each ad level needs two reward groups, one under its number and one with a 1 put in front:
    // level 3 needs both "3" and "13".
    for (const char* prefix : {"", "1"}) {
        Columns<VisitorWatchAdsConfig>(tables).In(
            [=](const auto& row) { return prefix + std::to_string(row.AdsLevel); },
            &VisitorWatchAdsRewardConfig::Group_AdsLevelGroup);
    }
}

void CheckQuests(const TableSet& tables)
{
    // Two names with separate uses: CodeName has to be a member of the enumeration, while
    // QuestName is the key under which the rewards are found.
    Columns<ProgressionQuestConfig>(tables)
        .Members<PROGRESS_QUEST_CODE>(COLUMN(CodeName))
        .Texts(COLUMN(QuestNameLoc))
        .In(COLUMN(QuestName), &ProgressionQuestRewardConfig::Group_QuestName);
    // The endless quests go through one table more: the quest names a group, the rows of the group
    // are the quests proper, and each of those names its rewards.
    Columns<ProgressionQuestEndlessConfig>(tables).In(
        COLUMN(QuestGroupName), &ProgressionQuestEndlessGroupConfig::Group_QuestGroup);
    Columns<ProgressionQuestEndlessGroupConfig>(tables)
        .Members<PROGRESS_QUEST_CODE>(COLUMN(CodeName))
        .Texts(COLUMN(QuestNameLoc))
        .In(COLUMN(RewardID), &ProgressionQuestEndlessRewardConfig::Group_RewardID);
    // Here QuestName itself has to be the member of the enumeration, as there is no separate code
    // column in this check.
    Columns<DailyQuestConfig>(tables).Members<DAILY_QUEST_CODE>(COLUMN(QuestName)).Texts(COLUMN(Description));
    Columns<DailyQuestMilestonesConfig>(tables).In(COLUMN(MilestoneID), &DailyQuestRewardsConfig::Group_MilestoneID);
    Columns<LoginQuestConfig>(tables).In(COLUMN(Day), &LoginQuestRewardsConfig::Group_Day);
}

/// What the map shows that the next stage opens.
void CheckUnlockNote(const TableSet& tables, const WorldMapRewardLevelUpConfigLibData& note)
{
    using enum WorldMapUnlockItemType;
    const std::string& value = note.ResourceValue;
    // Holds nothing if the name is no member. An empty optional differs from both Room and Menu,
    // so the two later checks pass and the unknown name is reported once.
    const auto type = ExactMember<WorldMapUnlockItemType>(note.ResourceName);
    // Resource is a member of the enumeration but is refused here all the same, so being a known
    // name is not enough.
    tables.Expect(
        type && type != Resource, "{}: the map cannot show an unlock of {}", note.RewardLevelUpID, note.ResourceName);
    // Reads as "not a room, or a good one": the value of any other type passes untouched. The
    // check for dishes below has the same form.
    tables.Expect(type != Room || (ExactMember<DiningArea>(value) && tables.Design.HasText(value)),
        "{}: the room {} is none, or has no text", note.RewardLevelUpID, value);
    // A kind of dish also needs a picture of its own, for example "icon/Pizza", apart from the
    // pictures of the single dishes under "dish/".
    tables.Expect(type != Menu
            || (ExactMember<MENU_TYPE>(value) && tables.Design.HasText(value)
                && tables.Design.HasPicture("icon/" + value)),
        "{}: the dishes {} are none, or have no text or icon", note.RewardLevelUpID, value);
}

void CheckWorld(const TableSet& tables)
{
    // Pictures and multipliers go by TierType, texts by TierName. Several tiers may share a type,
    // so they share its picture too.
    Columns<Tier>(tables)
        .Members<TIER_TYPE>(COLUMN(TierType))
        .Texts(COLUMN(TierName))
        .Pictures(COLUMN(TierType), "tier/")
        .In(COLUMN(TierType), &WorldMapResourceMultiplier::Index_TierType)
        .Optional()
        .In(COLUMN(GiftCatTablesMaxPerDay), &GiftCatServeTableProperties::Index_ClaimIndex);
    // HasReached fails at every tier for a name it cannot find, so a misspelt tier here would keep
    // its areas closed for good.
    Columns<TierUnlockView>(tables).In(COLUMN(TierName), &Tier::Index_TierName);
    // StageLocalize needs two texts, the plain one and one ending in "_LV". Market relies on two
    // of these columns: TierLimit finds the first stage of a tier, and RewardLevelUpID leads to
    // the notes that open kinds of dishes.
    Columns<WorldMapConfig>(tables)
        .Members<WorldMapRegionName>(COLUMN(MapName))
        .Members<WorldMapStageName>(COLUMN(StageName))
        .Texts(COLUMN(MapNameLocalize))
        .Texts(COLUMN(StageLocalize))
        .Texts(COLUMN(StageLocalize), "_LV")
        .Pictures(COLUMN(ResourceGeneralIconName), "worldmap/")
        .In(COLUMN(TierLimit), &Tier::Group_TierType)
        .In(COLUMN(ConditionLevelUpID), &WorldMapConditionLevelUpConfig::Group_ConditionLevelUpID)
        .In(COLUMN(RewardLevelUpID), &WorldMapRewardLevelUpConfig::Group_RewardLevelUpID)
        .Optional()
        .Members<DiningArea>(COLUMN(RequirementUnlock))
        .Texts(COLUMN(RequirementUnlock));

    // Only notes of this group tell of an unlock. The rest have other names and values, which
    // CheckUnlockNote would refuse.
    for (const auto* note : tables.Rows<WorldMapRewardLevelUpConfig>()) {
        if (note->ResourceGroup == "WorldMapUnlock")
            CheckUnlockNote(tables, *note);
    }

    // Gathers each stage as "map.stage", the form that the table below uses, and has to be
    // complete before that table is checked.
    std::set<std::string> places;
    for (const auto* stage : tables.Rows<WorldMapConfig>())
        places.insert(stage->MapName + "." + stage->StageName);
    // This Index is a text such as "Map.Stage", unlike the number of the same name in
    // WorldMapConfig by which Market orders the stages.
    Columns<FacilityTypeInWorldMapConfigs>(tables).Each(
        COLUMN(Index), "is no stage", [&](const std::string& place) { return places.contains(place); });
}

void CheckItems(const TableSet& tables)
{
    Columns<ResourceConfig>(tables)
        .Members<RESOURCE_GROUP>(COLUMN(GroupResource))
        .Texts(COLUMN(LocalizedNameCode))
        .Texts(COLUMN(LocalizedDesCode));
    // A consumable is drawn small in counters and large where it is won.
    for (const char* size : {"", "_Large"}) {
        // Rows of other groups yield an empty string, which Optional lets through, so only
        // consumables are checked. A consumable "Potion" needs "resource/Potion" and
        // "resource/Potion_Large".
        Columns<ResourceConfig>(tables).Optional().Pictures(
            [=](const auto& row) { return row.GroupResource == "Consumables" ? row.ResourceName + size : ""; },
            "resource/");
    }
    Columns<GeneralItemConfigs>(tables)
        .Texts(COLUMN(ResourceName))
        .Texts(COLUMN(Description))
        .Pictures(COLUMN(ResourceName), "general/");
    Columns<GeneralItemConfigs>(tables).Is(COLUMN(ResourceGroup), "General");
    Columns<StorageItemConfig>(tables)
        .Is(COLUMN(ItemResourceGroup), "ResourceStorage")
        .Texts(COLUMN(ItemName))
        .Texts(COLUMN(Description))
        .Pictures(COLUMN(ItemName), "item/");
    Columns<RedeemItemConfigs>(tables)
        .Members<REDEEM_BY>(COLUMN(RedeemByResourceName))
        .Members<REDEEM_ITEM>(COLUMN(RedeemItem))
        .Texts(COLUMN(ResourceName));
    Columns<ReplaceResourceConfig>(tables).In(
        COLUMN(ReplaceGroupID), &ReplaceResourceGroupConfig::Group_ReplaceGroupID);
    // FromEvent holds the name of a facility set, so at least one facility has to belong to that
    // set. It is empty for an avatar that comes from no event.
    Columns<AvatarConfig>(tables)
        .Pictures(COLUMN(SpriteName), "avatar/")
        .Optional()
        .In(COLUMN(FromEvent), &FacilityConfigs::Group_FacilitySetNames);
    Columns<FrameConfig>(tables)
        .Pictures(COLUMN(SpriteName), "frame/")
        .Optional()
        .In(COLUMN(FromEvent), &FacilityConfigs::Group_FacilitySetNames);
}

void CheckShop(const TableSet& tables)
{
    // The other offer tables point here by OfferName, so an offer has to have its row in this
    // table first. The offer in turn needs at least one reward row, while its icon may be left
    // out.
    Columns<OffersInfoConfig>(tables)
        .Members<OFFERS_GROUP>(COLUMN(OfferGroup))
        .Texts(COLUMN(LocalizedTitle))
        .In(COLUMN(OfferName), &OffersRewardConfig::Group_OfferName)
        .Optional()
        .Pictures(COLUMN(IconName), "offer/");
    // A reward without a set is allowed, but a set that is named needs rows of its own.
    Columns<OffersRewardConfig>(tables).Optional().In(COLUMN(SetName), &OffersRewardSetConfig::Group_SetName);
    Columns<OffersSellingConfig>(tables).In(COLUMN(OfferName), &OffersInfoConfig::Index_OfferName);
    Columns<OffersTriggerConditionConfig>(tables)
        .In(COLUMN(OfferName), &OffersInfoConfig::Index_OfferName)
        .Members<OfferTriggerCondition>(COLUMN(ConditionName));
    Columns<OffersDecorationConfig>(tables)
        .In(COLUMN(OfferName), &OffersInfoConfig::Index_OfferName)
        .Members<WorldMapRegionName>(COLUMN(MapName));
    Columns<ShopCumulativeConfig>(tables)
        .Texts(COLUMN(LocalizedTitle))
        .In(COLUMN(RewardGroupID), &ShopCumulativeRewardsConfig::Group_RewardGroup);
    // Main and bonus rewards are groups of the same table, and either may be missing.
    Columns<ShopCurrencyConfig>(tables)
        .Optional()
        .In(COLUMN(MainRewardGroupName), &ShopCurrencyRewardsConfig::Group_GroupName)
        .In(COLUMN(BonusRewardGroupName), &ShopCurrencyRewardsConfig::Group_GroupName);
    Columns<ShopItemConfig>(tables).Texts(COLUMN(LocalizedTitle));
    Columns<ShopItemPriceConfig>(tables).Members<ShopItemPriceType>(COLUMN(PriceType));
}

// Works for any table whose rows have the columns AvatarID and FrameID, which lets both tables of
// opponents share it.
template <class Opponents>
void CheckOpponents(const TableSet& tables)
{
    // Despite their names, both columns are looked up among avatar and frame names. An empty cell
    // passes.
    Columns<Opponents>(tables)
        .Optional()
        .In(COLUMN(AvatarID), &AvatarConfig::Index_AvatarName)
        .In(COLUMN(FrameID), &FrameConfig::Index_FrameName);
}

void CheckEvents(const TableSet& tables)
{
    Columns<EventBeginnerConfig>(tables)
        .Members<EVENT_BEGINNER_QUEST_CODE>(COLUMN(QuestCode))
        .Texts(COLUMN(LocalizeString));
    Columns<EventLDBBeginnerQuestConfig>(tables)
        .Members<EVENT_LDB_BEGINNER_QUEST_CODE>(COLUMN(QuestCode))
        .Texts(COLUMN(LocalizeQuestName));
    CheckOpponents<EventLDBBeginnerUserConfig>(tables);
    CheckOpponents<EventLDBFakeUserConfig>(tables);
}

void CheckTutorial(const TableSet& tables)
{
    // Steps wait for a group of trigger rows. A step with an empty condition has none to look up.
    Columns<TutorialStarterConfig>(tables).Optional().In(
        COLUMN(TriggerCondition), &TutorialTriggerConfig::Group_TriggerCondition);
    // ValueString is a text key only where the property is "Dialog". Any other property yields an
    // empty string, so Optional has to come before Texts or all those rows would be reported.
    Columns<TutorialStarterPropertiesConfig>(tables)
        .In(COLUMN(TutorialStep), &TutorialStarterConfig::Index_TutorialStep)
        .Optional()
        .Texts([](const auto& row) { return row.Property == "Dialog" ? row.ValueString : ""; });
}

void CheckNamesThatTheGameUses(const TableSet& tables)
{
    // Takes the table from the type of the lookup, so a call names only the index or group and the
    // names it must hold, several to a string. Each missing name gets its own message.
    const auto expect = [&]<class Table, class Lookup>(Lookup Table::* lookup, std::string_view names) {
        const Table& table = tables.Get<Table>();
        for (const std::string_view name : Words(names))
            tables.Expect((table.*lookup).Contains(name), "{} needs a row for {}", table.TableName(), name);
    };
    expect(&CustomerConfigs::Index_CustomerName, "NPC_Ivy");
    expect(&AvatarConfig::Index_AvatarName, "Default01 Default02"); // every profile owns these
    expect(&FrameConfig::Index_FrameName, "Default01 Default02");
    // The keys come from the parameter class itself, so a parameter added there needs a row in the
    // table without any change here.
    for (const std::string_view key : MainSingleParams::Keys())
        expect(&ConfigSingleParams::Index_Type, key);
    for (const std::string_view key : MainSingleParamsTier::Keys())
        expect(&ConfigSingleParamsTier::Index_Type, key);
    // Each campaign keeps its parameters in a table of its own, so the common AffectInSeconds has
    // to be asked of every one of them.
    expect(&ConfigBoostCampaignActiveSkill::Index_ParamName, "AffectInSeconds");
    expect(&ConfigBoostCampaignNoDistraction::Index_ParamName, "AffectInSeconds");
    expect(&ConfigBoostCampaignTip::Index_ParamName, "AffectInSeconds ProfitPercent");
    expect(&ConfigBoostCampaignCustomers::Index_ParamName, "AffectInSeconds CUSTOMER_COME_FASTER");
    expect(&ConfigBoostCampaignCookingTime::Index_ParamName, "AffectInSeconds DecreasePercent");
    expect(&VisitorQuestGroupConfig::Group_ChainQuestID, "TutorialQuest");
    expect(&GiftCatChatCodeConfig::Group_ChatGroup, "Chat ChatReward");
    expect(&StorageItemConfig::Index_ItemName, "FlavorFlour FlavorCheese FlavorOil FlavorHoney FlavorSalt");
    // The pieces are joined into one string before they are split into names. The space at the end
    // of a piece keeps its last name apart from the first of the next.
    expect(&ProgressionQuestConfig::Index_QuestName,
        "GRAND_NEW_OPEN SERVE_TABLE_1 UNLOCK_TABLE_2 UNLOCK_CALCULATOR UNLOCK_STAFF_1 CLAIM_CAT_REWARD_1 "
        "CREATE_NEW_DISH_1 UPGRADE_YOUR_RESTAURANT_1 SERVE_VISITOR_1 UNLOCK_STAIRS_FLOWER UNLOCK_STAFF_2 "
        "UNLOCK_STAFF_3");
}

} // namespace

// Stands outside the list in CheckReferences because its demands, such as Mile and the kitchen
// cooktop, concern one city's tables only. The caller has to run it on that set.
void CheckFirstCity(const TableSet& base)
{
    // Neither lookup has to succeed: the condition below tests the pointer and the list before it
    // reads from them.
    const auto* mile = base.Get<StaffConfigs>().Index_StaffName.Find("Mile");
    const auto levels = base.Get<StaffLevelConfigs>().Group_StaffName.Find("Mile");
    const bool isOffered = std::ranges::any_of(base.Rows<WorldMapResourceConfig>(),
        [](const auto* offer) { return offer->ResourceGroup == "Staff" && offer->ResourceType == "Mile"; });
    // An empty RequiredTier on the first level is what makes the hire possible at any tier.
    base.Expect(mile && mile->StaffType == ToString(STAFF_TYPE::Waiter) && !levels.empty()
            && levels.front()->RequiredTier.empty() && isOffered,
        "the tutorial hires Mile: a waiter of New York whom any tier can have");
    base.Expect(base.Design.HasText("NPC_ChefAmbrel"), "the chef has no name: NPC_ChefAmbrel has no text");

    // Collects what all steps of the chain ask for, so it does not matter which step wants an
    // item. The views point into the rows and hold no text of their own.
    std::set<std::string_view> asked;
    for (const auto* step : base.Get<VisitorQuestGroupConfig>().Group_ChainQuestID.Find("TutorialQuest")) {
        for (const auto* item : base.Get<VisitorQuestRequireConfig>().Group_RequireID.Find(step->RequireID))
            asked.insert(item->ResourceName);
    }
    for (const char* item : {"FlavorFlour02", "FlavorCheese02"})
        base.Expect(asked.contains(item), "TutorialQuest has to ask for {}, which the guided merge makes", item);
    // The reverse of the other name checks: a row that exists is the failure here.
    for (const char* name : {"SWEEP_OUTSIDE", "CLEAN_TABLE_1", "UPGRADE_FACILITY_RATING_1"})
        base.Expect(
            !base.Get<ProgressionQuestConfig>().Index_QuestName.Contains(name), "no main quest may be called {}", name);

    const auto& models = base.Get<FacilityConfigs>().Group_FacilityType;
    // The first row of each group counts, so the order of rows in the table matters: HallTable1_01
    // has to stand before HallTable1_02. The kinds come from the group itself, so each has a first
    // row.
    for (const std::string_view kind : models.Keys()) {
        const auto* first = models.Find(kind).front();
        // Market also sells a facility whose list of sets is empty, but the default has to name
        // the set "Default" outright.
        base.Expect(first->FacilityName == fmt::format("{}_01", kind) && first->IsDefault == 1
                && Contains(first->FacilitySetNames, "Default"),
            "New York's first {} has to be {}_01, its default", kind, kind);
    }
    // The chef lends this much for it.
    const auto cooktop = base.Get<FacilityLevelConfigs>().Group_FacilityName.Find("KitchenCooktop_01");
    // The first level is the purchase. A cost of 400 passes and 401 fails, and one that is no
    // number becomes the largest value, so it fails as well.
    base.Expect(!cooktop.empty() && cooktop.front()->CostResourceName == "Cash"
            && ParseNumber<int64_t>(cooktop.front()->CostResourceValue).value_or(INT64_MAX) <= 400,
        "KitchenCooktop_01 has to cost at most 400 cash");
}

void CheckReferences(const TableSet& tables)
{
    // The checks only read the tables and do not use each other's results, so their order affects
    // nothing but the order of the messages. A new check needs this same signature and has to be
    // added here to run.
    for (const auto check : {CheckFacilities, CheckMenu, CheckStaff, CheckGuests, CheckQuests, CheckWorld, CheckItems,
             CheckShop, CheckEvents, CheckTutorial, CheckNamesThatTheGameUses})
        check(tables);
}

} // namespace ct::check
