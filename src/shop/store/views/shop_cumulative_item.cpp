/*
 * Shows one level of the VIP ladder with its rewards and handles the claim. LoadingUI stores the
 * level and its config row, and the other methods work from these two. The state shown comes from
 * the controller's status for the level, the row's daily flag and the saved time of the last
 * claim. A claim grants the goods, records level and time, saves, and then runs ShowStatus again
 * so that the buttons follow the new record.
 */
#include "shop/store/views/shop_cumulative_item.h"

#include "common/tooltips/tool_tip_resource_view.h"
#include "config/boost_tables.h"
#include "config/shop_tables.h"
#include "core/clock/time_controller.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "data/shop_records.h"
#include "data/user_data.h"
#include "engine/templates/component_type.h"
#include "framework/text/localization.h"
#include "framework/views/view_manager.h"
#include "platform/log.h"
#include "shop/offers/goods.h"
#include "shop/store/shop_cumulative_controller.h"
#include "shop/store/shop_day.h"
#include "shop/store/views/copies.h"

namespace ct {

REGISTER_COMPONENT(ShopCumulativeRewardItem, Component)
REGISTER_COMPONENT(ShopCumulativeItem, Component)

using Status = ShopCumulativeController::Level_Status;

static bool IsTimeBoost(const GeneralResourceData& resource)
{
    return resource.ResourceName == ToString(RESOURCE_GENERAL::TimeSpeedUpPercent);
}

void ShopCumulativeRewardItem::InitData(const GeneralResourceData& resource)
{
    reward = resource;
    GetNode()->Name = resource.ResourceName;
    ImgResource->SetSprite(MainGame::Utils().GetSpriteFromGeneralResourceData(resource));
    // A boost reads as a percentage and other goods as a count: 20 gives "+20%" for the boost and
    // "x20" otherwise.
    TxtValue->SetText(Format(IsTimeBoost(resource) ? "+{0}%" : "x{0}", resource.ValueLong()));
}

void ShopCumulativeRewardItem::OnClickHint()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    if (IsTimeBoost(reward))
        ViewManager::SendEvent("ShopMain", "SHOW_POPUP_SPEEDUP_TIME");
    else
        ToolTipResourceView::ShowResourceHint(reward.ResourceGroup, reward.ResourceName);
}

void ShopCumulativeItem::LoadingUI(int32_t newLevel, const ShopCumulativeConfigLibData& row)
{
    level = newLevel;
    // Only the address is kept, so the row must outlive this item or the next LoadingUI call.
    config = &row;
    GetNode()->Name = Format("Level{0}", level);
    SetActive(true);
    TxtTitle->SetKey(row.LocalizedTitle);
    TxtLevel->SetText(Localize("ShopVipLv", level));
    TxtLevelDisable->SetText(TxtLevel->Text());
    GODaily->SetActive(IsDaily());
    ShowStatus();
    ShowRewards();
}

// A one-off level that is collected shows the check mark and neither button. A daily level
// collected since the last turn of the day shows the disabled button and the timer; after the turn
// it shows the enabled button again, though its status is still Collected. Not_Done shows the
// disabled button without a timer.
void ShopCumulativeItem::ShowStatus()
{
    const Status status = ShopCumulativeController::GetStatus(level);
    const bool isCollected = status == Status::Collected;
    const bool isWaiting = isCollected && IsDaily() && !ShopDay::HasTurnedSince(LastClaimTimestamp());
    const bool isFinished = isCollected && !IsDaily();
    const bool isBarred = isWaiting || status == Status::Not_Done;

    GOLevelIcon->SetActive(isCollected);
    GOLevelIconDisable->SetActive(!isCollected);
    GOChecked->SetActive(isFinished);
    GOBtnDisable->SetActive(isBarred);
    GOBtnEnable->SetActive(!isFinished && !isBarred);
    GOGroupTimer->SetActive(isWaiting);
    // ShowStatus is handed over as the callback, so the claim button can come back without the tab
    // being rebuilt.
    if (isWaiting)
        ShopDay::CountDownToTurn(*TimeCounter, LastClaimTimestamp(), "SetCountTimeDaily", [this] { ShowStatus(); });
}

void ShopCumulativeItem::ShowRewards()
{
    std::vector<GeneralResourceData> shown = Rewards();
    // The time boost joins only the list for display. OnClickClaim calls Rewards() afresh, so this
    // entry is not passed to Goods::Grant.
    if (const auto* bonus = CumulativeTimeBoostBonusConfig::Instance->Index_Level.Find(level)) {
        shown.emplace_back(
            RESOURCE_GROUP::General, ToString(RESOURCE_GENERAL::TimeSpeedUpPercent), bonus->TimeBoostBonusPercent);
    }
    DestroyCopies(itemList);
    for (const GeneralResourceData& reward : shown)
        AddCopy(itemList, ShopCumulativeRewardItem).InitData(reward);
}

void ShopCumulativeItem::OnClickClaim()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_collect_iap_item);
    ViewManager::SendEvent("ShopMain", "REFRESH_STORE_CUMULATIVE_REWARDS");
    if (!MayClaim())
        return;
    Goods::Grant(Rewards(), "Cumulative Item");
    UserData::ShopData().CumulativeClaimedIDList.push_back(level);
    // Levels count from 1 and the list from 0, so level 3 is kept at index 2. ShowStatus reads
    // this entry for daily levels, so it must be written before the redraw below.
    UserData::ShopData().CumulativeClaimTimestampList.at(level - 1) = TimeController::GetTimestampFromRealTime();
    // The save follows the grant and both records, so that goods and claim are stored together.
    MainGame::Utils().SaveGame(false);
    Goods::ShowGained(Rewards());
    ShowStatus();
}

bool ShopCumulativeItem::MayClaim() const
{
    if (level >= ShopCumulativeController::GetMaxLevelCanBeEarned())
        Log::Error("Hack click btn Claim");
    else if (!IsDaily() && ShopCumulativeController::GetStatus(level) == Status::Collected)
        Log::Error("Hack already collected, itemID = {{this.level}}");
    else if (IsDaily() && !ShopDay::HasTurnedSince(LastClaimTimestamp()))
        Log::Error("Hack daily Earn, itemID = {0}", level);
    else
        return true;
    return false;
}

bool ShopCumulativeItem::IsDaily() const
{
    return config->DailyReset == 1;
}

int64_t ShopCumulativeItem::LastClaimTimestamp() const
{
    return UserData::ShopData().CumulativeClaimTimestampList.at(level - 1);
}

// Looks the group up on each call and keeps no copy, so display, grant and the gained message all
// draw on the same config.
std::vector<GeneralResourceData> ShopCumulativeItem::Rewards() const
{
    return Goods::Of(ShopCumulativeRewardsConfig::Instance->Group_RewardGroup.Find(config->RewardGroupID));
}

} // namespace ct
