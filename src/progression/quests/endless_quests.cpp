/*
 * Keeps the player's saved endless quest on one that can still be played. AdvanceToCurrent picks a
 * group by weight when the saved one has run out, then drops names from the front of the saved
 * list until the current quest is unrewarded and found in the config. The front name and
 * CurrentQuestData describe the same quest, so both have to move together; CurrentRow then gives
 * its config row.
 */
#include "progression/quests/endless_quests.h"

#include "common/g_utils.h"
#include "config/quest_tables.h"
#include "data/quest_records.h"
#include "data/user_data.h"
#include "platform/log.h"

namespace ct::EndlessQuests {
namespace {

ProgressionQuestEndless& Saved()
{
    return UserData::QuestUserData().ProgressionQuestEndless;
}

RowSpan<ProgressionQuestEndlessGroupConfigLibData> GroupRows()
{
    return ProgressionQuestEndlessGroupConfig::Instance->Group_QuestGroup.Find(Saved().QuestGroupName);
}

void GenerateQuestGroupDataEndless()
{
    OrderedMap<std::string, float> weights;
    for (const auto* group : ProgressionQuestEndlessConfig::Instance->dataArray())
        weights.Set(group->QuestGroupName, static_cast<float>(group->Weight));
    // Saved before the list is filled, because GroupRows looks its rows up by this name.
    Saved().QuestGroupName = GUtils::GetIDWithWeight(weights);
    Saved().QuestNameList.clear();
    for (const auto* row : GroupRows())
        Saved().QuestNameList.push_back(row->QuestName);
}

void GenerateNewQuestDataEndless()
{
    // The name list must not be empty, as front() has no element to give then; both callers check
    // first.
    GeneralOneQuestData& quest = Saved().CurrentQuestData;
    quest.Reset();
    quest.QuestName = Saved().QuestNameList.front();
    quest.QuestState = GENERAL_QUEST_STATE::NEW;
}

void CheckAndGenerateNewQuestEndlessData()
{
    // A group with names left is continued; a new one is drawn once the list is empty.
    if (!Saved().QuestGroupName.empty() && !Saved().QuestNameList.empty())
        return;
    GenerateQuestGroupDataEndless();
    if (!Saved().QuestNameList.empty())
        GenerateNewQuestDataEndless();
}

/// A saved quest whose name has since been lengthened in the table takes the new name and keeps its progress.
bool ResumeCurrent()
{
    GeneralOneQuestData& quest = Saved().CurrentQuestData;
    if (quest.QuestState == GENERAL_QUEST_STATE::REWARDED)
        return false;
    // Looks in the saved group alone, so a quest that exists just in another group counts as
    // missing.
    if (CurrentRow())
        return true;
    for (const auto* row : GroupRows()) {
        if (Contains(row->QuestName, quest.QuestName)) {
            quest.QuestName = row->QuestName;
            // The list shrinks to this one quest: the rest of the saved group is dropped, and a
            // new group follows once it is rewarded.
            Saved().QuestNameList = {row->QuestName};
            return true;
        }
    }
    return false;
}

/// Empty when the group is used up.
std::string GetCurrentQuestEndlessName()
{
    std::vector<std::string>& names = Saved().QuestNameList;
    while (!names.empty()) {
        if (ResumeCurrent())
            return Saved().CurrentQuestData.QuestName;
        // With A, B and C listed and A rewarded, A is erased, B becomes the current quest in state
        // NEW, and the next pass returns B if its row exists.
        names.erase(names.begin());
        if (!names.empty()) {
            GenerateNewQuestDataEndless();
            Log::Info("[GetCurrentQuestEndlessName]: QuestName: {}", names.front());
        }
    }
    return {};
}

} // namespace

std::string AdvanceToCurrent()
{
    // Once for what is left of the saved group, and once for a new one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // If the last quest was rewarded, the first pass empties the list and the second draws a
        // group. The limit of two keeps a group without usable quests from looping forever; the
        // result is then empty.
        CheckAndGenerateNewQuestEndlessData();
        if (std::string name = GetCurrentQuestEndlessName(); !name.empty())
            return name;
    }
    return {};
}

// Null when the saved group has no row with exactly the current quest's name, which ResumeCurrent
// takes as the cue to look for a longer one.
const ProgressionQuestEndlessGroupConfigLibData* CurrentRow()
{
    for (const auto* row : GroupRows()) {
        if (row->QuestName == Saved().CurrentQuestData.QuestName)
            return row;
    }
    return nullptr;
}

} // namespace ct::EndlessQuests
