/*
 * Shows the offline income panel while there are offline minutes to pay for and no tutorial is
 * showing. It refreshes at the start, on a repeating timer and whenever the session slot is
 * called.
 */
#include "simulation/dining/offline_income_ui.h"

#include "core/game_data.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_tier.h"
#include "core/utils/main_game_utils.h"
#include "data/enums/screens.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"
#include "framework/data_controller.h"
#include "framework/views/view_manager.h"
#include "progression/tutorial/tutorial_manager.h"

namespace ct {

REGISTER_COMPONENT(OfflineIncomeUI, Component)

void OfflineIncomeUI::OnStart()
{
    // Must come before the refresh, which reads the offline minutes.
    MainGame::Utils().CalculateOfflineTime(true);
    RefreshUI();
    // The slot outlives the scene.
    const std::function<void()> refresh = [self = Ref(this)] {
        if (self)
            self->RefreshUI();
    };
    DataController::SetSession(SESSION_TYPE::REFRESH_OFFLINE_INCOME, refresh);
}

void OfflineIncomeUI::OnUpdate()
{
    timeCounter -= Time::Delta();
    if (timeCounter <= 0)
        RefreshUI();
}

void OfflineIncomeUI::RefreshUI()
{
    // Restarts the timer on every refresh, so one asked for through the session slot also puts off
    // the next timed one.
    timeCounter = TimeRefresh;
    const int32_t minutes = MainGame::UserResourceManager().GetUserResourceByCurrentScene().OfflineTime.OfflineMins;
    const bool hasIncome = minutes > 0 && !MainGame::Tutorial().TutorialShowing;
    if (hasIncome) {
        // On the event map the cash icon becomes the event currency. The amount of 0 doesn't
        // matter, as only the sprite is used.
        if (MapEventLDBFake)
            ImgCash->SetSprite(MainGame::Utils().GetSpriteFromGeneralResourceData(
                GeneralResourceData(RESOURCE_CONSUMABLES::EventLDBCurrency, 0)));
        ShowIncome();
    }
    ObjUI->SetActive(hasIncome);
}

void OfflineIncomeUI::ShowIncome()
{
    TxtMeshOfflineCash->SetText(std::to_string(GameData::Tier().OfflineIncomeCash()));
}

void OfflineIncomeUI::OnclickClaim()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::scene_click_item);
    ViewManager::PushView("PopupOfflineReward", VIEW_LAYER::POPUP);
    // Rewrites the amount only; whether the panel stays visible is left to the next RefreshUI.
    ShowIncome();
}

} // namespace ct
