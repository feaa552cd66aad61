/*
 * Fills the rows of the cat's chat log and basket from their saved records. Both rows read reward
 * codes through GiftCat::ReadReward, which also trims the braces from the saved text. A basket row
 * keeps the parsed reward, so that a later press can show its hint.
 */
#include "screens/storage/cat/gift_cat_rows.h"

#include "common/tooltips/tool_tip_resource_view.h"
#include "core/clock/time_controller.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "data/guest_records.h"
#include "engine/templates/component_type.h"
#include "screens/storage/cat/gift_cat.h"

namespace ct {

REGISTER_COMPONENT(GiftCatChat, Component)
REGISTER_COMPONENT(GiftCatReward, Component)

void GiftCatChat::Fill(CatChatData& chat)
{
    const MainGameUtils& utils = MainGame::Utils();
    // The cat's day is UTC, so some of its chats may date from before the local midnight.
    const DateTime time = TimeController::GetLocalDateTimeFromTimestamp(static_cast<double>(chat.ChatTimestamp.Get()));
    TxtTime->SetText(utils.GetFormatClockFromSeconds(time.SecondOfDay()));

    // Set both ways, so a row filled again does not keep the picture of an earlier find.
    ImgFound->SetActive(!chat.RewardCode.empty());
    if (chat.RewardCode.empty())
        return TxtChatInfo->SetKey(chat.ChatContentCode);
    const GeneralResourceData found = GiftCat::ReadReward(chat.RewardCode);
    ImgFound->SetSprite(utils.GetSpriteFromGeneralResourceData(found));
    // The amount and the name go in as one parameter, so a find of 3 reads as "3" followed by the
    // resource's name.
    TxtChatInfo->SetRichText(utils.GetStringWithParam(chat.ChatContentCode,
        Format("{0} {1}", found.ResourceValue, utils.GetResourceNameFromGeneralResourceData(found))));
}

void GiftCatReward::Fill(std::string& code)
{
    // OnclickHint and Reward() read this copy, so the row must be filled before either is of use.
    reward = GiftCat::ReadReward(code);
    ImgItem->SetSprite(MainGame::Utils().GetSpriteFromGeneralResourceData(reward));
    TxtValue->SetText(reward.ResourceValue);
}

void GiftCatReward::OnclickHint()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    ToolTipResourceView::ShowResourceHint(reward.ResourceGroup, reward.ResourceName);
}

} // namespace ct
