/*
 * Holds the steps that the visitor popups are built from. ShowRewards draws the icons and
 * remembers where they stand, Grant books a reward, and FlyToDisplay sends it from its remembered
 * icon to the HUD. SeeOff and OnclickClose both end the visitor's transaction before the popup
 * closes, the first with true and the second with false.
 */
#include "screens/talk/visitor_popup.h"

#include "common/g_utils_scene.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/utils/main_game_utils.h"
#include "data/enums/screens.h"
#include "data/parameter_records.h"
#include "data/user_data.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"
#include "framework/views/view_manager.h"
#include "online/analytics/analytics_log_tracking.h"
#include "screens/hud/gameplay_main_ui_view.h"
#include "simulation/dining/visitors/visitor.h"

namespace ct {

static constexpr float kFarewellSeconds = 5;

REGISTER_COMPONENT(VisitorPopup, BaseView)

void VisitorPopup::ShowVisitor()
{
    // The visitor must not be null here. SeeOff and OnclickClose make that check themselves, but
    // this method leaves it to the caller.
    const std::string& name = visitor->VisitorData.VisitorCodeName;
    ImgVisitor->SetSprite(MainGame::Utils().GetSpriteFromGeneralResourceData(RESOURCE_GROUP::Customer, name));
    TxtVisitorName->SetKey(name);
    ObjGoToSkipAds->SetActive(!UserData::SingleParams().AlreadyBoughtSkipAdsPackage);
}

void VisitorPopup::ShowRewards(std::vector<GeneralResourceData> rewards)
{
    // The argument is moved from here, so the loop has to read the member.
    resourceRewardList = std::move(rewards);
    for (const GeneralResourceData& reward : resourceRewardList) {
        const Ref<ResourceHintUI> icon = GUtils::CloneItem(ResourceRewardPrefab, "Reward" + reward.ResourceName);
        icon->SetResourceName(reward);
        // Rewards with the same name share one entry, so the icon drawn last becomes the starting
        // point for both.
        transRewardDict[reward.ResourceName] = icon->GetNode();
    }
}

void VisitorPopup::Grant(const GeneralResourceData& reward)
{
    MainGame::UserResourceManager().Add(reward);
    AnalyticsLogTracking::TrackingEarnResource(
        "From Visitor", reward.ResourceGroup, reward.ResourceName, reward.ValueLong());
}

void VisitorPopup::FlyToDisplay(const GeneralResourceData& reward) const
{
    // The lookup with at throws for a name that ShowRewards has not drawn, so only rewards from
    // that list may be passed.
    GameplayMainUIView::PlayEffectAndCollectResource(reward.ResourceName, reward.ValueLong(),
        MainGame::Utils().GetSpriteFromGeneralResourceData(reward),
        transRewardDict.at(reward.ResourceName)->WorldPosition());
}

void VisitorPopup::SeeOff(std::string_view farewell)
{
    if (visitor) {
        visitor->SetBubbleData(farewell, kFarewellSeconds);
        visitor->ClosePopupTransaction(true);
    }
    CloseSelf();
}

void VisitorPopup::OnClickGoToSkipAds()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // Both values are set before the shop is pushed, so that they are already there when its view
    // is created.
    DataController::SetSession(SESSION_TYPE::OPEN_TAB_NAME, "BTN_PACK");
    DataController::SetSession(SESSION_TYPE::SHOP_MAIN_OFFER_FOCUS, "OfferPackSkipAds");
    CloseSelf();
    ViewManager::PushView("ShopMain", VIEW_LAYER::POPUP);
}

void VisitorPopup::OnclickClose()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    if (visitor)
        visitor->ClosePopupTransaction(false);
    CloseSelf();
}

} // namespace ct
