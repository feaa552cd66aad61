/*
 * Draws one store card from a copy of a FacilityModel. LoadUI clears the optional parts, sets the
 * colours, then ends in either ShowPrice or ShowStatus, so a card shows a cost or a state but not
 * both. RefreshUI loads the model again by its own name and slot and repeats this.
 */
#include "screens/store/entity_store_ui.h"

#include "common/resources/prices.h"
#include "common/stars/star_controller.h"
#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "engine/templates/component_type.h"

namespace ct {

REGISTER_COMPONENT(EntityStoreUI, Component)

void EntityStoreUI::InitData(const FacilityModel& shown)
{
    model = shown;
    SetActive(true);
    LoadUI();
}

void EntityStoreUI::RefreshUI()
{
    // If loading fails, the card keeps its present model and look.
    if (const auto fresh = FacilityModel::LoadConfig(FacilityName(), SlotIndex()))
        InitData(*fresh);
}

void EntityStoreUI::LoadUI()
{
    TxtTitle->SetText(model.Title());
    ImgEntity->SetSprite(model.Picture());
    model.ShowLevel(*StarController, *TxtLevel);
    for (const Ref<Node>& part : {ObjCash, ObjStatus, ObjHintUpgrade, ObjHintUnlock})
        part->SetActive(false);
    ObjInUse->SetActive(model.IsInUse);
    // Not being held outranks being in use when the background is chosen.
    ImageBG->Tint = !model.IsHeld() ? ColorLock : model.IsInUse ? ColorEquip : ColorDefault;
    // An unheld model that is for sale keeps its colours.
    ImgBackdrop->Grey = !model.IsHeld() && !model.IsForSale();

    // The order decides: a held model with a next level shows its upgrade price even while in use,
    // and an event model is caught before the sale test.
    if (model.IsHeld() && model.ConfigLevelDataNextLevel)
        ShowPrice(model.UpgradeCost(), MainGame::Utils().GetColor(ColorSupport::Green), *ObjHintUpgrade);
    else if (model.IsHeld())
        ShowStatus(model.IsInUse ? "Using" : "Bought", IconOwned);
    else if (model.IsEventModel())
        ShowStatus("Event_UI_Event", IconEvent);
    else if (model.IsForSale())
        ShowPrice(model.UnlockCost(), ColorGreenInLock, *ObjHintUnlock);
    else
        ShowStatus("Locked", IconLocked);
}

void EntityStoreUI::ShowPrice(const GeneralResourceData& cost, Color whenAffordable, Node& hint)
{
    const bool canPay = Prices::CanPay(cost);
    TxtValue->SetText(cost.ResourceValue);
    TxtValue->SetColor(canPay ? whenAffordable : MainGame::Utils().GetColor(ColorSupport::Red));
    ImgResourceUnlock->SetSprite(MainGame::Utils().GetSpriteFromGeneralResourceData(cost));
    ObjCash->SetActive(true);
    // The hint follows affordability, so a price in red has no hint beside it.
    hint.SetActive(canPay);
}

void EntityStoreUI::ShowStatus(std::string key, Sprite icon)
{
    TxtStatus->SetKey(std::move(key));
    ImgStatus->SetSprite(icon);
    ObjStatus->SetActive(true);
}

} // namespace ct
