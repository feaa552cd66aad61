/*
 * Presents developed dishes one at a time, then all together if there were several. LoadUI shows
 * the dish at an index, and each confirmation settles it and moves on. A new dish is unlocked,
 * while an owned one is turned into clovers. During a tutorial the single cards are skipped and
 * the closing page appears at once.
 */
#include "screens/menu/popup_new_dish_view.h"

#include "config/menu_tables.h"
#include "core/game_data.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_menu.h"
#include "core/rules/purchase_reports.h"
#include "core/utils/main_game_utils.h"
#include "engine/base/run_static.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"
#include "platform/log.h"
#include "progression/quests/main_game_daily_quest.h"
#include "progression/tutorial/tutorial_manager.h"
#include "progression/tutorial/views/tutorial_view.h"
#include "screens/hud/gameplay_main_ui_view.h"
#include "screens/menu/dish_info_ui.h"

namespace ct {

REGISTER_COMPONENT(PopupNewDishView, BaseView)

namespace {

// Outlives the view, so that the rating request is not repeated at each new dish.
RunStatic<bool> requestedRatingInSession;

} // namespace

void PopupNewDishView::OnStart()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::develop_success);
    if (MainGame::Tutorial().TutorialShowing) {
        newMenus = MainGame::Tutorial().TutorialMenuNameReward();
        // A copy is passed because LoadUICongrats erases names from newMenus while it walks the
        // list it was given.
        return LoadUICongrats(std::vector(newMenus));
    }
    if (auto names = DataController::TakeSession<std::vector<std::string>>(SESSION_TYPE::DEVELOP_MENUS))
        developMenus = std::move(*names);
    LoadUI(0);
}

void PopupNewDishView::LoadUI(size_t index)
{
    // Stored even when it runs past the end; OnclickConfirmMenu relies on that to notice that no
    // dish is left.
    indexNew = index;
    // Past the end, several dishes get the closing page, while a single one, or none, closes the
    // view.
    if (index >= developMenus.size())
        return developMenus.size() > 1 ? LoadUICongrats(developMenus) : CloseSelf();

    const std::string& name = developMenus[index];
    menuConfigs = GameData::Menu().MenuConfigData(name);
    if (!menuConfigs) {
        Log::Error("[PopupNewDishView] There is no dish {}", name);
        // A dish missing from the tables is skipped, so that it cannot block those after it.
        return LoadUI(index + 1);
    }
    // Among several dishes, an owned one is converted at once and gets no card of its own. A
    // single owned dish is still shown, and is converted when confirmed.
    if (developMenus.size() > 1 && GameData::Menu().MenuOwnerByName(name)) {
        ConvertToClovers("Converted from Owned Dish");
        return LoadUI(index + 1);
    }
    for (const Ref<Graphic>& effect : ParticleSystemList)
        effect->Tint = MainGame::Utils().GetRarityColor(menuConfigs->RarityType).ColorGradientEnd;
    // Each dish makes its own entrance.
    ObjGroupDetailDish->SetActive(false);
    ObjGroupDetailDish->SetActive(true);
    DishInfoUI->InitData(name);
    DishInfoUI->ObjTagNew->SetActive(!DishInfoUI->IsOwner);
}

void PopupNewDishView::LoadUICongrats(const std::vector<std::string>& names)
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::develop_success);
    ObjGroupDetailDish->SetActive(false);
    ObjGroupCongrats->SetActive(true);
    ObjTxtObtained->SetActive(fourLeafCloversConvert > 0);
    TxtFourLeafClover->SetText(std::to_string(fourLeafCloversConvert));
    for (const std::string& name : names) {
        // Each card is cloned beside the prefab, under the same parent.
        const auto card = Clone(PrefabDishInfoUI, PrefabDishInfoUI->GetNode()->Parent().Get());
        card->InitData(name);
        // Erasing takes the name off the list, so a dish that appears twice is tagged as new on
        // its first card only.
        const bool isNew = std::erase(newMenus, name) > 0;
        if (card->ObjTagNew)
            card->ObjTagNew->SetActive(isNew);
    }
}

void PopupNewDishView::OnclickConfirmMenu()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_collect_new_dish);
    if (ObjGroupCongrats->IsActiveSelf())
        return Close();
    // After a single dish the view is already closing, and another press would otherwise read past
    // the end.
    if (indexNew >= developMenus.size())
        return;

    const std::string& name = developMenus[indexNew];
    // Asked before UnlockedMenu runs, since ownership decides between unlocking and converting.
    const bool isNew = !GameData::Menu().MenuOwnerByName(name);
    if (isNew)
        newMenus.push_back(name);
    else
        ConvertToClovers("Converted from Owned Menu");
    // The next dish is loaded before this one is unlocked, so LoadUI judges it by the ownership
    // from before the unlocking.
    LoadUI(indexNew + 1);
    if (isNew)
        GameData::Menu().UnlockedMenu(name);
    // The exchange returns the old value, so the request is made at the first confirmation and not
    // while the flag stays set.
    if (!std::exchange(*requestedRatingInSession, true))
        GameplayMainUIView::SetRequestReTriggerStoreRating(true);
}

// Works on menuConfigs, so LoadUI must have set it to the dish in question.
void PopupNewDishView::ConvertToClovers(std::string_view earnLabel)
{
    const GeneralResourceData clovers(RESOURCE_GROUP::ResourceStorage, ToString(RESOURCE_STORAGE::FourLeafClover),
        menuConfigs->ConvertFourLeafClover);
    fourLeafCloversConvert += menuConfigs->ConvertFourLeafClover;
    MainGame::UserResourceManager().Add(RESOURCE_STORAGE::FourLeafClover, menuConfigs->ConvertFourLeafClover);
    PurchaseReports::Earned(earnLabel, clovers);
    // Counts conversions, not clovers: a dish worth 30 adds 30 to the total above but 1 to the
    // quest.
    MainGame::DailyQuest().AddDailyQuestCounter(DAILY_QUEST_CODE::COLLECT_4_LEAF_CLOVERS, 1);
}

void PopupNewDishView::OnClickDishInfo(Ref<ct::DishInfoUI> card)
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    DataController::SetSession(SESSION_TYPE::POPUP_DISHES_INFO, card->MenuName);
    Action("SHOW_DISH_INFO");
}

void PopupNewDishView::OnUIEvent(std::string_view viewName, std::string_view message, const Payload& eventData)
{
    // The payload is read only once the overlay, the view and the message all match.
    const Ref<TutorialView> overlay = MainGame::Tutorial().TutorialView;
    if (overlay && viewName == ViewName && message == "Tutorial_Click"
        && eventData.As<EnumTutorialStep>() == EnumTutorialStep::KitchenCollectNewDish_Click)
        overlay->FocusToTarget(BtnConfirm);
}

} // namespace ct
