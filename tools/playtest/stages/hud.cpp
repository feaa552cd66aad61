/*
 * Two stages for the main screen. One walks the quest chain in table order, rewrites the records
 * before, at and after the named quest, and tells the main UI to refresh. The other opens a dialog
 * by kind, either through the main view's own methods or by filling a session slot and pushing the
 * view.
 */
#include "config/quest_tables.h"
#include "core/hub/main_game_view.h"
#include "core/main_game.h"
#include "data/enums/screens.h"
#include "data/quest_records.h"
#include "data/user_data.h"
#include "engine/base/strings.h"
#include "framework/data_controller.h"
#include "framework/views/view_manager.h"
#include "playtest/playthrough.h"
#include "playtest/stages.h"
#include "progression/quests/main_game_progression_quest.h"

namespace ct {

// `stage quest SERVE_TABLE_1 [done]` makes that quest of the chain the current one, and may complete it.
STAGE("quest", [](Playthrough& game, std::string_view arguments) {
    game.WaitForRestaurant();
    const std::vector<std::string_view> words = Words(arguments);
    // True for the rows before the wanted quest. If it is still true after the loop, the name was
    // never met.
    bool isBehind = true;
    for (const ProgressionQuestConfigLibData* row : ProgressionQuestConfig::Instance->dataArray()) {
        GeneralOneQuestData* quest = MainGame::ProgressionQuest().GetOneQuestData(row->QuestName);
        if (!quest)
            continue;
        const bool isWanted = row->QuestName == words.at(0);
        isBehind = isBehind && !isWanted;
        // The condition covers the whole "or". For quests A, B and C with B wanted, A gets its
        // full quantity and C gets 0; B gets 0 too, or its full quantity if a second word follows,
        // whatever that word is.
        quest->Counter = isBehind || (isWanted && words.size() > 1) ? row->Quantity : 0;
        // The wanted quest stays NEW even with a full counter, so its reward is not marked as
        // taken.
        quest->QuestState = isBehind ? GENERAL_QUEST_STATE::REWARDED : GENERAL_QUEST_STATE::NEW;
    }
    if (isBehind)
        throw PlaytestFailure("there is no such quest");
    ViewManager::SendEvent("GameplayMainUI", "REFRESH_UI");
    game.Step(3);
})

// `stage dialog KIND [VALUE]` opens a dialog with what its caller would hand it.
STAGE("dialog", [](Playthrough& game, std::string_view arguments) {
    game.WaitForRestaurant();
    const std::vector<std::string_view> words = Words(arguments);
    const auto open = [](std::string_view viewName, SESSION_TYPE slot, Payload value) {
        DataController::SetSession(slot, std::move(value));
        ViewManager::PushView(viewName, VIEW_LAYER::POPUP);
    };
    const std::string_view kind = words.at(0);
    // With no second word this is the kind itself, which does no harm for "message" and "support",
    // as they ignore the value.
    const std::string value(words.back());
    if (kind == "message")
        MainGame::View().ShowDialogMessage(DIALOG_MESSAGE_INFO::IsOffine);
    else if (kind == "support")
        MainGame::View().ShowDialogMessageWithCustomerSupport(DIALOG_MESSAGE_INFO::NetworkError);
    else if (kind == "item")
        MainGame::View().ShowDialogItemInfo(DialogItemInfoType::FindItem, GeneralResourceData(value));
    else if (kind == "short-of")
        open("DialogRequestMoreResource", SESSION_TYPE::DIALOG_REQUEST_MORE_RESOURCE, GeneralResourceData(value));
    else if (kind == "restock")
        open(
            "DialogWarningShopItemRefresh", SESSION_TYPE::DIALOG_WARNING_SHOP_ITEM_REFRESH, GeneralResourceData(value));
    else if (kind == "tier")
        open("DialogMessageRestaurantTier", SESSION_TYPE::DIALOG_MESSAGE_RETAURANT_TIER, value);
    else
        throw PlaytestFailure("there is no such dialog");
    game.Step();
})

} // namespace ct
