/*
 * Draws one dish with its star, price, cooking time and rating, and carries out its upgrade.
 * InitData finds the table rows and the costs, and LoadUI draws from them, again when the user's
 * resources turn dirty or a REFRESH_UI event comes. An upgrade must pass the tier check and then
 * the costs before UpgradeMenu is called, and InitData then loads the new star. Whatever is
 * missing leads to a tooltip, a message or another screen, whose data goes into a session slot
 * before the action runs.
 */
#include "screens/menu/popup_menu_info_view.h"

#include "common/resources/prices.h"
#include "common/stars/tier_star_controller.h"
#include "common/tooltips/tool_tip_resource_view.h"
#include "common/tooltips/tool_tip_view.h"
#include "common/widgets/stat_line.h"
#include "config/menu_tables.h"
#include "core/game_data.h"
#include "core/hub/main_game_sound.h"
#include "core/hub/main_game_view.h"
#include "core/main_game.h"
#include "core/resources/main_game_find_resource.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_tier.h"
#include "core/rules/purchase_reports.h"
#include "core/rules/session_data_tier.h"
#include "core/rules/tier_texts.h"
#include "core/utils/main_game_utils.h"
#include "engine/base/run_static.h"
#include "engine/templates/component_type.h"
#include "engine/ui/widgets/image.h"
#include "framework/data_controller.h"
#include "framework/text/localization.h"
#include "framework/text/localized_text.h"
#include "platform/log.h"
#include "screens/menu/popup_menu_view.h"

