/*
 * Runs two shop popups: one lists trades next to what the player holds, the other tells how much
 * time a diamond skips. The redeem popup settles its currency once, on creation, and then draws
 * through LoadUI, which it also hands to the rows as their callback.
 */
#include "shop/store/views/shop_popups.h"

#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "data/enums/screens.h"
#include "engine/base/numbers.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"
#include "framework/text/localization.h"
#include "simulation/kitchen/speed_up.h"

namespace ct {

REGISTER_COMPONENT(PopupRedeemView, BaseView)
REGISTER_COMPONENT(PopupSpeedUpTimeInfoView, BaseView)

void PopupRedeemView::OnCreated()
{
    // An empty slot leaves the member's default, clovers. This has to come before LoadUI, which
    // chooses what to show by it.
    redeemBy = DataController::TakeSession<REDEEM_BY>(SESSION_TYPE::REDEEM_BY).value_or(redeemBy);
    LoadUI();
}

void PopupRedeemView::LoadUI()
{
    UserResourceManager& wallet = MainGame::UserResourceManager();
    const bool isForClovers = redeemBy == REDEEM_BY::FourLeafClover;
    // Clover trades show clovers and training books, any other kind shows tickets. The labels are
    // filled either way, hidden or not.
    ObjFourLeafClover->SetActive(isForClovers);
    ObjTraningBook->SetActive(isForClovers);
    ObjTicket->SetActive(!isForClovers);
    TxtFourLeafClover->SetText(std::to_string(wallet.GetResourceStorage(RESOURCE_STORAGE::FourLeafClover)));
    TxtTraningBook->SetText(std::to_string(wallet.GetResourceConsumableValue(RESOURCE_CONSUMABLES::TrainingBook)));
    TxtTicket->SetText(std::to_string(wallet.GetResourceConsumableValue(RESOURCE_CONSUMABLES::Ticket)));
    RedeemItem::ShowAll(redeemBy, redeemItems, RowPattern, [this] { LoadUI(); });
}

void PopupRedeemView::OnClickClose()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    CloseSelf();
}

void PopupSpeedUpTimeInfoView::OnCreated()
{
    // Clamps to the 32-bit range instead of wrapping: 3000000000 would become 2147483647.
    const auto seconds = Saturate<int32_t>(SpeedUpTimePerDiamondController::GetTimeSpeedUpPerDiamond());
    TxtSpeedUpCost->SetText(Localize("TimeSpeedUpCost", seconds) + "/");
}

void PopupSpeedUpTimeInfoView::OnClickClose()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_back);
    BasicAction(BASIC_ACTION_TYPE::BACK);
}

} // namespace ct
