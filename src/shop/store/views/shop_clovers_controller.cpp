/*
 * Fills the clover tab with three balances, two plus buttons and the trade rows. Each row gets a
 * callback that runs the whole fill again, so a press on a row's button redraws balances, plus
 * buttons and rows together. The plus buttons don't open anything themselves; they send ShopMain
 * an event with the pack group to switch to.
 */
#include "shop/store/views/shop_clovers_controller.h"

#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "engine/templates/component_type.h"
#include "framework/views/view_manager.h"
#include "shop/offers/offers_controller.h"
#include "shop/store/views/copies.h"

namespace ct {

REGISTER_COMPONENT(ShopCloversController, Component)

void ShopCloversController::LoadingUI()
{
    UserResourceManager& wallet = MainGame::UserResourceManager();
    TxtFourLeafClover->SetText(std::to_string(wallet.GetResourceStorage(RESOURCE_STORAGE::FourLeafClover)));
    TxtTrainingBook->SetText(std::to_string(wallet.GetResourceConsumableValue(RESOURCE_CONSUMABLES::TrainingBook)));
    TxtYummyCookie->SetText(std::to_string(wallet.GetResourceConsumableValue(RESOURCE_CONSUMABLES::YummyCookie)));
    ObjTrainingBookPlus->SetActive(OffersController::Conditions().IsOfferPassAllConditions("OfferPackTrainingSmall"));
    ObjYummyCookiePlus->SetActive(OffersController::Conditions().IsOfferPassAllConditions("OfferPackCookSmall"));

    // The old rows go first because ShowAll adds its copies to this same vector.
    DestroyCopies(redeemItems);
    RedeemItem::ShowAll(redeemBy, redeemItems, RowPattern, [this] { RefreshUI(); });
}

void ShopCloversController::OnClickTrainingBookPlus()
{
    ViewManager::SendEvent("ShopMain", "SWITCH_PACKS_TAB", ToString(PackGroupType::Book));
}

void ShopCloversController::OnClickYummyCookiePlus()
{
    ViewManager::SendEvent("ShopMain", "SWITCH_PACKS_TAB", ToString(PackGroupType::Cookie));
}

} // namespace ct
