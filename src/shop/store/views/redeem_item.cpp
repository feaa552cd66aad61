/*
 * Trades one resource for goods in whole packs, with a row for each trade of the table. ShowAll
 * fills the rows through InitData, which works out how many packs the player can take, and the
 * slider and buttons choose a count within that. A redeem takes the payment, hands out the goods
 * and then runs the action given to ShowAll, which can fill the rows again. Daily limits live in
 * the preferences, one number for each counter.
 */
#include "shop/store/views/redeem_item.h"

#include "common/tooltips/tool_tip_resource_view.h"
#include "common/tooltips/tool_tip_view.h"
#include "config/resource_tables.h"
#include "core/clock/time_controller.h"
#include "core/game_data.h"
#include "core/hub/main_game_sound.h"
#include "core/hub/main_single_params.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_menu.h"
#include "core/utils/main_game_utils.h"
#include "data/enums/screens.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"
#include "framework/enum_helpers.h"
#include "framework/text/localization.h"
#include "framework/text/localized_text.h"
#include "framework/views/view_manager.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "shop/store/views/copies.h"

#include <algorithm>

namespace ct {

REGISTER_COMPONENT(RedeemItem, Component)

namespace {

using Trade = RedeemItemConfigsLibData;

// A trade that allows this many packs a day or more counts as unlimited, and its counter is
// neither shown nor used.
constexpr int32_t kNoLimit = 999;
// A counter is stored as its day times this, plus the packs left.
constexpr int32_t kDayFactor = 1000;

bool HasLimit(const Trade& trade)
{
    return trade.RemainingPerDay < kNoLimit;
}

std::string CounterKey(const Trade& trade)
{
    // Trades that agree in all three parts share a counter. Changing a trade's RedeemValue gives
    // it a new key, and so a new counter.
    return Format("{0}_{1}_{2}", trade.RedeemByResourceName, trade.RedeemItem, trade.RedeemValue);
}

void SetPacksLeft(const Trade& trade, int32_t left)
{
    platform::Preferences& preferences = *platform::Current().preferences;
    const int32_t today = TimeController::GetTotalDaysTimestampFromRealTime_UTC();
    // On day 20000 with 7 packs left this stores 20000007. The clamp keeps the packs below
    // kDayFactor, so that they cannot spill over into the day.
    preferences.Plain().SetInt(CounterKey(trade), today * kDayFactor + std::clamp(left, 0, kNoLimit));
    preferences.Flush();
}

int32_t PacksLeft(const Trade& trade)
{
    const int32_t counter = platform::Current().preferences->Plain().GetInt(CounterKey(trade));
    // 20000007 splits into day 20000 and 7 packs. A stored day later than today still counts, so
    // setting the clock back does not refill the packs.
    if (counter / kDayFactor >= TimeController::GetTotalDaysTimestampFromRealTime_UTC())
        return counter % kDayFactor;
    // The first look on a new day writes the full allowance, so reading the counter can also
    // change it.
    SetPacksLeft(trade, trade.RemainingPerDay);
    return std::max(trade.RemainingPerDay, 0);
}

REDEEM_ITEM ItemOf(const Trade& trade)
{
    return EnumHelpers<REDEEM_ITEM>::Convert(trade.RedeemItem);
}

/// Empty for goods that are not counted.
std::optional<GeneralResourceData> Counted(REDEEM_ITEM item, int64_t amount)
{
    using enum REDEEM_ITEM;
    if (item == YummyCookie || item == TrainingBook)
        return GeneralResourceData(RESOURCE_GROUP::Consumables, ToString(item), amount);
    if (item == DishElementNo1 || item == DishElementNo2 || item == DishElementNo3)
        return GeneralResourceData(RESOURCE_GROUP::ResourceStorage, ToString(item), amount);
    return std::nullopt;
}

void DevelopMysteryDish()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_develop_dish);
    const bool isPizza = platform::Current().random.Range(0, 100) < MainGame::SingleParams().RedeemItemPizzaPercent();
    // Set before the view is pushed, so that the menus are in place when the popup opens.
    DataController::SetSession(SESSION_TYPE::DEVELOP_MENUS, GameData::Menu().DevelopMenus(isPizza, 1));
    ViewManager::PushView("PopupNewDish", VIEW_LAYER::POPUP);
}

} // namespace

