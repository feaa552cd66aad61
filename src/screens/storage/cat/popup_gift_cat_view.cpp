/*
 * Shows the cat's chats, its basket of rewards and the progress towards its table gift. CatchUp
 * drives the first two: it lets GiftCat process what is due, keeps the returned wait and redraws
 * both lists. OnUpdate counts that wait down, then asks for a new chat and catches up again. Table
 * progress follows its own path, refreshed on creation, on the reward popup's event and when the
 * countdown ends.
 */
#include "screens/storage/cat/popup_gift_cat_view.h"

#include "common/tooltips/tool_tip_view.h"
#include "core/clock/time_controller.h"
#include "core/clock/time_cool_down_controller.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "data/guest_records.h"
#include "data/restaurant_records.h"
#include "data/user_data.h"
#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "platform/log.h"
#include "progression/tutorial/tutorial_manager.h"
#include "progression/tutorial/views/tutorial_view.h"
#include "screens/hud/gameplay_main_ui_view.h"
#include "screens/storage/cat/gift_cat.h"

namespace ct {
namespace {

/// Shows that many rows, making the missing ones beside their pattern.
template <class Row>
void ShowRows(std::vector<Ref<Row>>& rows, const Ref<Row>& pattern, size_t count)
{
    // Rows are hidden, not removed: going from 5 to 3 leaves two hidden rows for later use. A
    // reused row still holds its old content, so callers must fill the first rows after this call.
    while (rows.size() < count)
        rows.push_back(Clone(pattern, pattern->GetNode()->Parent()));
    for (size_t index = 0; index < rows.size(); ++index)
        rows[index]->SetActive(index < count);
}

} // namespace

REGISTER_COMPONENT(PopupGiftCatView, BaseView)

void PopupGiftCatView::OnCreated()
{
    RefreshTablesServed();
    CatchUp();
}

void PopupGiftCatView::OnUpdate()
{
    // The wait shrinks every frame and the rest runs once it reaches 0 or less. CatchUp then sets
    // a new wait; without that, each frame would ask for another chat.
    if ((waitingCreateNewChat -= Time::Delta()) > 0)
        return;
    GiftCat::CreateNewChat(TimeController::GetTimestampFromRealTime());
    CatchUp();
}

void PopupGiftCatView::OnUIEvent(std::string_view viewName, std::string_view message, const Payload& eventData)
{
    if (viewName != ViewName)
        return;
    if (message == "REFRESH_TABLE_SERVE")
        RefreshTablesServed();
    const Ref<TutorialView> overlay = MainGame::Tutorial().TutorialView;
    // The payload is read as a tutorial step only after the message has matched, because other
    // messages may carry something else.
    if (overlay && message == "Tutorial_Click"
        && eventData.As<EnumTutorialStep>() == EnumTutorialStep::ClaimCatRewardClaimable_Click)
        overlay->FocusToTarget(BtnClaimable, true, 0);
}

void PopupGiftCatView::CatchUp()
{
    // Processing comes before the two loads so that they draw the lists as it leaves them.
    waitingCreateNewChat = static_cast<float>(GiftCat::ProcessGiftCat());
    LoadRewardUI();
    LoadChatUI();
}

void PopupGiftCatView::LoadChatUI()
{
    const RecordList<CatChatData>& chats = UserData::GiftCatData().ChatDataList;
    Log::Info("[GiftCat] - LoadChatUI +  giftCat.ChatDataList: {}", chats.size());
    ShowRows(giftCatChatList, GiftCatChatPrefab, chats.size());
    for (size_t index = 0; index < chats.size(); ++index)
        giftCatChatList[index]->Fill(*chats[index]);
    ScrollChats->SetProgress(1);
}

void PopupGiftCatView::LoadRewardUI()
{
    // Before this tutorial step is complete, the basket's rows, accept button and empty sign all
    // stay as they are.
    if (!MainGame::Tutorial().IsCompleteTutorialStep(EnumTutorialStep::ServeVisitorClaim_Click))
        return;
    std::vector<std::string>& basket = UserData::GiftCatData().RewardTotalList;
    Log::Info("[GiftCat] - LoadChatUI +  giftCat.RewardTotalList: {}", basket.size());
    ShowRows(giftCatRewardList, GiftCatRewardPrefab, basket.size());
    for (size_t index = 0; index < basket.size(); ++index)
        giftCatRewardList[index]->Fill(basket[index]);
    ObjAccept->SetActive(!basket.empty());
    ObjBasketEmpty->SetActive(basket.empty());
}

void PopupGiftCatView::RefreshTablesServed()
{
    const Storage& storage = MainGame::UserResourceManager().GetStorage();
    const int32_t needed = storage.TablesServedReward;
    // Capping makes 7 served of 5 read as 5/5, and lets the claimable test below be a plain
    // equality.
    const int32_t shown = std::min(storage.TablesServed.Get(), needed);
    const bool hasTarget = needed > 0;
    TxtProcess->SetText(Format("{0}/{1}", shown, needed));
    // The test for a target also keeps a target of 0 from dividing by zero.
    ProcessTablesServed->SetValue(hasTarget ? static_cast<float>(shown) / static_cast<float>(needed) : 0);
    ProcessTablesServed->SetActive(hasTarget);
    // Exactly one of these three is shown: claimable at the target, not claimable below it, or the
    // countdown when there is no target.
    ObjClaimable->SetActive(hasTarget && shown == needed);
    ObjNonClaimable->SetActive(hasTarget && shown < needed);
    ObjCountDown->SetActive(!hasTarget);

    const auto newDay = TimeCoolDownController::Instance->GetTimeCoolDown(
        ToString(TimeCoolDownController::CountDownType::RemainNewDay));
    if (!newDay)
        return;
    // With 10 seconds left the counter gets 11, so its callback falls after the new day's moment,
    // not right on it. A moment already past gives 0. The callback runs this method again, which
    // reads the target afresh and restarts the counter.
    const int64_t left = newDay->TimestampToTriggerCallback - TimeController::GetTimestampFromRealTime();
    TimeCounter->SetTimeCounter(left > 0 ? static_cast<double>(left + 1) : 0, [this] { RefreshTablesServed(); });
}

void PopupGiftCatView::OnclickAccept()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_collect_item);
    // The rows still show the basket as it was before collecting, which is how each taken item
    // finds its icon. An item without a row is still collected, just without the flying effect.
    // Redrawing must therefore wait until after this loop.
    for (const GeneralResourceData& taken : GiftCat::CollectGiftCatRewardToStorage()) {
        const auto row = std::ranges::find_if(
            giftCatRewardList, [&](const auto& shown) { return shown->Reward().ResourceName == taken.ResourceName; });
        if (row == giftCatRewardList.end())
            continue;
        const Image& icon = *(*row)->ImgItem;
        GameplayMainUIView::PlayEffectAndCollectResource(
            taken.ResourceName, taken.ValueLong(), icon.GetSprite(), icon.GetNode()->WorldPosition());
    }
    // Collecting may leave something in the basket. The message appears only when nothing is left,
    // and the redraw below keeps the rest listed.
    if (UserData::GiftCatData().RewardTotalList.empty())
        ToolTipView::ShowMessage("Claimed");
    LoadRewardUI();
    LoadChatUI();
}

void PopupGiftCatView::OnclickOpenDishInfo()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    Action("POPUP_GIFT_REWARD");
}

void PopupGiftCatView::OnclickClose()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    CloseSelf();
}

} // namespace ct