namespace ct {

REGISTER_COMPONENT(PopupMenuInfoView, BaseView)

namespace {

using enum RESOURCE_CONSUMABLES;

// Lives outside the view, so that an opening with nothing in the slot can fall back on the
// previous dish.
RunStatic<std::string> menuName;

int64_t Held(RESOURCE_CONSUMABLES consumable)
{
    return MainGame::UserResourceManager().GetResourceConsumableValue(consumable);
}

/// To a hundredth, so that 9.6 less 10 does not read -0.39999962.
std::string PrintSeconds(float seconds)
{
    return FormatNumber(seconds, "0.##");
}

} // namespace

void PopupMenuInfoView::OnCreated()
{
    if (auto name = DataController::TakeSession<std::string>(SESSION_TYPE::POPUP_MENU_INFO))
        *menuName = std::move(*name);
    // The callback is registered even if InitData then finds no dish, so LoadUI must cope with
    // missing rows.
    MainGame::UserResourceManager().AddCallbackWhenDirty(this, &PopupMenuInfoView::LoadUI);
    InitData(*menuName);
}

// Must run again after a change of star, because both the level row and the costs belong to the
// star held at the time.
void PopupMenuInfoView::InitData(std::string_view name)
{
    if (name.empty())
        return Log::Error("menuName is Null");
    const GameDataMenu& menu = GameData::Menu();
    configData = menu.MenuConfigData(name);
    configLevelData = menu.MenuLevelConfigData(name);
    // One missing row is enough to stop here. LoadUI makes the same test, so a later redraw does
    // nothing either.
    if (!configData || !configLevelData)
        return Log::Error("[PopupMenuInfoView] The tables lack {}", name);
    generalResourceDataDict = menu.GetUpgradeCost(configLevelData->MenuType, configLevelData->UpgradeRequiredGroupID);
    LoadUI();
}

void PopupMenuInfoView::LoadUI()
{
    if (!configData || !configLevelData)
        return;
    const std::string& name = configData->MenuName;
    // There is no owner record for a dish that the player lacks, and its sales then read 0.
    const MenuOwner* owner = GameData::Menu().MenuOwnerByName(name);
    TierStarController->SetStarForMenu(configLevelData->Star);
    ImgDishes->SetSprite(MainGame::Utils().GetSpriteFromGeneralResourceData(RESOURCE_GROUP::Menu, name));
    TxtFoodName->SetText(LocalizedText::FirstWordToUpper(Localize(name)));
    TxtFoodDes->SetKey(configData->Description);
    TxtCost->SetText(std::to_string(configLevelData->ResourceValueCost));
    TxtSold->SetText(std::to_string(owner ? owner->HistorySale.Get() : 0));
    PriceLine->Show(std::to_string(configLevelData->ResourceValuePrice));
    CookTimeLine->Show(PrintSeconds(configLevelData->CookTime));
    ObjRating->SetActive(PurchaseReports::IsOnRestaurantMap());
    ObjRating->Show(std::to_string(Held(MenuRating)));

    // Null when no star follows, which picks the Max background and hides both the upgrade and the
    // tier notice.
    const MenuLevelConfigsLibData* next = GameData::Menu().NextStar(name, configLevelData->Star);
    // The tier asked for is the one on the present star's row, not on the next one's.
    // OnClickUpgrade tests the same field, so the button and the click agree.
    const bool isTierPassed = GameData::Tier().PassRequiredTier(configLevelData->RequiredTier);
    ObjBGClassic->SetActive(next);
    ObjBGClassicMax->SetActive(!next);
    // At most one of these two blocks shows: the upgrade if the tier is passed, the notice if it
    // is not.
    ObjUpgrade->SetActive(next && isTierPassed);
    ObjRequireTier->SetActive(next && !isTierPassed);
    if (next && isTierPassed)
        LoadUpgradeUI(*next);
    else if (next)
        TxtRequiredTier->SetText(TierTexts::Level(configLevelData->RequiredTier));
}

// Adds the gains of the next star to the lines that LoadUI has already filled, so it has to come
// after them.
void PopupMenuInfoView::LoadUpgradeUI(const MenuLevelConfigsLibData& next)
{
    Prices::ShowOnButton(MainCost(), *TxtCash, *ImgCash);
    const GeneralResourceData* cookies = generalResourceDataDict.Find(ToString(YummyCookie));
    ObjUpgradeTier->SetActive(cookies);
    if (cookies) {
        // Only the amount held is coloured. Holding 3 against a cost of 5 reads "3/5", with the 3
        // in red when CanPay refuses.
        const ColorSupport color = Prices::CanPay(*cookies) ? ColorSupport::Green : ColorSupport::Red;
        TxtYummyCookie->SetRichText(Format(
            "{0}/{1}", MainGame::Utils().MergeColor(color, std::to_string(Held(YummyCookie))), cookies->ValueLong()));
    }
    // The rating line is given the next star's whole MenuRating as its gain, while the price line
    // is given a difference: from 120 to 150 it gets 120 and 30.
    ObjRating->ShowGain(Held(MenuRating), next.MenuRating);
    PriceLine->ShowGain(
        configLevelData->ResourceValuePrice, next.ResourceValuePrice - configLevelData->ResourceValuePrice);
    // Going from 10 to 9.6 seconds passes "9.6" and "(-0.4)"; a shorter time gives a negative
    // figure.
    CookTimeLine->ShowNext(
        PrintSeconds(next.CookTime), Format("({0})", PrintSeconds(next.CookTime - configLevelData->CookTime)));
}

GeneralResourceData PopupMenuInfoView::MainCost() const
{
    // Cash is looked for first, so it wins if both currencies are listed. With neither, the button
    // shows a cost of 0 cash.
    for (const RESOURCE_CONSUMABLES currency : {Cash, EventLDBCurrency}) {
        if (const GeneralResourceData* cost = generalResourceDataDict.Find(ToString(currency)))
            return *cost;
    }
    return {Cash, 0};
}

void PopupMenuInfoView::OnClickUpgrade()
{
    // The tier is tested before the costs, so a player short of both hears about the tier first.
    if (!GameData::Tier().PassRequiredTier(configLevelData->RequiredTier)) {
        MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
        return ToolTipView::ShowMessage("ContinueUpgradingRestaurant", {Localize(configLevelData->RequiredTier)});
    }
    // Stops at the first cost that cannot be paid, so one click asks for one missing resource.
    // Nothing has been spent at this point.
    for (const auto& [name, cost] : generalResourceDataDict) {
        if (Prices::CanPay(cost))
            continue;
        MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
        return name == ToString(YummyCookie) ? OfferCookies() : MainGame::View().AskForMissing(cost);
    }

    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_dish_upgrade);
    const MenuLevelConfigsLibData* reached
        = GameData::Menu().UpgradeMenu(configData->MenuName, configLevelData->Star, generalResourceDataDict);
    // Without a new level the view keeps what it shows, and no other screen is told to refresh.
    if (!reached)
        return;
    // Replaces the level row and the costs with those of the new star; otherwise the next click
    // would use the old ones.
    InitData(reached->MenuName);
    // Switching the node off first makes it start afresh when a second upgrade finds it still
    // active.
    ObjUpgradeEffect->SetActive(false);
    ObjUpgradeEffect->SetActive(true);
    // The list of dishes and the main screen show figures that the upgrade may have changed, so
    // both are told.
    SendEvent("PopupMenu", "REFRESH_MENU_ITEM");
    SendEvent("GameplayMainUI", "REFRESH_UI");
    // Once the dish cannot go further, the menu forgets it, and its next full load starts from the
    // top of the list.
    if (!GameData::Menu().CanUpgrade(reached->MenuName))
        PopupMenuView::ClearCacheMenuFocus();
}

