/*
 * Small dialogs that mostly get their content from session slots: the opener stores a value, and
 * OnCreated takes it out and fills the labels. If nothing was stored, the labels keep the text
 * they already have. The buttons then close the dialog, raise an action or send an event to
 * another screen. The exit dialog works differently: its click saves the game and sets a frame
 * number, and the end-of-frame hook asks the engine to quit once that frame has passed.
 */
#include "screens/shell/dialogs/message_dialogs.h"

#include "config/world_map_tables.h"
#include "core/game_data.h"
#include "core/hub/main_game_email.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/rules/game_data_tier.h"
#include "core/rules/session_data_tier.h"
#include "core/rules/tier_texts.h"
#include "core/utils/main_game_utils.h"
#include "engine/engine.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "engine/ui/widgets/label.h"
#include "framework/data_controller.h"
#include "framework/text/localization.h"
#include "progression/world_map/world_map_controller.h"

namespace ct {

REGISTER_COMPONENT(DialogMessageView, DialogView)
REGISTER_COMPONENT(DialogMessageWithCustomerSupportView, DialogMessageView)
REGISTER_COMPONENT(DialogMessageRestaurantTierView, DialogView)
REGISTER_COMPONENT(DialogWarningShopItemRefreshView, DialogView)
REGISTER_COMPONENT(DialogExitGameView, DialogView)

void DialogMessageView::OnCreated()
{
    TakeTexts(SESSION_TYPE::DIALOG_MESSAGE);
    // An empty title hides its label. This looks at the label itself, so it also holds when the
    // slot had nothing.
    TxtTitle->SetActive(!TxtTitle->Text().empty());
}

void DialogMessageView::TakeTexts(SESSION_TYPE slot)
{
    // The list needs at least two entries, title first and text second, since at() throws on a
    // shorter one.
    if (const auto texts = DataController::TakeSession<std::vector<std::string>>(slot)) {
        TxtTitle->SetText(texts->at(0));
        TxtDes->SetText(texts->at(1));
    }
}

void DialogMessageWithCustomerSupportView::OnClickBtnCustomerSupport()
{
    PlayClick();
    MainGame::Email().OpenCustomerSupportEmail();
    CloseSelf();
}

void DialogMessageRestaurantTierView::OnCreated()
{
    if (const auto tierName = DataController::TakeSession<std::string>(SESSION_TYPE::DIALOG_MESSAGE_RETAURANT_TIER))
        TxtTier->SetText(TierTexts::Level(*tierName));
}

void DialogMessageRestaurantTierView::OnClickTier()
{
    PlayClick();
    // Without a current stage, or without a tier for its limit, the slot is left unset and the
    // tier popup is still asked for.
    const WorldMapConfigLibData* stage = WorldMapController::CurrentStage();
    if (const TierLibData* top = stage ? GameData::Tier().GetTierLimitMax(stage->TierLimit) : nullptr)
        DataController::SetSession(SESSION_TYPE::POPUP_TIER, SessionDataTier{.TierName = top->TierName});
    Action("SHOW_POPUP_TIER");
}

void DialogWarningShopItemRefreshView::OnCreated()
{
    if (const auto cost
        = DataController::TakeSession<GeneralResourceData>(SESSION_TYPE::DIALOG_WARNING_SHOP_ITEM_REFRESH))
        TxtDes->SetRichText(Localize("RefreshQuestionDesc", cost->ResourceValue));
}

void DialogWarningShopItemRefreshView::OnClickOK()
{
    // Stored before the event goes out, so the answer is already in its slot when
    // REFRESH_STORE_ITEM is handled.
    DataController::SetSession(SESSION_TYPE::DIALOG_WARNING_SHOP_ITEM_REFRESH_CONFIRM, true);
    OnClickClose();
    SendEvent("ShopMain", "REFRESH_STORE_ITEM");
}

void DialogExitGameView::OnStart()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_appear);
}

void DialogExitGameView::OnClickCancel()
{
    PlayClick();
    CloseSelf();
}

void DialogExitGameView::OnClickExit()
{
    constexpr int64_t kFramesToFinishSaving = 3;
    Audio::StopAll();
    MainGame::Utils().CalculateOfflineTime(false);
    MainGame::Utils().SaveGame(false);
    // Clicked in frame 100, this gives 103, and the strict comparison in OnEndOfFrame first passes
    // in frame 104.
    quitAtFrame = Time::Frame() + kFramesToFinishSaving;
}

void DialogExitGameView::OnEndOfFrame()
{
    // Zero means that exit has not been chosen.
    if (quitAtFrame != 0 && Time::Frame() > quitAtFrame)
        Engine::RequestQuit();
}

} // namespace ct
