/*
 * Keeps what the gift cat popup needs between frames: its reusable chat and reward rows, and the
 * wait until the next catch-up. The chats and basket themselves live in the user data, so the rows
 * are only a picture of them.
 */
#pragma once

#include "common/widgets/time_counter.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/slider.h"
#include "framework/views/base_view.h"
#include "screens/storage/cat/gift_cat_rows.h"

namespace ct {

/// The cat's chatter, its basket of finds, and the tables still to serve for its next gift.
class PopupGiftCatView : public BaseView {
public:
    Ref<Slider> ProcessTablesServed;
    Ref<Label> TxtProcess;
    Ref<Button> BtnClaimable;
    // RefreshTablesServed leaves exactly one of these visible.
    Ref<Node> ObjClaimable, ObjNonClaimable, ObjCountDown;
    Ref<ct::TimeCounter> TimeCounter;
    Ref<ScrollView> ScrollChats;
    // The patterns from which missing rows are cloned, under the same parent.
    Ref<GiftCatChat> GiftCatChatPrefab;
    Ref<GiftCatReward> GiftCatRewardPrefab;
    Ref<Node> ObjAccept, ObjBasketEmpty;
    FIELDS(ProcessTablesServed, TxtProcess, BtnClaimable, ObjClaimable, ObjNonClaimable, ObjCountDown, TimeCounter,
        ScrollChats, GiftCatChatPrefab, GiftCatRewardPrefab, ObjAccept, ObjBasketEmpty)

    void OnclickAccept();
    void OnclickOpenDishInfo();
    void OnclickClose();
    HANDLERS(OnclickAccept, OnclickOpenDishInfo, OnclickClose)

    void OnBackKey() override { OnclickClose(); }
    void OnUIEvent(std::string_view viewName, std::string_view message, const Payload& eventData) override;

private:
    void OnCreated() override;
    void OnUpdate() override;
    void CatchUp();
    void LoadChatUI();
    void LoadRewardUI();
    void RefreshTablesServed();

    // Row i shows entry i of the user data; rows past the end of the data are hidden and kept for
    // reuse.
    std::vector<Ref<GiftCatChat>> giftCatChatList;
    std::vector<Ref<GiftCatReward>> giftCatRewardList;
    // Reduced by the frame time in OnUpdate and renewed by CatchUp.
    float waitingCreateNewChat = 0;
};

} // namespace ct
