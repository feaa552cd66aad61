/*
 * Fills one recycled row of the store, either as an offer for a locked slot or as a line of cards
 * for an open one. The list calls ScrollCellDataCallback with a type and a slot, and IsEntityLock
 * decides which of the two layouts is loaded. The locked layout keeps its model in offer, which
 * the click handlers read later, so they depend on LoadUILocked having found one. Purchases and
 * links reach the store popup by events and session data, not by direct calls.
 */
#include "screens/store/group_entity_ui.h"

#include "common/resources/prices.h"
#include "core/game_data.h"
#include "core/hub/main_game_sound.h"
#include "core/hub/main_game_view.h"
#include "core/main_game.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/purchase_reports.h"
#include "core/rules/session_data_tier.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"
#include "framework/text/localization.h"
#include "framework/text/localized_text.h"
#include "framework/views/view_manager.h"
#include "screens/store/store_areas.h"

namespace ct {

REGISTER_COMPONENT(GroupEntityUI, Component)

namespace {

/// An event's own map does not advertise the prizes of other events.
bool IsSkipFacilityEvent(const FacilityModel& model)
{
    // The first star's row is read afresh because the model carries the row of the star it holds,
    // whose cost may have another sign.
    const auto* first = GameData::Facility().FacilityLevelConfigDataFromName(model.ConfigData->FacilityName, 1);
    return !PurchaseReports::IsOnRestaurantMap() && first
        && GeneralResourceData(first->CostResourceGroup, first->CostResourceName, first->CostResourceValue).ValueLong()
        < 0;
}

} // namespace

void GroupEntityUI::ScrollCellDataCallback(const StoreProvideData& data)
{
    facilityType = data.FacilityType;
    slotIndex = data.SlotIndex;
    GetNode()->Name = Format("{0}_{1}", facilityType, slotIndex);
    std::string title = LocalizedText::FirstWordToUpper(Localize(facilityType));
    // The remainder turns the slot index into a number within its area, shown only where a type
    // has several slots.
    if (data.IsMultiSlot)
        title += Format(" #{0}", slotIndex % StoreAreas::kSlotsPerArea);
    TitleGroup->SetText(std::move(title));
    if (IsEntityLock)
        LoadUILocked();
    else
        LoadCards();
}

std::string GroupEntityUI::GetFacilityName() const
{
    const auto* config = GameData::Facility().GetFacilityConfigRequiredInMapCurrent(facilityType);
    return config ? config->FacilityName : std::string();
}

void GroupEntityUI::LoadCards()
{
    // Counts the cards shown, not the models seen, so a skipped model leaves no gap: with three
    // models and the second skipped, the third takes card 1.
    size_t shown = 0;
    for (const auto* config : FacilityConfigs::Instance->Group_FacilityType.Find(facilityType)) {
        const auto model = FacilityModel::LoadConfig(config->FacilityName, slotIndex);
        if (!model || IsSkipFacilityEvent(*model))
            continue;
        EntityStoreUI& card = CardAt(shown++);
        card.GetNode()->Name = config->FacilityName;
        card.InitData(*model);
    }
    // Cards left over from a slot with more models are hidden, not destroyed, and serve again
    // later.
    for (; shown < entityItemUIs.size(); ++shown)
        entityItemUIs[shown]->SetActive(false);
}

// A row keeps its cards when the list hands it another slot, so that nothing is built while scrolling.
EntityStoreUI& GroupEntityUI::CardAt(size_t index)
{
    // The index may be at most the number of cards, which holds because LoadCards asks for them in
    // order. A card keeps its backdrop for good: with two backdrops, cards 0, 1 and 2 take 0, 1
    // and 0. Backdrops must not be empty.
    if (index == entityItemUIs.size()) {
        const auto card = Clone<EntityStoreUI>(PrefabEntityItemUI, PrefabEntityItemUI->GetNode()->Parent().Get());
        card->ImgBackdrop->SetSprite(Backdrops.at(index % Backdrops.size()));
        entityItemUIs.push_back(card);
    }
    return *entityItemUIs[index];
}

void GroupEntityUI::LoadUILocked()
{
    offer = FacilityModel::LoadConfig(GetFacilityName(), slotIndex);
    ObjOffer->SetActive(offer && offer->IsForSale());
    // Hidden first, since Show turns it on again and the row may still carry the state of its
    // previous slot.
    ObjConditionUnlock->SetActive(false);
    if (!offer)
        return;
    ImgEntity->SetSprite(offer->Picture());
    ImgEntity->Grey = !offer->IsForSale();
    // The title, price and rating below are filled in only for a model on sale; otherwise the
    // conditions take their place.
    if (!offer->IsForSale())
        return ObjConditionUnlock->Show(*offer, Localize(offer->ConfigLevelDataCurent->RequiredTierName));

    TxtTitle->SetText(offer->Title());
    Prices::ShowOnButton(offer->UnlockCost(), *TxtCashUnlock, *ImgResourceUnlock);
    ObjRating->SetActive(PurchaseReports::IsOnRestaurantMap());
    TxtFacilityEarn->SetText(Format("+{0}", offer->NextRating()));
}

void GroupEntityUI::OnclickUnlock()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // The store stays open for two more frames, in which a second tap must not pay again.
    if (GameData::Facility().FacilityOwnerByName(slotIndex, GetFacilityName()))
        return;
    if (!Prices::CanPay(offer->UnlockCost()))
        return MainGame::View().AskForMissing(offer->UnlockCost());
    // The store is told to remember its place and close before the purchase is made, because a
    // purchase may bring up another popup.
    ViewManager::SendEvent("PopupStore", "CACHE_VIEW_AND_CLOSE_POPUP",
        StoreProvideData{.FacilityType = facilityType, .SlotIndex = slotIndex});
    offer->Unlock();
}

void GroupEntityUI::OnclickLinkTier()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    DataController::SetSession(
        SESSION_TYPE::POPUP_TIER, SessionDataTier{offer->ConfigLevelDataCurent->RequiredTierName});
    ViewManager::PushView("PopupTier", VIEW_LAYER::POPUP);
}

void GroupEntityUI::OnclickLinkFacility()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // The required facility is looked for in this row's own slot. The refresh makes the store load
    // again, and that load takes the row just handed over.
    if (HandOverStoreRow(offer->ConfigLevelDataCurent->RequiredFacilityName, slotIndex))
        ViewManager::SendEventLayer(VIEW_LAYER::POPUP, "REFRESH_UI");
}

} // namespace ct