void PopupMenuInfoView::OfferCookies()
{
    // The answer comes later, when the view may be gone, so the handler holds a reference and
    // tests it before use.
    const auto act = [self = Ref<PopupMenuInfoView>(this)](const MessageInvoke& result) {
        if (self)
            self->ActionResult(result);
    };
    DataController::SetSession(SESSION_TYPE::MESSAGE_DATA,
        MessageInfo{"NotEnoughYummyCookie", "YouCanBuyOrRedeem",
            {INVOKE_TYPE::BuyItem, INVOKE_TYPE::FourLeafClover, INVOKE_TYPE::GetNow}, act});
    Action("POPUP_MESSAGE");
}

void PopupMenuInfoView::ActionResult(const MessageInvoke& result)
{
    if (result.Type == INVOKE_TYPE::FourLeafClover) {
        OpenShop("BTN_CLOVERS");
    } else if (result.Type == INVOKE_TYPE::GetNow) {
        OpenCookiePacks();
    } else if (result.Type == INVOKE_TYPE::BuyItem) {
        // Asks where a single cookie can be had. Shop items are preferred to packs, and if neither
        // is among the sources nothing opens.
        const std::vector<FIND_RESOURCE_FROM> sources = MainGame::FindResource().FindResourceFrom({YummyCookie, 1});
        if (std::ranges::count(sources, FIND_RESOURCE_FROM::SHOP_ITEM) > 0)
            OpenShop("BTN_ITEM");
        else if (std::ranges::count(sources, FIND_RESOURCE_FROM::SHOP_PACK) > 0)
            OpenCookiePacks();
    }
}

void PopupMenuInfoView::OpenShop(std::string_view tabName)
{
    // The slot is filled before the action, so that the shop can find the tab name when it opens.
    DataController::SetSession(SESSION_TYPE::OPEN_TAB_NAME, tabName);
    Action("SHOW_SHOP_MAIN");
}

void PopupMenuInfoView::OpenCookiePacks()
{
    // Two slots are needed here: this one names the group within the tab, and OpenShop adds the
    // tab itself.
    DataController::SetSession(SESSION_TYPE::SHOP_MAIN_GROUP_FOCUS, "Cookie");
    OpenShop("BTN_PACK");
}

void PopupMenuInfoView::OnClickLink()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // Passes on the same tier that the notice in LoadUI names.
    DataController::SetSession(SESSION_TYPE::POPUP_TIER, SessionDataTier{configLevelData->RequiredTier});
    Action("SHOW_POPUP_TIER");
}

void PopupMenuInfoView::OnClickAddCookie()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    OpenShop("BTN_CLOVERS");
}

void PopupMenuInfoView::OnClickHintCookie()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    ToolTipResourceView::ShowResourceHint(RESOURCE_GROUP::Consumables, YummyCookie);
}

// Handles cookies and cash; with another name it does nothing.
void PopupMenuInfoView::ShowPopupRequireResource(const std::string& resourceName)
{
    if (resourceName == ToString(YummyCookie)) {
        OfferCookies();
    } else if (resourceName == ToString(Cash)) {
        ToolTipView::ShowMessage("NotEnoughCoins");
        Action("POPUP_CASH_SUPPLY");
    }
}

void PopupMenuInfoView::OnUIEvent(std::string_view viewName, std::string_view message, const Payload&)
{
    if (viewName == ViewName && message == "REFRESH_UI")
        LoadUI();
}

void PopupMenuInfoView::OnClickClose()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    BasicAction(BASIC_ACTION_TYPE::BACK);
}

} // namespace ct
