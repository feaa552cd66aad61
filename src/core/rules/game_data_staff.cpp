/*
 * Joins two sources to answer questions about staff: config tables, which say what a member costs,
 * gives and can do at each star, and the player's owner records, which say who is hired and at
 * which star. Hiring, training and firing look up the level row first, then change the owner
 * record and the wallet together, and report the result. The class keeps no state of its own, so
 * each query reads the records as they stand. The rating moved here also feeds the tier rules,
 * whose level in turn gates the next hire or training.
 */
#include "core/rules/game_data_staff.h"

#include "common/tooltips/tool_tip_view.h"
#include "config/staff_tables.h"
#include "core/game_data.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/game_data_tier.h"
#include "core/rules/purchase_reports.h"
#include "core/rules/row_queries.h"
#include "core/scene_link.h"
#include "core/utils/main_game_utils.h"
#include "framework/enum_helpers.h"
#include "framework/text/localization.h"
#include "platform/log.h"

#include <algorithm>

namespace ct {
namespace {

RowSpan<StaffLevelConfigsLibData> LevelsOf(std::string_view staffName)
{
    return StaffLevelConfigs::Instance->Group_StaffName.Find(staffName);
}

// The recruit price sits on the member's own row, one per member, while training prices sit on the
// level rows, one per star.
GeneralResourceData RecruitPrice(const StaffConfigsLibData& member)
{
    return {member.ResourceGroupRecruit, member.ResourceNameRecruit, member.ResourceValueRecruit};
}

GeneralResourceData TrainingPrice(const StaffLevelConfigsLibData& row)
{
    return {row.RequiredResourceGroup, row.RequiredResourceName, row.RequiredResourceValue};
}

// The amount is paid in ServiceRating, one of the three ratings from which GameDataTier works out
// the tier, so adding or removing it can move the restaurant's level.
GeneralResourceData RatingOf(const StaffLevelConfigsLibData& row)
{
    return {RESOURCE_CONSUMABLES::ServiceRating, row.ServiceRating};
}

// An empty RequiredTier passes. A tier name missing from the table fails like one not yet reached,
// so the player sees the message in both cases.
bool PassTierOrTell(const StaffLevelConfigsLibData& row)
{
    if (GameData::Tier().PassRequiredTier(row.RequiredTier))
        return true;
    ToolTipView::ShowMessage("ContinueUpgradingRestaurant", {Localization::GetLocalizedString(row.RequiredTier)});
    return false;
}

// Only tells others about a purchase. The wallet has already been changed by the caller, so
// leaving early off the restaurant map loses no resources.
void Report(std::string_view source, const GeneralResourceData& rating, const GeneralResourceData& price)
{
    if (!PurchaseReports::IsOnRestaurantMap())
        return;
    PurchaseReports::RatingEarned(source, rating, PROGRESS_QUEST_CODE::UPGRADE_SERVICE_RATING);
    PurchaseReports::Spent(source, price);
    PurchaseReports::ToastGain(rating);
}

// Turns table text into enum values and drops each name that converts to Unknown, so the result
// can be shorter than the list in the table.
template <NamedEnum E>
std::vector<E> KnownMembers(const std::vector<std::string>& names)
{
    std::vector<E> members;
    for (const std::string& name : names) {
        if (const E member = EnumHelpers<E>::Convert(name); member != E::Unknown)
            members.push_back(member);
    }
    return members;
}

} // namespace

RecordMap<StaffOwner>& GameDataStaff::StaffOwners() const
{
    return MainGame::UserResourceManager().GetStaffOwners();
}

// The pointer leads into the player's live records, so writing through it changes the member. Do
// not use it after FireStaff has removed that member.
StaffOwner* GameDataStaff::StaffOwnerByName(std::string_view staffName) const
{
    return StaffOwners().Find(staffName);
}

const StaffConfigsLibData* GameDataStaff::StaffConfigData(std::string_view staffName) const
{
    return StaffConfigs::Instance->Index_StaffName.Find(staffName);
}

const GameDataStaff::LevelRow* GameDataStaff::StaffLevelConfigData(std::string_view staffName, int32_t star) const
{
    // Only star 0 looks at the owner. For a member held at star 3, asking for 0 looks up star 3
    // and asking for 2 looks up star 2; for someone not hired, 0 means the star 0 row, which is
    // the hiring row.
    const StaffOwner* owner = star == 0 ? StaffOwnerByName(staffName) : nullptr;
    return RowAtStar(LevelsOf(staffName), owner ? owner->Star.Get() : star);
}

const GameDataStaff::LevelRow* GameDataStaff::CanUpgrade(const LevelRow& row) const
{
    // Takes the first row with a higher star in the group's order, so the rows must run from low
    // to high for this to be the next step.
    for (const LevelRow* other : LevelsOf(row.StaffName)) {
        if (other->Star > row.Star)
            return other;
    }
    return nullptr;
}

int32_t GameDataStaff::GetMaxStarStaffLevelConfig(std::string_view staffName) const
{
    // A member without level rows gives 0, the same answer as one whose only row is star 0.
    int32_t top = 0;
    for (const LevelRow* row : LevelsOf(staffName))
        top = std::max(top, row->Star);
    return top;
}

StaffOwner* GameDataStaff::UnlockedStaff(std::string_view staffName, bool force)
{
    const LevelRow* row = StaffLevelConfigData(staffName);
    const StaffConfigsLibData* member = StaffConfigData(staffName);
    if (!row || !member) {
        Log::Error("[UnlockedStaff] Not exist data type: {}, level: {} in StaffConfigs", staffName, 0);
        return nullptr;
    }
    // A forced hire skips the tier test, the price and the report, but still gives the rating of
    // the row.
    if (!force) {
        if (!PassTierOrTell(*row))
            return nullptr;
        // Someone already hired is handed back before the price is taken, so asking twice does not
        // charge twice.
        if (StaffOwner* hired = StaffOwnerByName(staffName))
            return hired;
        MainGame::UserResourceManager().Sub(RecruitPrice(*member));
    }

    // The key and the stored name come from the config row, so the record holds the table's own
    // spelling.
    StaffOwner& owner = StaffOwners().GetOrAdd(member->StaffName);
    owner.StaffName = member->StaffName;
    owner.Star = 0;
    MainGame::UserResourceManager().Add(RatingOf(*row));
    if (!force)
        Report("Unlock Staff", RatingOf(*row), RecruitPrice(*member));
    return &owner;
}

const GameDataStaff::LevelRow* GameDataStaff::UpgradeStaff(std::string_view staffName)
{
    const LevelRow* row = StaffLevelConfigData(staffName);
    StaffOwner* owner = StaffOwnerByName(staffName);
    if (!row || !owner) {
        Log::Error("{} cannot be trained: not hired, or missing from StaffLevelConfigs", staffName);
        return nullptr;
    }
    // The row of the star now held carries the tier and the price of the next step, while the
    // rating comes from the row being reached. Going from star 1 to 2 tests and charges row 1 and
    // grants row 2.
    if (!PassTierOrTell(*row))
        return nullptr;
    // Asks for exactly one star more, so a call moves a member by a single step. Nothing has been
    // charged yet when there is no such row.
    const LevelRow* next = RowAtStar(LevelsOf(staffName), row->Star + 1);
    if (!next)
        return nullptr;

    // Written before the wallet changes and the signal goes out, so whoever reacts to them reads
    // the new star. The row pointer still means the old star, which the price below needs.
    owner->Star = next->Star;
    MainGame::UserResourceManager().Add(RatingOf(*next));
    MainGame::UserResourceManager().Sub(TrainingPrice(*row));
    Report("Upgrade Staff", RatingOf(*next), TrainingPrice(*row));
    SceneLink::Tell().StaffUpgraded.Emit(next->StaffName);
    PurchaseReports::ToastLevel(RESOURCE_GROUP::Staff, next->StaffName, next->Star);
    return next;
}

void GameDataStaff::FireStaff(std::string_view staffName)
{
    if (!StaffOwnerByName(staffName))
        return;
    // Must be read before the record is removed: afterwards star 0 would no longer resolve to the
    // star held, and the loop below would take back too little.
    const LevelRow* current = StaffLevelConfigData(staffName);
    if (!current) {
        Log::Error("{} cannot be fired: missing from StaffLevelConfigs", staffName);
        return;
    }

    // `staffName` may be the removed record's own text.
    const std::string& name = current->StaffName;
    StaffOwners().Remove(name);
    // Hiring gave the rating of star 0 and each training gave that of the star reached, so all of
    // them are summed back. A member at star 2 loses the ratings of rows 2, 1 and 0. The prices
    // paid are not returned.
    for (int32_t star = current->Star; star >= 0; --star) {
        if (const LevelRow* row = RowAtStar(LevelsOf(name), star))
            MainGame::UserResourceManager().Sub(RatingOf(*row));
    }
    PurchaseReports::Spent("Fire Staff", RatingOf(*current));
}

std::vector<std::string> GameDataStaff::StaffNameGroup(STAFF_TYPE type) const
{
    std::vector<std::string> names;
    for (const auto* member : StaffConfigs::Instance->Group_StaffType.Find(type)) {
        // A name can occur on several rows of a type, so it is added only the first time. The
        // order of the table is kept.
        if (CheckStaffActiveInMapCurrent(member->StaffName) && std::ranges::count(names, member->StaffName) == 0)
            names.push_back(member->StaffName);
    }
    return names;
}

bool GameDataStaff::CheckStaffActiveInMapCurrent(std::string_view staffName) const
{
    return IsOfferedInCity(RESOURCE_GROUP::Staff, staffName);
}

// Looks through the whole table, whether or not the member is hired or offered in the current
// city. The job is matched by its enum name as text.
std::vector<std::string> GameDataStaff::GroupStaffFromServesType(SERVES_TYPE job) const
{
    std::vector<std::string> names;
    for (const auto* member : StaffConfigs::Instance->dataArray()) {
        if (std::ranges::count(member->ServesType, ToString(job)) > 0)
            names.push_back(member->StaffName);
    }
    return names;
}

// A name missing from the table gives an empty list, just like a member with no known jobs.
std::vector<SERVES_TYPE> GameDataStaff::StaffServes(std::string_view staffName) const
{
    const auto* member = StaffConfigData(staffName);
    return member ? KnownMembers<SERVES_TYPE>(member->ServesType) : std::vector<SERVES_TYPE>();
}

std::vector<IN_VIEW> GameDataStaff::StaffServesInView(std::string_view staffName) const
{
    const auto* member = StaffConfigData(staffName);
    return member ? KnownMembers<IN_VIEW>(member->ServesViews) : std::vector<IN_VIEW>();
}

// Star 0 is taken literally here, unlike in StaffLevelConfigData, so pass the star held when that
// is what you want.
GameDataStaff::PropertyRows GameDataStaff::StaffPropertiesLibDatas(std::string_view staffName, int32_t star) const
{
    PropertyRows rows;
    std::ranges::copy_if(StaffProperties::Instance->Group_StaffName.Find(staffName), std::back_inserter(rows),
        [&](const PropertyRow* row) { return row->Star == star; });
    return rows;
}

GameDataStaff::PropertyRows GameDataStaff::StaffPropertiesLibData(std::string_view staffName) const
{
    const StaffOwner* owner = StaffOwnerByName(staffName);
    return owner ? StaffPropertiesLibDatas(staffName, owner->Star) : PropertyRows();
}

GameDataStaff::PropertyRows GameDataStaff::StaffPropertiesLibData(
    std::string_view staffName, STAFF_PROPERTIES property) const
{
    PropertyRows rows = StaffPropertiesLibData(staffName);
    std::erase_if(rows, [&](const PropertyRow* row) { return row->Properties != ToString(property); });
    return rows;
}

// Starts from the property's rows and keeps those whose star equals the one its member holds, so
// lower stars do not add to the held one.
GameDataStaff::PropertyRows GameDataStaff::StaffPropertiesLibDataWithType(STAFF_PROPERTIES property) const
{
    PropertyRows rows;
    for (const PropertyRow* row : StaffProperties::Instance->Group_Properties.Find(property)) {
        const StaffOwner* owner = StaffOwnerByName(row->StaffName);
        if (owner && owner->Star == row->Star)
            rows.push_back(row);
    }
    return rows;
}

std::string GameDataStaff::GetStringStaffProperties(const PropertyRow& row) const
{
    return MainGame::Utils().GetStringWithParam(row.Properties, row.Param1, row.Param2, row.Param3);
}

// True when at least one member on offer could be hired now: not yet hired, with tier, facility
// and recruit price all met. It asks the tier rules directly and so shows no message.
// UnlockedStaff tests only the tier, which leaves the facility and the funds to its caller.
bool GameDataStaff::CheckHasStaffUnlockWithStaffType(STAFF_TYPE type) const
{
    return std::ranges::any_of(StaffNameGroup(type), [&](const std::string& name) {
        const LevelRow* row = StaffOwnerByName(name) ? nullptr : StaffLevelConfigData(name);
        return row && GameData::Tier().PassRequiredTier(row->RequiredTier)
            && GameData::Facility().StaffPassRequiredFacility(
                row->RequiredFacilityType, row->RequiredFacilitySlot, row->RequiredFacilityStar)
            && MainGame::UserResourceManager().CheckResourcesAvailable(RecruitPrice(*StaffConfigData(name)));
    });
}

// Looks for a hired member with a higher star to reach and enough funds for the price on the
// current row, the same row that UpgradeStaff charges.
bool GameDataStaff::CheckHasStaffUpgradeWithStaffType(STAFF_TYPE type) const
{
    return std::ranges::any_of(StaffNameGroup(type), [&](const std::string& name) {
        const LevelRow* row = StaffOwnerByName(name) ? StaffLevelConfigData(name) : nullptr;
        return row && CanUpgrade(*row) && MainGame::UserResourceManager().CheckResourcesAvailable(TrainingPrice(*row));
    });
}

} // namespace ct
