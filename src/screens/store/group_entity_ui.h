#pragma once

#include "common/lists/init_recycle_list_multi.h"
#include "engine/ui/widgets/button.h"
#include "screens/store/entity_store_ui.h"
#include "screens/store/store_provide_data.h"

namespace ct {

/// A row of the store: one type of facility in one slot. An empty slot offers the city's own model, and a furnished
/// one has a card for each model.
class GroupEntityUI : public ProvideDataBase<StoreProvideData> {
public:
    bool IsEntityLock = false;
    Ref<Label> TitleGroup;
    // The locked row's.
    OptionalRef<Label> TxtTitle;
    OptionalRef<Image> ImgEntity;
    OptionalRef<Node> ObjOffer;
    OptionalRef<Image> ImgResourceUnlock;
    OptionalRef<Label> TxtCashUnlock;
    OptionalRef<Node> ObjRating;
    OptionalRef<Label> TxtFacilityEarn;
    OptionalRef<FacilityRequirements> ObjConditionUnlock;
    OptionalRef<Button> BtnUnlock;
    // The open row's. Its cards take the backdrops in turn.
    OptionalRef<EntityStoreUI> PrefabEntityItemUI;
    std::vector<Sprite> Backdrops;
    FIELDS(IsEntityLock, TitleGroup, TxtTitle, ImgEntity, ObjOffer, ImgResourceUnlock, TxtCashUnlock, ObjRating,
        TxtFacilityEarn, ObjConditionUnlock, BtnUnlock, PrefabEntityItemUI, Backdrops)

    void ScrollCellDataCallback(const StoreProvideData& data) override;

    const std::string& FacilityType() const { return facilityType; }
    int32_t FacilitySlotIndex() const { return slotIndex; }
    /// The city's own model.
    std::string GetFacilityName() const;
    bool MacthType(std::string_view type) const { return facilityType == type; }
    void Deactive() { SetActive(false); }

    void OnclickUnlock();
    void OnclickLinkTier();
    void OnclickLinkFacility();
    HANDLERS(OnclickUnlock, OnclickLinkTier, OnclickLinkFacility)

private:
    void LoadCards();
    void LoadUILocked();
    EntityStoreUI& CardAt(size_t index);

    std::vector<Ref<EntityStoreUI>> entityItemUIs;
    std::string facilityType;
    int32_t slotIndex = 0;
    std::optional<FacilityModel> offer;
};

} // namespace ct
