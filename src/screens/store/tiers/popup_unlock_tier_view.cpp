/*
 * Fills the popup for a tier that has been reached and tells the main gameplay screen to catch up
 * once it is closed. OnStart takes one tier row and hands it to the medal, the benefits and both
 * texts, with isMax picking the wording. OnBackKey closes the popup and then sends the refresh.
 */
#include "screens/store/tiers/popup_unlock_tier_view.h"

#include "config/world_map_tables.h"
#include "core/game_data.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/rules/game_data_tier.h"
#include "core/rules/tier_texts.h"
#include "engine/templates/component_type.h"
#include "framework/text/localization.h"
#include "platform/unicode.h"
#include "progression/world_map/world_map_controller.h"
#include "screens/hud/gameplay_main_ui_view.h"
#include "screens/store/tiers/tier_pieces.h"

namespace ct {

REGISTER_COMPONENT(PopupUnlockTierView, BaseView)

void PopupUnlockTierView::OnStart()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_level_up);
    GameDataTier& tiers = GameData::Tier();
    const TierLibData& tier = *tiers.TierAchievementDataInWorldMapLimit();
    const WorldMapConfigLibData* stage = WorldMapController::CurrentStage();
    // Without a current stage there is no limit to compare with, so top stays null and the plain
    // level-up wording is used.
    const TierLibData* top = stage ? tiers.GetTierLimitMax(stage->TierLimit) : nullptr;
    const bool isMax = top && tiers.PrefsShowPopupTierMax() == top->Level;

    Medal->Show(tier, isMax);
    Benefits->Show(tier);
    TxtLevelUpTitle->SetText(platform::ToUpper(Localize(isMax ? "MaxLevel" : "LevelUp")));
    TxtUnlockTier->SetText(
        isMax ? platform::ToUpper(TierTexts::Max(tier)) : Localize("UnlockTier", TierTexts::Level(tier)));
}

void PopupUnlockTierView::OnBackKey()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    Close();
    // The flag is set before the event goes out, so it already holds when REFRESH_UI is handled.
    GameplayMainUIView::SetRequestReTriggerStoreRating(true);
    SendEvent("GameplayMainUI", "REFRESH_UI");
}

} // namespace ct
