#pragma once

#include "config/facility_tables.h"
#include "data/enums/restaurant.h"
#include "data/general_resource_data.h"
#include "engine/render/sprite.h"
#include "engine/ui/widgets/label.h"

namespace ct {

class StarController;

/// One model in one slot, as it stands when it is looked up. Rows, cards and the info popup all show one.
struct FacilityModel {
    const FacilityConfigsLibData* ConfigData = nullptr;
    /// The star held, or the first.
    const FacilityLevelConfigsLibData* ConfigLevelDataCurent = nullptr;
    /// Null at the top.
    const FacilityLevelConfigsLibData* ConfigLevelDataNextLevel = nullptr;
    int32_t SlotIndex = 0;
    ENTITY_STATUS Status = ENTITY_STATUS::Locked;
    int32_t LevelStar = 0;
    bool IsInUse = false;

    /// A model that the tables lack is logged.
    static std::optional<FacilityModel> LoadConfig(std::string_view name, int32_t slotIndex);

    bool IsHeld() const { return Status == ENTITY_STATUS::Unlocked; }
    /// Not for sale.
    bool IsEventModel() const;
    bool IsTierPassed() const;
    bool IsFacilityPassed() const;
    bool IsForSale() const { return IsTierPassed() && IsFacilityPassed(); }

    std::string Title() const;
    Sprite Picture() const;
    GeneralResourceData UnlockCost() const;
    GeneralResourceData UpgradeCost() const;
    /// The rating that the next star, or the purchase, brings.
    int32_t NextRating() const;
    /// Its first star as a resource: "Facility|HallTable1_02#10101|1".
    GeneralResourceData AsResource() const;

    /// Stars in the restaurant, a number on an event's map.
    void ShowLevel(StarController& stars, Label& level) const;
    /// Pays for it and puts it in its place.
    void Unlock() const;
};

/// The tier and the other facility that a model waits for.
class FacilityRequirements : public Component {
public:
    Ref<Node> ObjRequireTier;
    Ref<Label> TxtRequireTier;
    Ref<Node> ObjRequireFacility;
    Ref<Label> TxtRequireFacility;
    Ref<StarController> RequireFacilityStar;
    FIELDS(ObjRequireTier, TxtRequireTier, ObjRequireFacility, TxtRequireFacility, RequireFacilityStar)

    void Show(const FacilityModel& model, std::string tierText);
};

/// Leaves the store's row of that facility in the slot POPUP_STORE. False when there is no such facility.
bool HandOverStoreRow(std::string_view facilityName, int32_t slotIndex);

} // namespace ct
