// The conductor shows when the cat has a gift.

#include "common/tooltips/tool_tip_view.h"
#include "core/display_link.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "engine/rig/rig.h"
#include "engine/world/camera.h"
#include "framework/views/view_manager.h"
#include "progression/hints/hint_gp_controller.h"
#include "progression/tutorial/tutorial_manager.h"
#include "progression/world_map/world_map_controller.h"
#include "simulation/dining/first_quests.h"
#include "simulation/game_play.h"
#include "simulation/rooms/game_view_ui.h"

namespace ct {

/// Where the gift popup is opened from.
static constexpr std::string_view kRestaurantDisplay = "GameplayMainUI";

// Either the finished quest or the tutorial step is enough.
static bool IsCatUnlocked()
{
    return FirstQuests::HasClaimedCatReward()
        || MainGame::Tutorial().IsCompleteTutorialStep(EnumTutorialStep::ClaimCatRewardClaim_Click);
}

static bool HasServedEnoughTables()
{
    const Storage& storage = MainGame::UserResourceManager().GetStorage();
    // A target of zero means no gift; without the first test, 0 served of 0 would count as
    // reached. With a target of 10, the tenth table brings the gift.
    return storage.TablesServedReward > 0 && storage.TablesServed >= storage.TablesServedReward;
}

void GamePlay::RequestCheckCatCollect()
{
    // CheckCatCollect runs before the event goes out and also refreshes the cat's nodes, so on
    // other types of map neither happens.
    if (WorldMapController::WorldMapTypeCurrent() == WorldMapType::GamePlay)
        ViewManager::SendEvent("GameplayMainUI", "CAT_COLLECT", CheckCatCollect(true));
}

bool GamePlay::CheckCatCollect(bool requireStepTutorial)
{
    // Comes before the early return, because the cat itself appears with the hall step even while
    // its gifts are still locked.
    ObjBaseCat->SetActive(MainGame::Tutorial().IsCompleteTutorialStep(EnumTutorialStep::HallUnlock_Click));
    if (requireStepTutorial && !IsCatUnlocked())
        return false;

    const bool hasGift = WorldMapController::WorldMapTypeCurrent() == WorldMapType::GamePlay && HasServedEnoughTables();
    // The result does not depend on the effect node: without it the caller still learns whether
    // there is a gift, but no hint is checked.
    if (ObjEffectCatCollect) {
        ObjEffectCatCollect->SetActive(hasGift);
        CheckHintCat(false);
    }
    return hasGift;
}

void GamePlay::CheckHintCat(bool forceUpdate)
{
    if (!HasServedEnoughTables()) {
        RemoveHintCat();
        // Falling below the target ends this gift, and clearing the flag lets the hint appear
        // again for the next one.
        IsShowedCatHelpingHand = false;
        return;
    }
    const bool displayPointsAtCat = Port<CatHint>::Ask().IsCatHintShown();
    // The hint is given once per gift, and only while the cat is in view and the display shows no
    // hint of its own. If the cat is out of view the flag stays clear, so a later call can still
    // give it.
    if (IsCatVisibleInCamera() && !displayPointsAtCat && !IsShowedCatHelpingHand) {
        HintGPController::CheckHint(true, HINT_TYPE::Cat, ObjEffectCatCollect, forceUpdate);
        IsShowedCatHelpingHand = true;
    }
}

void GamePlay::RemoveHintCat()
{
    HintGPController::CheckHint(false, HINT_TYPE::Cat, ObjEffectCatCollect, false);
}

bool GamePlay::IsHintCatActive() const
{
    // The controller and the node are tested first, since the hint lookup needs both.
    return HintGPController::Instance && ObjEffectCatCollect && IsCatUnlocked()
        && (IsShowedCatHelpingHand || HintGPController::IsHintExist(HINT_TYPE::Cat, ObjEffectCatCollect));
}

bool GamePlay::IsCatVisibleInCamera() const
{
    return Camera::Instance && Camera::Instance->Sees(MeshRendererCat->GetNode()->WorldPosition());
}

void GamePlay::CameraFocusCat()
{
    if (ObjEffectCatCollect)
        GameViewUI::Instance->CameraFocus(ObjEffectCatCollect->WorldPosition());
}

void GamePlay::OnclickPopupGiftCat()
{
    // The lock is not checked while a tutorial shows, so a tutorial can lead the player here
    // before the cat counts as unlocked.
    if (!MainGame::Tutorial().TutorialShowing && !IsCatUnlocked()) {
        ToolTipView::ShowMessage("FeatureNotUnlockedYet");
        return;
    }
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // The popup belongs to that view, so nothing opens when it is not found; the hint goes either
    // way.
    if (ViewManager::FindViewByName(kRestaurantDisplay))
        ViewManager::Action(kRestaurantDisplay, "POPUP_GIFT_CAT");
    RemoveHintCat();
}

} // namespace ct
