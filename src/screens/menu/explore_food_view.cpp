/*
 * Spends ingredients on new dishes and hands the result to a popup. Develop checks and pays for
 * the recipe of the open tab, draws the dishes into menuList and starts an effect. When the effect
 * ends, OnEffectDevelopDone passes the draw on through the session and opens the popup. While
 * menuList holds a draw, both a second Develop and the way back are blocked. The tab, kept in
 * developPizza, decides the recipe, the effect and the messages.
 */
#include "screens/menu/explore_food_view.h"

#include "common/tooltips/tool_tip_view.h"
#include "core/game_data.h"
#include "core/hub/main_game_sound.h"
#include "core/hub/main_game_view.h"
#include "core/main_game.h"
#include "core/notices/ui_notice_controller.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_menu.h"
#include "core/rules/purchase_reports.h"
#include "core/utils/main_game_utils.h"
#include "engine/templates/component_type.h"
#include "events/beginner_pass/event_beginner_manager.h"
#include "events/leaderboard/event_ldb_beginner_manager.h"
#include "framework/data_controller.h"
#include "framework/text/localization.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "progression/quests/main_game_daily_quest.h"
#include "progression/quests/main_game_progression_quest.h"
#include "progression/tutorial/tutorial_manager.h"
#include "progression/tutorial/views/tutorial_view.h"
#include "screens/menu/flavor_info.h"

namespace ct {

REGISTER_COMPONENT(ExploreFoodView, BaseView)
REGISTER_COMPONENT(ExploreFoodEffectDone, Component)

namespace {

using Recipe = std::span<const RESOURCE_STORAGE>;
using enum RESOURCE_STORAGE;

// The order matters: ShowCounts pairs each ingredient with the counter at the same index in the
// view's list.
constexpr std::array kPizzaRecipe{FlavorFlourMax, FlavorCheeseMax, FlavorOilMax, FlavorHoneyMax, FlavorSaltMax};
constexpr std::array kDishRecipe{DishElementNo1, DishElementNo2, DishElementNo3};
// The key under which the player's device remembers the guide. Another spelling would show the
// guide again to those who have seen it.
constexpr std::string_view kGuideShownKey = "fist_time_enter_develop";

int64_t Held(RESOURCE_STORAGE item)
{
    return MainGame::UserResourceManager().GetResourceStorage(item);
}

bool HasIngredients(Recipe recipe, int32_t times)
{
    // One round takes one of each ingredient, so ten rounds need ten of each, and the scarcest
    // decides.
    return std::ranges::all_of(recipe, [times](RESOURCE_STORAGE item) { return Held(item) >= times; });
}

void ShowCounts(Recipe recipe, const std::vector<Ref<Label>>& counters)
{
    for (size_t index = 0; index < recipe.size(); ++index) {
        const int64_t held = Held(recipe[index]);
        // The styling tells only whether there is any at all: with 4 held, the counter reads as
        // held even though ten rounds would fail.
        counters.at(index)->SetRichText(Localize(held < 1 ? "IngredientMissing" : "IngredientHeld", held));
    }
}

void CountForQuests(int32_t times)
{
    MainGame::DailyQuest().AddDailyQuestCounter(DAILY_QUEST_CODE::DEVELOP_MENU, times);
    if (const auto pass = EventBeginnerManager::LiveEvent())
        pass->AddQuest(EVENT_BEGINNER_QUEST_CODE::DEVELOP_MENU, times);
    EventLDBBeginnerManager::AddQuestToLiveEvent(EVENT_LDB_BEGINNER_QUEST_CODE::DEVELOP_MENU, times);
}

} // namespace

void ExploreFoodView::OnStart()
{
    // A tab asked for through the session wins. Otherwise the view opens on pizza if there is
    // enough for one, and on dishes if not.
    InitData(DataController::TakeSession<bool>(SESSION_TYPE::DEVELOP_PIZZA).value_or(HasIngredients(kPizzaRecipe, 1)));
    // InitData has already filled the counters once; from here on they follow changes in the
    // player's resources.
    MainGame::UserResourceManager().AddCallbackWhenDirty(this, &ExploreFoodView::LoadText);
}

void ExploreFoodView::InitData(bool pizza)
{
    developPizza = pizza;
    // The button names cross over: on the pizza tab the food button is the dimmed one and the
    // broth button is lit.
    for (const Ref<Node>& part : {ObjBtnFoodDisable, ObjBtnBrothLight, ObjGroupItemFlavor})
        part->SetActive(pizza);
    for (const Ref<Node>& part : {ObjBtnFoodLight, ObjBtnBrothDisable, ObjGroupDishElement})
        part->SetActive(!pizza);
    LoadText();

    MainGameUtils& utils = MainGame::Utils();
    // Opening a tab clears the notice flag of that tab alone, so the other tab can still call for
    // attention.
    if (UINoticeController::Instance->IsNotice(pizza ? UINoticeType::HasDevelopPizza : UINoticeType::HasDevelopDishes))
        (pizza ? utils.NotifyDevelopPizzaInNewSession : utils.NotifyDevelopDishesInNewSession) = false;
}

void ExploreFoodView::LoadText()
{
    ShowCounts(kPizzaRecipe, TxtFlavors);
    ShowCounts(kDishRecipe, TxtDishElements);
    TxtFourLeafClover->SetText(std::to_string(Held(FourLeafClover)));
}

void ExploreFoodView::Develop(int32_t times)
{
    if (menuList)
        return;
    // Payment comes before the draw. When it fails nothing has been spent or counted, and the
    // player is sent to the dialog for finding resources.
    if (!UseResourceToDevelop(times)) {
        MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
        ToolTipView::ShowMessage(developPizza ? "NotEnoughCreatePizza" : "NotEnoughCreateDishes");
        return Action("SHOW_DIALOG_FIND_RESOURCE");
    }
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_develop_dish);
    // Stored before the effect starts, since the end of the effect looks for the draw here.
    menuList = GameData::Menu().DevelopMenus(developPizza, times);
    MainGame::ProgressionQuest().AddProgressionQuestCounter(PROGRESS_QUEST_CODE::CREATE_NEW_DISH, times);
    // A template without an effect would never report its end, so the draw is handed over at once.
    if (const Ref<Node> effect = developPizza ? ObjGroupEffects1 : ObjGroupEffects2)
        effect->SetActive(true);
    else
        OnEffectDevelopDone();
}

