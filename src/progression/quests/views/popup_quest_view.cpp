/*
 * Opens the quest popup on a fitting tab and remembers the tab for the next opening. OnStart takes
 * a name from the session slot first, then a suggestion, then the cached tab, and falls back on
 * the switcher's default. Later clicks update the same cache, and events addressed to this popup
 * refresh the daily tab or close it.
 */
#include "progression/quests/views/popup_quest_view.h"

#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/notices/ui_notice_controller.h"
#include "data/enums/screens.h"
#include "engine/templates/component_type.h"
#include "engine/ui/widgets/label.h"
#include "framework/data_controller.h"
#include "framework/views/tab_switcher.h"
#include "progression/quests/main_game_daily_quest.h"
#include "progression/quests/main_game_login_quest.h"
#include "progression/quests/main_game_progression_quest.h"
#include "progression/quests/views/quest_daily_ui_controller.h"
#include "progression/quests/views/quest_login_ui_controller.h"
#include "progression/quests/views/quest_progression_ui_controller.h"
#include "progression/tutorial/tutorial_manager.h"
#include "simulation/game_play.h"

namespace ct {

REGISTER_COMPONENT(PopupQuestView, BaseView)

void PopupQuestView::OnStart()
{
    TabSwitcher->AddCallback(
        this, [this](const std::string& tabName, bool isSilent) { OnClickTabSwitcher(tabName, isSilent); });

    std::string asked;
    if (auto tab = DataController::TakeSession<std::string>(SESSION_TYPE::POPUP_QUEST)) {
        // A name from the slot overwrites the cached tab and, unless it is empty, keeps the
        // suggestion below from replacing it.
        asked = std::move(*tab);
        *cacheTabView = asked;
    }
    // During the tutorial the popup opens where the lesson wants it, or where it was left.
    if (asked.empty() && (!GamePlay::Instance || !MainGame::Tutorial().TutorialShowing)) {
        // An empty suggestion leaves the cached tab as it was.
        if (std::string suggested = SuggestedTab(); !suggested.empty())
            *cacheTabView = std::move(suggested);
    }
    ObjLoginQuest->SetActive(!MainGame::LoginQuest().IsExpired());

    if (cacheTabView->empty())
        TabSwitcher->SetActiveTabDefault(true);
    else
        TabSwitcher->SetActiveTab(*cacheTabView, false, true);
}

// The order is the priority: a finished daily quest beats a login reward, which beats the main
// quest. Unfinished daily quests come last, and an empty result means that nothing stands out.
std::string PopupQuestView::SuggestedTab()
{
    using enum PopupQuestTabName;
    if (UINoticeController::Instance && UINoticeController::Instance->IsNotice(UINoticeType::HasDailyQuestComplete))
        return ToString(DailyQuest);
    if (MainGame::LoginQuest().CheckHaveCollectDayReward())
        return ToString(Login7Days);
    if (!MainGame::ProgressionQuest().GetCurrentQuestName().empty())
        return ToString(MainQuest);
    if (!MainGame::DailyQuest().IsTodayAllQuestFinished())
        return ToString(DailyQuest);
    return {};
}

void PopupQuestView::OnClickTabSwitcher(const std::string& tabName, bool isSilent)
{
    if (!isSilent)
        MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    *cacheTabView = tabName;
}

void PopupQuestView::OnUIEvent(std::string_view viewName, std::string_view message, const Payload& /*eventData*/)
{
    // Events name the view they are meant for, so those for other popups are dropped here.
    if (viewName != ViewName)
        return;
    if (message == "RefreshDailyQuest")
        QuestDailyUIController->RefreshUI(true);
    else if (message == "CLOSE_POPUP")
        OnClickClose();
}

void PopupQuestView::OnClickClose()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    CloseSelf();
}

} // namespace ct
