#pragma once

#include "data/general_resource_data.h"
#include "data/restaurant_records.h"
#include "engine/base/signal.h"

#include <cstring>

namespace ct {

/// The gate for every gain, spend and overwrite of a resource. It holds no amounts itself: it decides which saved
/// restaurant a change lands in.
class UserResourceManager {
public:
    /// While one exists, the look-ups by scene answer the main restaurant.
    class ForceMainScope {
    public:
        explicit ForceMainScope(UserResourceManager& manager)
            : manager(manager)
            , before(std::exchange(manager.forceUseMainUserResource, true))
        {
        }
        ForceMainScope(const ForceMainScope&) = delete;
        ~ForceMainScope() { manager.forceUseMainUserResource = before; }

    private:
        UserResourceManager& manager;
        bool before;
    };

    void Add(const GeneralResourceData& resource);
    void Add(RESOURCE_GROUP group, std::string_view name, std::string_view value);
    void Add(RESOURCE_CONSUMABLES consumable, int64_t value);
    void Add(RESOURCE_STORAGE item, int64_t value);
    /// A consumable or a storage item.
    void Add(std::string_view name, int64_t value);
    /// For the main restaurant, even while an event's is shown.
    void AddMainUserResource(const GeneralResourceData& resource);

    /// There is no floor: check CheckResourcesAvailable first. Takes no pieces off the board.
    void Sub(const GeneralResourceData& resource);
    void Sub(RESOURCE_GROUP group, std::string_view name, std::string_view value);
    void Sub(RESOURCE_CONSUMABLES consumable, int64_t value);
    void Sub(RESOURCE_STORAGE item, int64_t value);
    /// Always a consumable.
    void Sub(std::string_view name, int64_t value);

    /// VIP points are added rather than overwritten.
    void Set(const GeneralResourceData& resource);
    void Set(RESOURCE_GROUP group, std::string_view name, std::string_view value);
    void Set(RESOURCE_CONSUMABLES consumable, int64_t value);
    void Set(RESOURCE_STORAGE item, int64_t value);

    // Reading an amount that is not there yet stores a 0, which ends a loop over that map.
    int64_t GetResourceConsumableValue(std::string_view name);
    int64_t GetResourceConsumableValue(RESOURCE_CONSUMABLES consumable);
    int64_t GetResourceStorage(std::string_view name);
    int64_t GetResourceStorage(RESOURCE_STORAGE item);
    /// Counted amounts only; MainGameCheckResource also counts the pieces on the board.
    int64_t GetResources(std::string_view group, std::string_view name);
    bool CheckResourcesAvailable(const GeneralResourceData& resource);
    /// Rewrites the value to what is missing, which is 0 or less when enough is held.
    GeneralResourceData& GetNeedMoreResource(GeneralResourceData& resource);
    /// False for a board piece while the board is full.
    bool CheckCanAddResource(const GeneralResourceData& resource) const;

    /// The event's restaurant or the city's, whichever is shown; else the main one.
    UserResource& GetUserResourceByCurrentScene() const;
    UserResource& GetUserResourceByConsumable(std::string_view name) const;
    UserResource& GetUserResourceMain() const;
    /// The main restaurant or the current city's, and so not an event's.
    bool IsWorldMapResource(const UserResource& userResource) const;
    Storage& GetStorage() const;
    RecordMap<CustomerCollection>& GetCustomerCollections() const;
    // The main restaurant's, except in an event's scene.
    RecordMap<StaffOwner>& GetStaffOwners() const;
    RecordMap<MenuOwner>& GetMenuOwners() const;
    RecordMap<SkinsStaffOwner>& GetSkinStaffOwners() const;
    bool ForceUseMainUserResource() const { return forceUseMainUserResource; }

    /// Called within a second of any change, until the owner ends. Each is kept once: a method by its owner and
    /// itself, any other function by its owner alone.
    void AddCallbackWhenDirty(Ref<Object> owner, std::function<void()> callback)
    {
        Register(owner, std::move(callback), {});
    }
    template <class Owner, class Class>
    void AddCallbackWhenDirty(Owner* owner, void (Class::*method)())
    {
        std::string identity(sizeof method, '\0');
        std::memcpy(identity.data(), &method, sizeof method);
        Register(owner, [owner, method] { (owner->*method)(); }, std::move(identity));
    }
    /// Forgets all of the owner's callbacks.
    void RemoveCallbackWhenDirty(const Object* owner);
    void ProcessCallback() const { callbackWhenDirty.Emit(); }
    bool IsDirty() const { return isDirty; }
    void ClearDirty() { isDirty = false; }

private:
    /// Sets the dirty flag, unless the value is negative.
    bool Accept(const GeneralResourceData& resource);
    void AddConsumable(const GeneralResourceData& resource);
    void AddVIPPoints(int64_t points);
    void AddEventLDBCurrency(const GeneralResourceData& resource);
    Masked<int64_t>& Consumable(std::string_view name) const;
    /// Null for a group that is not counted.
    Masked<int64_t>* Amount(RESOURCE_GROUP group, std::string_view name) const;
    UserResource& EventOrMain() const;

    struct Registered {
        Ref<Object> owner;
        std::string method; ///< Empty for a function that is no method.
    };
    void Register(Ref<Object> owner, std::function<void()> callback, std::string method);

    bool isDirty = false;
    Signal<> callbackWhenDirty;
    std::vector<Registered> registered;
    bool forceUseMainUserResource = false;
};

} // namespace ct
