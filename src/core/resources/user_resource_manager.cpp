/*
 * Finds the record that holds an amount and reads or changes it there; the amounts themselves live
 * in the main record, a city's or an event's. The overloads of Add, Sub and Set build a
 * GeneralResourceData and end in one method each, where Accept refuses negative values and marks
 * the manager dirty. Amount then resolves group and name to a counter, while Add hands facilities,
 * staff, menus, skins and frames to their own owners. Which record is used depends on the scene
 * shown and on forceUseMainUserResource.
 */
#include "core/resources/user_resource_manager.h"

#include "config/facility_tables.h"
#include "core/game_data.h"
#include "core/hub/main_game_config.h"
#include "core/main_game.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/game_data_menu.h"
#include "core/rules/game_data_skin_staff.h"
#include "core/rules/game_data_staff.h"
#include "core/rules/game_data_storage.h"
#include "core/scene_link.h"
#include "data/leaderboard_records.h"
#include "data/user_data.h"
#include "data/world_map_records.h"
#include "events/leaderboard/event_ldb_fake_manager.h"
#include "framework/enum_helpers.h"
#include "online/profile/user_profile_controller.h"
#include "platform/log.h"
#include "progression/world_map/world_map_controller.h"
#include "shop/store/shop_cumulative_controller.h"

#include <algorithm>

