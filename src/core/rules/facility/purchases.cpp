/*
 * Puts facility models into slots, raises their stars and picks which held model is in use, with
 * the charges, rewards, reports and scene signals that go with it. Unlocking, collecting and
 * upgrading first check the config row and the type, then write the slot record, and only then
 * settle money, rating and offline income. The record written is that of the current scene's
 * restaurant, which need not match the map on screen, so the two are tested apart. The scene is
 * told after the record has changed, since the signal carries the slot itself.
 */
#include "common/tooltips/tool_tip_view.h"
#include "config/facility_tables.h"
#include "core/hub/main_game_config.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/purchase_reports.h"
#include "core/scene_link.h"
#include "data/world_map_records.h"
#include "framework/enum_helpers.h"
#include "platform/log.h"
#include "progression/quests/main_game_daily_quest.h"
#include "progression/world_map/world_map_controller.h"

namespace ct {
namespace {

constexpr std::string_view kUnlockSource = "Unlock Facility";
constexpr std::string_view kUpgradeSource = "Upgrade Facility";

UserResource& Restaurant()
{
    return MainGame::UserResourceManager().GetUserResourceByCurrentScene();
}

// Asks about the record being written, not the map on screen. The two can differ, as when a grant
// is forced into the main restaurant during an event.
bool IsCityRestaurant()
{
    return MainGame::UserResourceManager().IsWorldMapResource(Restaurant());
}

FACILITY_TYPE KindOrLog(std::string_view type)
{
    const FACILITY_TYPE kind = EnumHelpers<FACILITY_TYPE>::Convert(type);
    if (kind == FACILITY_TYPE::Unknown)
        Log::Error("[UnlockedFacility] Can not convert to enum FACILITY_TYPE");
    return kind;
}

// Creates the owner and slot records when they are absent, so callers check the type and the
// config row first; otherwise a bad name would leave an empty record behind. The text key must be
// built the same way as in FacilitySlotFromType, or the slot would not be found again.
FacilitySlot& EnsureSlot(std::string_view type, int32_t slotIndex)
{
    FacilityOwnerSlot& owner = Restaurant().FacilityOwnerSlotDict.GetOrAdd(type);
    owner.FacilityTypeString = type;
    FacilitySlot& slot = owner.FacilitySlots.GetOrAdd(std::to_string(slotIndex));
    slot.FacilityTypeString = owner.FacilityTypeString;
    slot.SlotIndex = slotIndex;
    return slot;
}

// A new model enters at star 1 and is in use at once, while models already in the slot stay held.
void Install(FacilitySlot& slot, const std::string& name)
{
    slot.SlotFacilityDict.Set(name, 1);
    slot.FacilityNameUsing = name;
}

/// A scene that is still loading will find the slot in the records.
void Show(FacilitySlot& slot)
{
    if (!WorldMapController::IsLoadingScene())
        SceneLink::Tell().FacilityShown.Emit(slot);
}

GeneralResourceData GrantRating(const GameDataFacility& facility, const FacilityLevelConfigsLibData& row, int32_t slot)
{
    GeneralResourceData rating(RESOURCE_CONSUMABLES::FacilityRating, facility.GetFacilityRating(row, slot));
    MainGame::UserResourceManager().Add(rating);
    return rating;
}

void GrantOfflineIncome(const GameDataFacility& facility, const FacilityLevelConfigsLibData& row)
{
    Restaurant().OfflineIncomeOwners += facility.IncreaseOfflineIncomeOwner(row.FacilityName, row.Star);
}

void SettleUnlock(
    const GameDataFacility& facility, const FacilityLevelConfigsLibData& row, int32_t slotIndex, bool free, bool toast)
{
    // A free unlock is priced at "0", so isPaid turns out false and nothing is subtracted. A row
    // whose own price is 0 takes the same path.
    const GeneralResourceData cost(row.CostResourceGroup, row.CostResourceName, free ? "0" : row.CostResourceValue);
    const bool isPaid = cost.ValueLong() >= 1;
    if (isPaid)
        MainGame::UserResourceManager().Sub(cost);
    // The charge above is made whatever the restaurant; the rating, offline income and reports
    // below are for a city restaurant.
    if (!IsCityRestaurant())
        return;

    const GeneralResourceData rating = GrantRating(facility, row, slotIndex);
    PurchaseReports::RatingEarned(kUnlockSource, rating, PROGRESS_QUEST_CODE::UPGRADE_FACILITY_RATING);
    GrantOfflineIncome(facility, row);
    // With nothing paid, the report names the model itself with a count of 1 in place of a
    // currency.
    PurchaseReports::Spent(
        kUnlockSource, isPaid ? cost : GeneralResourceData(RESOURCE_GROUP::Facility, row.FacilityName, 1));
    // Unlike the other toasts, this one shows during the tutorial too.
    if (toast && SceneLink::Exists())
        ToolTipView::ShowResourceValue("", {rating.ConvertResourceCode()});
}

/// While a grant is forced into the main restaurant, the city on screen may hold the model already: bought there, it
/// was charged and rewarded there, and the main restaurant only keeps a record of it.
bool IsHeldInCityOnScreen(std::string_view type, int32_t slotIndex, const std::string& model)
{
    UserResourceManager& resources = MainGame::UserResourceManager();
    const WorldMapDataDetail* city = WorldMapController::GetWorldMapDataCurrent();
    // The records are compared by address. When the city on screen is the main restaurant there is
    // no second record to consult, and CollectFacility's own check deals with a model already
    // held.
    if (!resources.ForceUseMainUserResource() || !PurchaseReports::IsOnRestaurantMap() || !city
        || &city->UserResource == &resources.GetUserResourceMain())
        return false;
    const FacilityOwnerSlot* owner = city->UserResource.FacilityOwnerSlotDict.Find(type);
    const FacilitySlot* slot = owner ? owner->FacilitySlots.Find(std::to_string(slotIndex)) : nullptr;
    return slot && slot->SlotFacilityDict.Contains(model);
}

} // namespace

void GameDataFacility::UnlockedFacility(int32_t slotIndex, KeyName type, std::string_view name, bool force, bool loadUI,
    std::string_view extendName, bool free, bool showTooltipRating)
{
    // With type "HallTable1", an empty name and the default suffix, the model is "HallTable1_01".
    const std::string model = name.empty() ? std::string(type).append(extendName) : std::string(name);
    const LevelRow* row = FacilityLevelConfigDataFromName(model, 1);
    if (!row) {
        Log::Error("[UnlockedFacility] Not exist data resourceName: {}", model);
        return;
    }
    const FACILITY_TYPE kind = KindOrLog(type);
    if (kind == FACILITY_TYPE::Unknown)
        return;

    FacilitySlot& slot = EnsureSlot(type, slotIndex);
    // A model already held is not charged or rewarded again. The call can still put it to use, but
    // only in a slot with nothing in use, so a player's choice of another model survives.
    if (slot.SlotFacilityDict.Contains(model)) {
        if (!slot.FacilityNameUsing.empty())
            return;
        slot.FacilityNameUsing = model;
        if (loadUI)
            Show(slot);
        return;
    }

    Install(slot, model);
    if (!force)
        SettleUnlock(*this, *row, slotIndex, free, showTooltipRating);
    // Sent after Install, so a listener that reads the records finds the new model there. Forced
    // grants send it too.
    if (kind == FACILITY_TYPE::KitchenCooktop || kind == FACILITY_TYPE::HallWineCabinet)
        SceneLink::Tell().MenuChanged.Emit();
    // Slots above 10101 are shown even without loadUI: 10102 goes to the scene, while 10101 waits
    // for the flag.
    if (loadUI || slotIndex > kFirstSlot)
        Show(slot);
}

void GameDataFacility::CollectFacility(KeyName type, std::string_view resourceName)
{
    const std::string model = MainGame::Config().GetFacilityResourceNameSlot(resourceName);
    const int32_t slotIndex = MainGame::Config().GetFacilityResourceNameSlotIndex(resourceName);
    const LevelRow* row = FacilityLevelConfigDataFromName(model, 1);
    if (!row || EnumHelpers<FACILITY_TYPE>::Convert(type) == FACILITY_TYPE::Unknown)
        return;

    const bool isRecordOnly = IsHeldInCityOnScreen(type, slotIndex, model);
    FacilitySlot& slot = EnsureSlot(type, slotIndex);
    // A repeated reward stops here, before offline income or rating is granted a second time.
    if (slot.SlotFacilityDict.Contains(model))
        return;
    Install(slot, model);
    GrantOfflineIncome(*this, *row);
    if (isRecordOnly)
        return;

    const bool isCity = IsCityRestaurant();
    if (isCity) {
        const GeneralResourceData rating = GrantRating(*this, *row, slotIndex);
        PurchaseReports::RatingEarned(kUnlockSource, rating, PROGRESS_QUEST_CODE::UPGRADE_FACILITY_RATING);
        PurchaseReports::Spent(kUnlockSource, {RESOURCE_GROUP::Facility, std::string(resourceName), 1});
        PurchaseReports::ToastGain(rating);
    }
    // An event's prize for the main restaurant must not appear on the event's map.
    if (isCity == PurchaseReports::IsOnRestaurantMap())
        Show(slot);
}

bool GameDataFacility::CanUpgradeFacility(std::string_view name, int32_t currentStar) const
{
    // Star 0 is what FacilityOwnerStar gives for a model that is not held, and such a model has to
    // be unlocked before it can be upgraded.
    if (currentStar == 0 || IsMaxLevel(name, currentStar))
        return false;
    const LevelRow* next = FacilityLevelConfigDataFromName(name, currentStar + 1);
    return next && MainGame::UserResourceManager().CheckResourcesAvailable(GetUpgradeCost(*next));
}

FacilitySlot* GameDataFacility::UpgradeFacility(int32_t slotIndex, KeyName type, std::string_view name, int32_t star)
{
    const LevelRow* row = FacilityLevelConfigDataFromName(name, star);
    if (!row) {
        Log::Error("[UnlockedFacility] Not exist data type: {}, star: {} in FacilityLevelConfigs", name, star);
        return nullptr;
    }
    if (KindOrLog(type) == FACILITY_TYPE::Unknown)
        return nullptr;
    FacilitySlot* slot = FacilitySlotFromType(type, slotIndex);
    Masked<int32_t>* heldStar = slot ? slot->SlotFacilityDict.Find(name) : nullptr;
    // Stars only rise. With star 3 held, a request for 3 or 2 returns null before the charge, so a
    // repeated request costs nothing.
    if (!heldStar || *heldStar >= star)
        return nullptr;

    // Priced first: the rating may lift the tier, and the surcharge with it, beyond what the player was shown.
    const GeneralResourceData cost = GetUpgradeCost(*row);
    *heldStar = star;
    const GeneralResourceData rating = GrantRating(*this, *row, slotIndex);
    MainGame::UserResourceManager().Sub(cost);
    GrantOfflineIncome(*this, *row);
    // The reports, the daily quest and the gain toast depend on the map on screen, whereas the
    // star, rating, charge and level toast do not.
    if (PurchaseReports::IsOnRestaurantMap()) {
        PurchaseReports::RatingEarned(kUpgradeSource, rating, PROGRESS_QUEST_CODE::UPGRADE_FACILITY_RATING);
        MainGame::DailyQuest().AddDailyQuestCounter(DAILY_QUEST_CODE::UPGRADE_FACILITY, 1);
        PurchaseReports::Spent(kUpgradeSource, cost);
        PurchaseReports::ToastGain(rating);
    }
    PurchaseReports::ToastLevel(RESOURCE_GROUP::Facility, row->FacilityName, star);
    return slot;
}

FacilitySlot* GameDataFacility::ActiveFacilityUsing(int32_t slotIndex, KeyName type, std::string_view name)
{
    FacilitySlot* slot = FacilitySlotFromType(type, slotIndex);
    if (!slot || !slot->SlotFacilityDict.Contains(name))
        return nullptr;
    slot->FacilityNameUsing = name;
    return slot;
}

void GameDataFacility::ActiveFacilityFullSetNames(std::string_view setName)
{
    for (const auto* model : FacilityConfigs::Instance->Group_FacilitySetNames.Find(setName))
        ActiveFacilityUsingSets(model->FacilityType, model->FacilityName);
}

void GameDataFacility::ActiveFacilityUsingSets(KeyName type, std::string_view name)
{
    const FacilityOwnerSlot* owner = FacilityOwnerFromTypeString(type);
    if (!owner)
        return;
    for (const auto& slot : owner->FacilitySlots.Values()) {
        // The scene is asked last, and only about slots that hold the model without using it. A
        // refusal leaves the record as it was, so the model in use does not change without the
        // scene being told.
        if (slot->FacilityNameUsing != name && slot->SlotFacilityDict.Contains(name)
            && SceneLink::Ask().CheckLoadFacilityUI(*slot)) {
            slot->FacilityNameUsing = name;
            SceneLink::Tell().FacilityShown.Emit(*slot);
        }
    }
}

} // namespace ct