void RedeemItem::ShowAll(REDEEM_BY redeemBy, std::vector<Ref<RedeemItem>>& rows, const Ref<RedeemItem>& pattern,
    const std::function<void()>& action)
{
    const auto trades = RedeemItemConfigs::Instance->Group_RedeemByResourceName.Find(redeemBy);
    if (trades.empty())
        Log::Error("Nothing can be redeemed with {}", redeemBy);
    // Rows that exist are filled again, and a copy is added only for a trade beyond them.
    for (size_t i = 0; i < trades.size(); ++i)
        (i < rows.size() ? *rows[i] : AddCopy(rows, pattern)).InitData(*trades[i], action);
}

void RedeemItem::InitData(const Trade& config, std::function<void()> action)
{
    // Only the address is kept, so the table's entry has to outlive the row. The click handlers
    // read it, so InitData must run before them.
    configData = &config;
    actionRefresh = std::move(action);
    GetNode()->Name = config.RedeemItem;

    const MainGameUtils& utils = MainGame::Utils();
    TxtTitle->SetText(LocalizedText::FirstWordToUpper(Localize(config.ResourceName)));
    TxtRedeemCost->SetText(std::to_string(config.RedeemCost));
    TxtPackValue->SetText(std::to_string(config.RedeemValue));
    ImgItem->SetSprite(utils.GetSpriteFromGeneralResourceData(config.ResourceGroup, config.ResourceName));
    ImgRedeemBy->SetSprite(
        utils.GetSpriteFromGeneralResourceData(config.RedeemByResourceGroup, config.RedeemByResourceName));
    ImgTag->Tint = ItemOf(config) == REDEEM_ITEM::TrainingBook ? ColorTrainingBook : ColorDefault;

    const int64_t owned
        = MainGame::UserResourceManager().GetResources(config.RedeemByResourceGroup, config.RedeemByResourceName);
    // Whole packs only: 25 owned at a cost of 4 allow 6, and with 5 packs left today the limit
    // below makes it 5. A cost of 0 or less allows none, which also avoids dividing by zero.
    redeemMax = config.RedeemCost > 0 ? std::max(Saturate<int32_t>(owned / config.RedeemCost), 0) : 0;
    TxtRemaining->SetActive(HasLimit(config));
    if (HasLimit(config)) {
        TxtRemaining->SetText(Localize("RemainingValue", PacksLeft(config)));
        redeemMax = std::min(redeemMax, PacksLeft(config));
    }
    BtnRedeem->Interactable = redeemMax > 0;
    GroupSlider->SetActive(ItemOf(config) != REDEEM_ITEM::SteriousFood);
    const int32_t chosen = redeemCount; // a new range moves the slider, which sets the count
    // The range starts at 1, or at 0 when nothing can be redeemed, so that its lower end never
    // passes the upper.
    SliderRedeem->SetRange(static_cast<float>(std::min(1, redeemMax)), static_cast<float>(redeemMax));
    SetCount(chosen);
}

void RedeemItem::SetCount(int32_t count)
{
    // Keeps the count within what InitData allowed. With a maximum of 5, a wish for 8 becomes 5
    // and one for 0 becomes 1, while a maximum of 0 leaves only 0.
    redeemCount = std::clamp(count, std::min(1, redeemMax), redeemMax);
    // Silent, because a normal change would call CallbackSliderChanged and come back here.
    SliderRedeem->SetValueSilently(static_cast<float>(redeemCount));
    TxtRedeemValue->SetText(Localize("RedemValue", redeemCount));
}

void RedeemItem::OnclickChangeValue(bool isPlus)
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    SetCount(SaturatingAdd(redeemCount, isPlus ? 1 : -1));
}

void RedeemItem::CallbackSliderChanged(float value)
{
    // SetCount writes the whole number back to the slider, so that the handle rests on full packs.
    SetCount(Saturate<int32_t>(value));
}

