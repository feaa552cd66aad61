#pragma once

#include "engine/base/run_static.h"
#include "engine/reflect/enum.h"
#include "framework/views/base_view.h"

namespace ct {

class Label;
class QuestDailyUIController;
class QuestLoginUIController;
class QuestProgressionUIController;
class TabSwitcher;

ENUM(PopupQuestTabName, MainQuest, DailyQuest, Login7Days);

/// The quests: the main one, the day's small ones and the login calendar, a tab each. A tab's name in the slot
/// POPUP_QUEST picks the tab; otherwise it opens where there is something to collect.
class PopupQuestView : public BaseView {
public:
    OptionalRef<Label> TxtTitle;
    Ref<ct::QuestProgressionUIController> QuestProgressionUIController;
    Ref<ct::QuestDailyUIController> QuestDailyUIController;
    Ref<ct::QuestLoginUIController> QuestLoginUIController;
    Ref<Node> ObjLoginQuest;
    Ref<ct::TabSwitcher> TabSwitcher;
    FIELDS(TxtTitle, QuestProgressionUIController, QuestDailyUIController, QuestLoginUIController, ObjLoginQuest,
        TabSwitcher)

    /// The tab shown last, for the whole run.
    static inline RunStatic<std::string> cacheTabView;

    void OnUIEvent(std::string_view viewName, std::string_view message, const Payload& eventData) override;
    void OnBackKey() override { OnClickClose(); }

    void OnClickClose();
    HANDLERS(OnClickClose)

private:
    void OnStart() override;
    void OnClickTabSwitcher(const std::string& tabName, bool isSilent);
    static std::string SuggestedTab();
};

} // namespace ct
