#pragma once

#include "data/enums/progression.h"
#include "data/general_resource_data.h"
#include "engine/base/signal.h"

#include <optional>

namespace ct {

struct GeneralOneQuestData;

/// The one main task that the player works on: a fixed chain of quests, then an endless supply drawn in groups.
/// Which quests are done also decides what else of the game is open.
class MainGameProgressionQuest {
public:
    /// A copy of a quest's row, of either kind.
    struct QuestDataConfig {
        int32_t DummyIndex = 0;
        std::string QuestName;
        std::string CodeName;
        std::string QuestNameLoc;
        std::string QuestNameParam;
        int32_t Quantity = 0;
        std::string IconQuestGroup;
        std::string IconQuestName;
        std::string RewardId; ///< Endless quests only.
    };

    /// The display answers this by setting its RequestCheckStoreRating.
    Signal<> StoreRatingRequested;

    /// Brings the saved chain in line with the table. A VIP room's quests join it once the room is open.
    void CheckAndGenerateNewQuest();
    /// Counts only in the restaurant, not on an event map.
    void AddProgressionQuestCounter(PROGRESS_QUEST_CODE code, int64_t count);
    /// Called at every report that leaves the current quest at or above its quantity.
    void RegisterActionQuestComplete(Ref<Object> owner, std::function<void()> callback);

    /// Moves on to the next endless quest when one is due. Empty when there is nothing left to do.
    std::string GetCurrentQuestName();
    std::optional<QuestDataConfig> GetCurrentQuestDataConfig();
    /// While the current quest is an endless one, these four ignore the name and mean that quest.
    GeneralOneQuestData* GetOneQuestData(std::string_view questName) const;
    GENERAL_QUEST_STATE GetQuestStateWithQuestName(std::string_view questName) const;
    void SetQuestStateWithQuestName(std::string_view questName, GENERAL_QUEST_STATE state);
    void SetQuestCounterWithQuestName(std::string_view questName, int32_t count);
    /// What fills the {0} of the quest's title.
    std::vector<std::string> GetParamProgressionQuest(const QuestDataConfig& quest) const;

    /// Also brings the quest's counter and state up to date.
    bool CheckCurrentQuestCompleted();
    std::vector<GeneralResourceData> GetCurrentQuestRewards();
    /// Pays nothing and answers false unless that quest is the current one and complete.
    bool ProcessClaimReward(std::string_view questName, const std::vector<GeneralResourceData>& rewards);

    bool IsFinishQuestName(std::string_view questName) const;
    /// The end of the early game, which opens events and offers.
    bool IsFinishQuestForEventBeginner();
    /// Asks for a store rating if that quest is one of the good moments for it.
    void CheckStoreRating(std::string_view questName);
    bool CheckPassAllQuestStoreRating();
    bool CheckConditionTriggerDevelopNotify();

private:
    void AddProgressionQuest(PROGRESS_QUEST_CODE code, int64_t count);
    void AddProgressionQuestEndless(PROGRESS_QUEST_CODE code, int64_t count);
    void Count(GeneralOneQuestData& quest, int32_t quantity, int64_t count, bool isCurrent);

    Signal<> callbackQuestComplete;
    bool isFinishQuestForEventBeginnerCached = false;
    bool isFinishQuestForStoreRatingCached = false;
    bool isPassConditionTriggerDevelopNotifyCached = false;
    bool isCurrentQuestEndless = false;
};

} // namespace ct