void RedeemItem::OnclickRedeem()
{
    // Comes before the refresh, so that the rows are filled from the new balance. The refresh also
    // runs after a refused trade, which brings an outdated row up to date.
    ProcessRedeem();
    if (const auto refresh = actionRefresh) // a copy, since it fills this row anew
        refresh();
}

void RedeemItem::ProcessRedeem()
{
    const auto redeemBy = EnumHelpers<REDEEM_BY>::Convert(configData->RedeemByResourceName);
    const bool isKnown = ItemOf(*configData) != REDEEM_ITEM::Unknown && redeemBy != REDEEM_BY::Unknown;
    // Both names come from the table as text. One that does not parse stops the trade before
    // anything is paid.
    if (!isKnown) {
        Log::Error("[ProcessRedeem] Parse failed, please check this.configLevelData.RedeemItem: {0}, "
                   "this.configLevelData.RedeemByResourceName: {1}",
            configData->RedeemItem, configData->RedeemByResourceName);
    }
    // The order matters: Pay takes the cost as soon as it is called, so it may only be reached for
    // a known trade. Its false means that nothing was taken.
    if (!isKnown || !Pay(redeemBy))
        return MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);

    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_collect_item);
    AddRedeemItem(ItemOf(*configData));
    ViewManager::SendEventLayer(VIEW_LAYER::POPUP, "REFRESH_UI");
    MainGame::Utils().SaveGame(false);
    if (HasLimit(*configData))
        SetPacksLeft(*configData, PacksLeft(*configData) - redeemCount);
}

bool RedeemItem::Pay(REDEEM_BY redeemBy) const
{
    UserResourceManager& wallet = MainGame::UserResourceManager();
    // Tickets are held among the consumables, and the other currencies in the storage. The product
    // is taken in 64 bits, since 100000 packs at 50000 each come to 5000000000, more than an
    // int32_t holds.
    const GeneralResourceData cost(
        redeemBy == REDEEM_BY::Ticket ? RESOURCE_GROUP::Consumables : RESOURCE_GROUP::ResourceStorage,
        ToString(redeemBy), int64_t{redeemCount} * configData->RedeemCost);
    const int64_t held = wallet.GetResources(cost.ResourceGroup, cost.ResourceName);
    // The balance is read again here, because it may have changed since InitData worked out
    // redeemMax.
    if (held < cost.ValueLong()) {
        Log::Error(
            "[ProcessRedeem] Not enough resource: userProfile.{} {} < price {}", redeemBy, held, cost.ValueLong());
        return false;
    }
    wallet.Sub(cost);
    return true;
}

void RedeemItem::AddRedeemItem(REDEEM_ITEM item) const
{
    // SteriousFood opens a dish popup in place of adding to the wallet, so it has to be dealt with
    // before Counted, which returns nothing for it.
    if (item == REDEEM_ITEM::SteriousFood) {
        DevelopMysteryDish();
    } else if (const auto goods = Counted(item, int64_t{redeemCount} * configData->RedeemValue)) {
        // The count is in packs and RedeemValue is the size of one: 3 packs of 20 add 60.
        MainGame::UserResourceManager().Add(*goods);
        ToolTipView::ShowResourceValue(*goods);
    } else {
        Log::Error("[AddRedeemItem] - Not support this item: {}", item);
    }
}

int64_t RedeemItem::GetResourceOwner() const
{
    // The amount of 0 is a filler, as only the group and name are used. This is the balance of the
    // goods received, not of the currency paid.
    if (const auto goods = Counted(ItemOf(*configData), 0))
        return MainGame::UserResourceManager().GetResources(goods->ResourceGroup, goods->ResourceName);
    Log::Error("[GetResourceOwner] Not exist REDEEM_ITEM type {0}", configData->RedeemItem);
    return 0;
}

void RedeemItem::OnclickHint()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    ToolTipResourceView::ShowResourceHint(configData->ResourceGroup, configData->ResourceName);
}

void RedeemItem::OnclickHintRedeemBy()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    ToolTipResourceView::ShowResourceHint(configData->RedeemByResourceGroup, configData->RedeemByResourceName);
}

} // namespace ct