bool ExploreFoodView::UseResourceToDevelop(int32_t times)
{
    const Recipe recipe = developPizza ? Recipe(kPizzaRecipe) : Recipe(kDishRecipe);
    // The whole recipe is checked before anything is taken. With 12, 10 and 9 elements, ten rounds
    // fail and all three counts stay as they are.
    if (!HasIngredients(recipe, times))
        return false;
    // Each ingredient is reported on its own: ten rounds of a dish make three reports of 10.
    for (const RESOURCE_STORAGE item : recipe) {
        MainGame::UserResourceManager().Sub(item, times);
        PurchaseReports::Spent(
            developPizza ? "Develop Pizza" : "Develop Dish", {RESOURCE_GROUP::ResourceStorage, ToString(item), times});
    }
    CountForQuests(times);
    return true;
}

void ExploreFoodView::OnEffectDevelopDone()
{
    // Hides both effects, whichever was playing, so that the next SetActive(true) finds its effect
    // switched off.
    for (const Ref<Node>& effect : {ObjGroupEffects1, ObjGroupEffects2}) {
        if (effect)
            effect->SetActive(false);
    }
    // Taking the draw out empties menuList, which frees Develop and the back button. A second call
    // finds nothing and opens no second popup.
    if (auto drawn = std::exchange(menuList, std::nullopt)) {
        DataController::SetSession(SESSION_TYPE::DEVELOP_MENUS, std::move(*drawn));
        Action("POPUP_NEW_DISH");
    }
}

void ExploreFoodView::OnclickBack()
{
    // Leaving now would lose dishes that have been paid for.
    if (menuList)
        return;
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_back);
    BasicAction(BASIC_ACTION_TYPE::BACK);
}

void ExploreFoodView::OnclickFood()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // Food stands for the dishes that aren't pizza, and broth for pizza.
    InitData(false);
}

void ExploreFoodView::OnclickBroth()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    InitData(true);
}

void ExploreFoodView::OnClickRedeem()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // The tab name goes into the session before the shop is asked for, so it is there when the
    // shop opens.
    DataController::SetSession(SESSION_TYPE::OPEN_TAB_NAME, "BTN_CLOVERS");
    Action("SHOW_SHOP_MAIN");
}

void ExploreFoodView::OnclickInfor(Ref<FlavorInfo> flavor)
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    MainGame::View().ShowDialogItemInfo(
        DialogItemInfoType::FindItem, {RESOURCE_GROUP::ResourceStorage, ToString(flavor->Resource), 1});
}

void ExploreFoodView::ShowGuideBook()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    OpenGuideBook();
}

void ExploreFoodView::CheckFirstEnterDevelop()
{
    platform::Preferences& preferences = *platform::Current().preferences;
    // Any stored text means that the guide has been shown; its wording doesn't matter.
    if (!preferences.Plain().GetString(kGuideShownKey).empty())
        return;
    preferences.Plain().SetString(kGuideShownKey, "showed_tutorial");
    // Saved before the guide opens, so closing the game while reading doesn't bring it up again.
    preferences.Flush();
    OpenGuideBook();
}

void ExploreFoodView::OpenGuideBook()
{
    DataController::SetSession(SESSION_TYPE::GUIDE_BOOK_FROM_DEVELOP, "");
    Action("POPUP_GUIDE_BOOK");
}

void ExploreFoodView::OnUIEvent(std::string_view viewName, std::string_view message, const Payload& eventData)
{
    const Ref<TutorialView> overlay = MainGame::Tutorial().TutorialView;
    // Reacts only while a tutorial overlay exists, and only to clicks addressed to this view. The
    // payload is read as a step after that, since other messages may carry something else.
    if (!overlay || viewName != ViewName || message != "Tutorial_Click")
        return;
    const auto step = eventData.As<EnumTutorialStep>();
    if (step == EnumTutorialStep::CreateNewDishDevelop_Click)
        overlay->FocusToTarget(BtnDevelop);
    else if (step == EnumTutorialStep::CreateNewDishElementInfo_Click)
        overlay->FocusToTarget(BtnBlankInfo);
}

} // namespace ct