namespace ct {

namespace {

GeneralResourceData Code(RESOURCE_GROUP group, std::string_view name, std::string_view value)
{
    return {ToString(group), std::string(name), std::string(value)};
}

GeneralResourceData Code(RESOURCE_STORAGE item, int64_t value)
{
    return {RESOURCE_GROUP::ResourceStorage, ToString(item), value};
}

bool IsConsumable(const GeneralResourceData& resource, RESOURCE_CONSUMABLES consumable)
{
    return resource.Group() == RESOURCE_GROUP::Consumables && resource.ResourceName == ToString(consumable);
}

/// Null unless the event's scene is shown.
UserResource* EventRestaurant()
{
    return EventLDBFakeManager::IsInSceneEventLDBFake() ? &EventLDBFakeManager::LiveEvent()->Restaurant() : nullptr;
}

// Null when there is no current city, which callers take as the sign to fall back to another
// record.
UserResource* CityRestaurant()
{
    WorldMapDataDetail* city = WorldMapController::GetWorldMapDataCurrent();
    return city ? &city->UserResource : nullptr;
}

void AddFacility(std::string_view name)
{
    // The config row supplies the type that CollectFacility needs, so a name without a row is
    // logged and nothing is collected.
    if (const auto* row = MainGame::Config().GetFacilityConfigsLibData(name))
        GameData::Facility().CollectFacility(row->FacilityType, name);
    else
        Log::Error("[ClaimItems] - Not exist {0} in config", name);
}

void AddStaff(std::string_view name)
{
    // Listeners hear of a hire only if the unlock returned an owner record.
    if (const StaffOwner* owner = GameData::Staff().UnlockedStaff(name, false))
        SceneLink::Tell().StaffHired.Emit(owner->StaffName);
}

} // namespace

// Zero passes, so that Set can bring a counter down to 0; Add and Sub drop zero before they come
// here, which keeps them from marking anything dirty. The flag goes up before the change itself is
// made.
bool UserResourceManager::Accept(const GeneralResourceData& resource)
{
    if (resource.ValueLong() < 0) {
        Log::Error("ResourceName = {0} co gia tri am {1}", resource.ResourceName, resource.ResourceValue);
        return false;
    }
    isDirty = true;
    return true;
}

void UserResourceManager::Add(const GeneralResourceData& resource)
{
    if (resource.ValueLong() == 0 || !Accept(resource))
        return;

    const std::string& name = resource.ResourceName;
    switch (resource.Group()) {
    case RESOURCE_GROUP::Consumables: AddConsumable(resource); break;
    case RESOURCE_GROUP::ResourceStorage:
        // Some storage items are plain counters in the user's record; the others become pieces in
        // the board's inventory.
        if (GameData::Storage().IsUserResource(name))
            *Amount(RESOURCE_GROUP::ResourceStorage, name) += resource.ValueLong();
        else
            GameData::Storage().AddResourceStorageToInventory(resource);
        break;
    case RESOURCE_GROUP::Facility: AddFacility(name); break;
    case RESOURCE_GROUP::Staff: AddStaff(name); break;
    case RESOURCE_GROUP::Menu: GameData::Menu().UnlockedMenu(name, true); break;
    case RESOURCE_GROUP::SkinStaff: GameData::SkinStaff().CollectSkinStaff(name, resource.ValueInt()); break;
    case RESOURCE_GROUP::SkinFragmentStaff: GameData::SkinStaff().CollectSkinFragment(name, resource.ValueInt()); break;
    case RESOURCE_GROUP::Frame: UserProfileController::FrameAvatar().UnlockFrame(name); break;
    default: break;
    }
}

// Two consumables have rules of their own: VIP points stop at a cap, and the event currency also
// counts as score. The rest are simply added up.
void UserResourceManager::AddConsumable(const GeneralResourceData& resource)
{
    if (IsConsumable(resource, RESOURCE_CONSUMABLES::VIPPoints))
        AddVIPPoints(resource.ValueLong());
    else if (IsConsumable(resource, RESOURCE_CONSUMABLES::EventLDBCurrency))
        AddEventLDBCurrency(resource);
    else
        Consumable(resource.ResourceName) += resource.ValueLong();
}

void UserResourceManager::AddVIPPoints(int64_t points)
{
    Masked<int64_t>& held = Consumable(ToString(RESOURCE_CONSUMABLES::VIPPoints));
    const int64_t cap = ShopCumulativeController::GetMaxPoints();
    // With 95 held and a cap of 100, adding 10 gives 100. A balance already at or above the cap is
    // left alone and not cut down. The saturating sum keeps an overflow from turning negative
    // before min sees it.
    if (held < cap)
        held = std::min(SaturatingAdd(held.Get(), points), cap);
}

void UserResourceManager::AddEventLDBCurrency(const GeneralResourceData& resource)
{
    // Outside the event's scene the currency is dropped, not saved for later. Past this line the
    // live event exists, and Consumable resolves to the event's own record.
    if (!EventRestaurant())
        return;
    Consumable(resource.ResourceName) += resource.ValueLong();
    // The score grows only here, by what is earned; Sub takes from the currency and leaves the
    // score as it is.
    EventLDBFakeManager::LiveEvent()->AddScoreToCache(resource.ValueLong());
}

void UserResourceManager::Add(RESOURCE_GROUP group, std::string_view name, std::string_view value)
{
    Add(Code(group, name, value));
}

void UserResourceManager::Add(RESOURCE_CONSUMABLES consumable, int64_t value)
{
    Add(GeneralResourceData(consumable, value));
}

void UserResourceManager::Add(RESOURCE_STORAGE item, int64_t value)
{
    Add(Code(item, value));
}

void UserResourceManager::Add(std::string_view name, int64_t value)
{
    // Consumables are tried first, so a name found in both enums is added as a consumable.
    if (EnumHelpers<RESOURCE_CONSUMABLES>::Convert(name) != RESOURCE_CONSUMABLES::Unknown)
        Add(GeneralResourceData(RESOURCE_GROUP::Consumables, std::string(name), value));
    else if (EnumHelpers<RESOURCE_STORAGE>::Convert(name) != RESOURCE_STORAGE::Unknown)
        Add(GeneralResourceData(RESOURCE_GROUP::ResourceStorage, std::string(name), value));
    else
        Log::Error("[ResourceManager] - Is not support resouceName: {}", name);
}

void UserResourceManager::AddMainUserResource(const GeneralResourceData& resource)
{
    // The scope has to live until Add returns, since the target record is looked up during that
    // call.
    const ForceMainScope scope(*this);
    Add(resource);
}

void UserResourceManager::Sub(const GeneralResourceData& resource)
{
    if (resource.ValueLong() == 0 || !Accept(resource))
        return;
    // The value is taken off without a look at the balance, so callers should ask
    // CheckResourcesAvailable first. Groups without a counter give null and nothing changes.
    if (Masked<int64_t>* amount = Amount(resource.Group(), resource.ResourceName))
        *amount -= resource.ValueLong();
}

void UserResourceManager::Sub(RESOURCE_GROUP group, std::string_view name, std::string_view value)
{
    Sub(Code(group, name, value));
}

void UserResourceManager::Sub(RESOURCE_CONSUMABLES consumable, int64_t value)
{
    Sub(GeneralResourceData(consumable, value));
}

void UserResourceManager::Sub(RESOURCE_STORAGE item, int64_t value)
{
    Sub(Code(item, value));
}

void UserResourceManager::Sub(std::string_view name, int64_t value)
{
    // The name is taken to be a consumable without a lookup; storage items go through the
    // RESOURCE_STORAGE overload.
    Sub(GeneralResourceData(RESOURCE_GROUP::Consumables, std::string(name), value));
}

void UserResourceManager::Set(const GeneralResourceData& resource)
{
    if (!Accept(resource))
        return;
    if (IsConsumable(resource, RESOURCE_CONSUMABLES::VIPPoints))
        AddVIPPoints(resource.ValueLong());
    else if (Masked<int64_t>* amount = Amount(resource.Group(), resource.ResourceName))
        *amount = resource.ValueLong();
}

void UserResourceManager::Set(RESOURCE_GROUP group, std::string_view name, std::string_view value)
{
    Set(Code(group, name, value));
}

void UserResourceManager::Set(RESOURCE_CONSUMABLES consumable, int64_t value)
{
    Set(GeneralResourceData(consumable, value));
}

void UserResourceManager::Set(RESOURCE_STORAGE item, int64_t value)
{
    Set(Code(item, value));
}

// GetOrAdd makes an entry for a name not seen before, so even a read can add one to the record.
// The reference points into that record, and writing through it changes the player's data.
Masked<int64_t>& UserResourceManager::Consumable(std::string_view name) const
{
    return GetUserResourceByConsumable(name).ResourceConsumable.GetOrAdd(name);
}

// Null means that the group has no counter, as with staff or facilities. Callers have to test for
// it unless they pass one of the two counted groups.
Masked<int64_t>* UserResourceManager::Amount(RESOURCE_GROUP group, std::string_view name) const
{
    if (group == RESOURCE_GROUP::Consumables)
        return &Consumable(name);
    return group == RESOURCE_GROUP::ResourceStorage ? &GetStorage().ResourceStorage.GetOrAdd(name) : nullptr;
}

int64_t UserResourceManager::GetResourceConsumableValue(std::string_view name)
{
    return Consumable(name);
}

int64_t UserResourceManager::GetResourceConsumableValue(RESOURCE_CONSUMABLES consumable)
{
    return Consumable(ToString(consumable));
}

int64_t UserResourceManager::GetResourceStorage(std::string_view name)
{
    // Amount is not null for this group, so it can be dereferenced without a test.
    return *Amount(RESOURCE_GROUP::ResourceStorage, name);
}

int64_t UserResourceManager::GetResourceStorage(RESOURCE_STORAGE item)
{
    return GetResourceStorage(ToString(item));
}

int64_t UserResourceManager::GetResources(std::string_view group, std::string_view name)
{
    const Masked<int64_t>* amount = Amount(EnumHelpers<RESOURCE_GROUP>::Convert(group), name);
    return amount ? amount->Get() : 0;
}

bool UserResourceManager::CheckResourcesAvailable(const GeneralResourceData& resource)
{
    const Masked<int64_t>* amount = Amount(resource.Group(), resource.ResourceName);
    // A group without a counter is not available, even if the requirement is 0.
    return amount && *amount >= resource.ValueLong();
}

// Turns the requirement into what is still lacking, in the caller's own object: 100 needed with 30
// held becomes 70. With 130 held it becomes -30, so zero or less means there is enough.
GeneralResourceData& UserResourceManager::GetNeedMoreResource(GeneralResourceData& resource)
{
    // Negating by a saturating multiply avoids the overflow that a plain minus has at the lowest
    // int64_t.
    if (const Masked<int64_t>* amount = Amount(resource.Group(), resource.ResourceName))
        resource.SetValue(SaturatingAdd(resource.ValueLong(), SaturatingMultiply(amount->Get(), -1)));
    return resource;
}

// Only pieces that take up room on the board can be turned away; counted storage items and all
// other groups pass.
bool UserResourceManager::CheckCanAddResource(const GeneralResourceData& resource) const
{
    const GameDataStorage& board = GameData::Storage();
    return resource.Group() != RESOURCE_GROUP::ResourceStorage || board.IsUserResource(resource.ResourceName)
        || !board.InventoryIsFull();
}

UserResource& UserResourceManager::GetUserResourceByCurrentScene() const
{
    // The event's scene comes before the city and the city before the main record. When the main
    // record is forced, neither of the first two is used.
    UserResource* city = forceUseMainUserResource || EventRestaurant() ? nullptr : CityRestaurant();
    return city ? *city : EventOrMain();
}

// The event currency is the one consumable kept with the event. All others stay in the main
// record, whatever scene is shown.
UserResource& UserResourceManager::GetUserResourceByConsumable(std::string_view name) const
{
    UserResource* event = name == ToString(RESOURCE_CONSUMABLES::EventLDBCurrency) ? EventRestaurant() : nullptr;
    return event ? *event : GetUserResourceMain();
}

UserResource& UserResourceManager::GetUserResourceMain() const
{
    return UserData::UserResource();
}

// Leaves the city out, unlike GetUserResourceByCurrentScene, so staff, menu and skin owners are
// shared by all cities while an event keeps its own.
UserResource& UserResourceManager::EventOrMain() const
{
    UserResource* event = forceUseMainUserResource ? nullptr : EventRestaurant();
    return event ? *event : GetUserResourceMain();
}

bool UserResourceManager::IsWorldMapResource(const UserResource& userResource) const
{
    // Compares addresses, so it needs a reference to the record itself; a copy would not match.
    return &userResource == &GetUserResourceMain() || &userResource == CityRestaurant();
}

Storage& UserResourceManager::GetStorage() const
{
    // Storage does not follow the scene: the main record serves cities and events alike.
    return GetUserResourceMain().Storage;
}

RecordMap<CustomerCollection>& UserResourceManager::GetCustomerCollections() const
{
    return GetUserResourceMain().CustomerCollections;
}

RecordMap<StaffOwner>& UserResourceManager::GetStaffOwners() const
{
    return EventOrMain().StaffOwners;
}

RecordMap<MenuOwner>& UserResourceManager::GetMenuOwners() const
{
    return EventOrMain().MenuOwners;
}

RecordMap<SkinsStaffOwner>& UserResourceManager::GetSkinStaffOwners() const
{
    return EventOrMain().SkinsStaffOwners;
}

void UserResourceManager::Register(Ref<Object> owner, std::function<void()> callback, std::string method)
{
    std::erase_if(registered, [](const Registered& other) { return !other.owner; });
    // Functions can't be compared, so a callback is known by its owner and method name. A second
    // registration of the same pair is ignored, and one call does not run it twice.
    const bool isKnown = std::ranges::any_of(registered,
        [&](const Registered& other) { return other.owner.Get() == owner.Get() && other.method == method; });
    if (!callback || isKnown)
        return;
    registered.push_back({owner, std::move(method)});
    callbackWhenDirty.Connect(owner, std::move(callback));
}

void UserResourceManager::RemoveCallbackWhenDirty(const Object* owner)
{
    // Removes all methods of the owner, and from both lists. An entry left in registered would
    // make a later Register take the callback for known and not connect it.
    std::erase_if(registered, [owner](const Registered& other) { return other.owner.Get() == owner; });
    callbackWhenDirty.Disconnect(owner);
}

} // namespace ct
