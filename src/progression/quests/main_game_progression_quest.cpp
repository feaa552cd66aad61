/*
 * Keeps one main quest current: the first doable, unrewarded quest of the saved chain, or an
 * endless quest once the chain offers none. GetCurrentQuestName decides which, and sets
 * isCurrentQuestEndless, which the record lookups then go by. Reports raise the counters,
 * CheckCurrentQuestCompleted holds the current one against its quantity and sets COMPLETED, and
 * ProcessClaimReward pays and sets REWARDED, after which the next walk moves on.
 */
#include "progression/quests/main_game_progression_quest.h"

#include "config/quest_tables.h"
#include "core/game_data.h"
#include "core/hub/main_game_config.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/game_data_staff.h"
#include "core/rules/game_data_tier.h"
#include "core/rules/purchase_reports.h"
#include "data/quest_records.h"
#include "data/user_data.h"
#include "framework/enum_helpers.h"
#include "framework/text/localization.h"
#include "framework/text/localized_text.h"
#include "framework/views/view_manager.h"
#include "online/analytics/analytics_log_tracking.h"
#include "platform/log.h"
#include "progression/quests/endless_quests.h"

#include <algorithm>

namespace ct {
namespace {

using Code = PROGRESS_QUEST_CODE;
using State = GENERAL_QUEST_STATE;
using QuestDataConfig = MainGameProgressionQuest::QuestDataConfig;

/// These count only for the current quest; the other codes count ahead, on every quest of theirs.
constexpr Code kStrictCodes[] = {Code::TAKE_ORDER, Code::SERVE_PIZZA, Code::SERVE_DISHES, Code::BILL, Code::CLEAN_TABLE,
    Code::CREATE_NEW_DISH, Code::CLAIM_CAT_REWARD, Code::UPGRADE_DISHES, Code::UPGRADE_FACILITY_RATING,
    Code::SERVE_TABLE, Code::SERVE_VISITOR, Code::UPGRADE_YOUR_RESTAURANT, Code::INCREASE_PROFIT};

constexpr std::string_view kStoreRatingQuests[] = {"SERVE_VISITOR_1", "UNLOCK_STAFF_2", "UNLOCK_STAFF_3"};
constexpr std::string_view kLastEarlyGameQuest = "UNLOCK_STAIRS_FLOWER";
constexpr std::string_view kFirstDevelopQuest = "CREATE_NEW_DISH_1";

/// Whoever did the first quest of a pair in an older version is spared the second.
constexpr std::pair<std::string_view, std::string_view> kReplacedQuests[] = {
    {"SWEEP_OUTSIDE", "GRAND_NEW_OPEN"},
    {"SWEEP_OUTSIDE", "SERVE_VISITOR_1"},
    {"CLEAN_TABLE_1", "SERVE_TABLE_1"},
    {"UPGRADE_FACILITY_RATING_1", "UPGRADE_YOUR_RESTAURANT_1"},
};

// A quest whose name contains the name of one of these views belongs to that room, and the lock of
// the paired facility type decides whether it may join the chain.
constexpr std::pair<IN_VIEW, FACILITY_TYPE> kVipTables[] = {
    {IN_VIEW::VIP1, FACILITY_TYPE::VIP1ChairTable},
    {IN_VIEW::VIP2, FACILITY_TYPE::VIP2ChairTable},
    {IN_VIEW::VIP3, FACILITY_TYPE::VIP3ChairTable},
};

RecordMap<GeneralOneQuestData>& Chain()
{
    return UserData::QuestUserData().ProgressionQuest;
}

const ProgressionQuestConfigLibData* ChainRow(std::string_view questName)
{
    return ProgressionQuestConfig::Instance->Index_QuestName.Find(questName);
}

Code CodeOf(const auto& quest)
{
    return EnumHelpers<Code>::Convert(quest.CodeName);
}

// The values are listed in the field order of QuestDataConfig, so the two must change together.
QuestDataConfig Describe(const auto& row, std::string rewardID = {})
{
    return {row.DummyIndex, row.QuestName, row.CodeName, row.QuestNameLoc, row.QuestNameParam, row.Quantity,
        row.IconQuestGroup, row.IconQuestName, std::move(rewardID)};
}

std::vector<GeneralResourceData> AsResources(auto rows)
{
    std::vector<GeneralResourceData> resources;
    for (const auto* row : rows)
        resources.emplace_back(row->ResourceGroup, row->ResourceName, row->ResourceValue);
    return resources;
}

bool IsInLockedRoom(std::string_view questName)
{
    return std::ranges::any_of(kVipTables, [&](const auto& room) {
        return Contains(questName, ToString(room.first)) && GameData::Facility().CheckLockFromType(room.second);
    });
}

/// Older saves keyed their quests by number.
RecordMap<GeneralOneQuestData> ConvertQuestDataUseQuestName()
{
    // Records without a name are dropped, and if two share a name the first is kept.
    RecordMap<GeneralOneQuestData> byName;
    for (const auto& [key, quest] : Chain()) {
        if (!quest->QuestName.empty())
            byName.TryAdd(quest->QuestName, quest);
    }
    return byName;
}

// Needs the new chain in place, since both lookups read it. With SWEEP_OUTSIDE at REWARDED and
// GRAND_NEW_OPEN at NEW, the latter goes straight to REWARDED without a reward being paid.
void CheckConvertChangeQuestNameFromOldVersion(const MainGameProgressionQuest& quests)
{
    for (const auto& [done, spared] : kReplacedQuests) {
        GeneralOneQuestData* quest = Chain().Find(spared);
        if (quest && quest->QuestState != State::REWARDED && quests.IsFinishQuestName(done)) {
            quest->Counter = 1;
            quest->QuestState = State::REWARDED;
        }
    }
}

/// A quest that cannot be done just now is passed over.
bool IsDoable(const QuestRow& row)
{
    // Passing over changes no state. Each walk starts at the head of the chain, so the quest is
    // current again as soon as it can be done.
    switch (CodeOf(row)) {
    case Code::CLAIM_CAT_REWARD: return MainGame::UserResourceManager().GetStorage().TablesServedReward > 0;
    case Code::UPGRADE_YOUR_RESTAURANT: return !GameData::Tier().IsMaxAllTier();
    default: return true;
    }
}

/// For a quest that asks to own something: its star, 1 for staff, or 0 when it is not owned.
std::optional<int32_t> OwnedLevel(const QuestDataConfig& quest)
{
    // With no value the reported counter stands, while a value of 0 can take a completion back.
    switch (CodeOf(quest)) {
    case Code::UNLOCK_FACILITY:
    case Code::UPGRADE_FACILITY:
    case Code::GRAND_NEW_OPEN: return GameData::Facility().FacilityOwnerStar(quest.QuestNameParam);
    case Code::UNLOCK_STAFF: return GameData::Staff().StaffOwnerByName(quest.QuestNameParam) ? 1 : 0;
    default: return std::nullopt;
    }
}

} // namespace

// Rebuilds the chain from the table instead of editing it, so that unfinished quests without a row
// fall away while the others keep their counters and states.
void MainGameProgressionQuest::CheckAndGenerateNewQuest()
{
    const RecordMap<GeneralOneQuestData> saved = ConvertQuestDataUseQuestName();
    RecordMap<GeneralOneQuestData> chain;
    for (const auto* row : ProgressionQuestConfig::Instance->Index_QuestName.Values()) {
        // A saved quest stays even if its room is locked; the lock keeps out only quests that have
        // no record yet.
        if (saved.Contains(row->QuestName)) {
            chain.Set(row->QuestName, saved.Get(row->QuestName));
        } else if (!IsInLockedRoom(row->QuestName)) {
            GeneralOneQuestData& quest = chain.GetOrAdd(row->QuestName);
            quest.QuestName = row->QuestName;
            quest.QuestState = State::NEW;
        }
    }
    // A retired quest stays finished, since it may have opened something.
    for (const auto& [name, quest] : saved) {
        if (quest->QuestState == State::REWARDED)
            chain.TryAdd(name, quest);
    }
    Chain() = std::move(chain);
    CheckConvertChangeQuestNameFromOldVersion(*this);
}

void MainGameProgressionQuest::AddProgressionQuestCounter(Code code, int64_t count)
{
    if (!PurchaseReports::IsOnRestaurantMap())
        return;
    if (isCurrentQuestEndless)
        AddProgressionQuestEndless(code, count);
    else
        AddProgressionQuest(code, count);
}

void MainGameProgressionQuest::AddProgressionQuest(Code code, int64_t count)
{
    // Asked before any record is looked up, since the call may regenerate the chain and leave
    // earlier pointers stale.
    const std::string current = GetCurrentQuestName();
    // A report of TAKE_ORDER reaches at most the current quest. One of UNLOCK_STAFF reaches the
    // record of every quest with that code, so a later one may be full before its turn.
    const bool isStrict = std::ranges::count(kStrictCodes, code) > 0;
    for (const auto* row : ProgressionQuestConfig::Instance->Group_CodeName.Find(code)) {
        const bool isCurrent = row->QuestName == current;
        GeneralOneQuestData* quest = Chain().Find(row->QuestName);
        if (quest && (isCurrent || !isStrict))
            Count(*quest, row->Quantity, count, isCurrent);
    }
}

void MainGameProgressionQuest::AddProgressionQuestEndless(Code code, int64_t count)
{
    const auto* row = EndlessQuests::CurrentRow();
    // The record is never null here: with the flag set, GetOneQuestData answers with the saved
    // endless quest whatever the name.
    if (row && row->CodeName == ToString(code))
        Count(*GetOneQuestData(row->QuestName), row->Quantity, count, true);
}

// Raises the counter but leaves COMPLETED to CheckCurrentQuestCompleted, so a full quest stays
// IN_PROGRESS and keeps counting until that runs.
void MainGameProgressionQuest::Count(GeneralOneQuestData& quest, int32_t quantity, int64_t count, bool isCurrent)
{
    // A completed quest falls short if its quantity is larger now: at a Counter of 5 and a
    // quantity of 8 it reopens, and a report of 3 fills it again.
    if (quest.QuestState == State::NEW || (quest.QuestState == State::COMPLETED && quest.Counter < quantity))
        quest.QuestState = State::IN_PROGRESS;
    if (quest.QuestState != State::IN_PROGRESS)
        return;

    quest.Counter += count;
    if (quest.Counter < quantity)
        return;
    // A quest that fills ahead of its turn calls nobody back, though the hint event below goes out
    // for it too.
    if (isCurrent)
        callbackQuestComplete.Emit();
    ViewManager::SendEvent("GameplayMainUI", "RESET_HINT_PROGRESSION_QUEST");
}

void MainGameProgressionQuest::RegisterActionQuestComplete(Ref<Object> owner, std::function<void()> callback)
{
    // An owner that registers again replaces its callback instead of being called twice.
    callbackQuestComplete.Disconnect(owner.Get());
    callbackQuestComplete.Connect(owner, std::move(callback));
}

std::string MainGameProgressionQuest::GetCurrentQuestName()
{
    // Reading the tier may report a level-up and regenerate the chain, so walk a copy.
    for (const auto& quest : Chain().Values()) {
        // Finished quests are skipped, and so are records whose quest has left the table.
        const auto* row = quest->QuestState == State::REWARDED ? nullptr : ChainRow(quest->QuestName);
        if (row && IsDoable(*row)) {
            isCurrentQuestEndless = false;
            return row->QuestName;
        }
    }
    isCurrentQuestEndless = true;
    return EndlessQuests::AdvanceToCurrent();
}

std::optional<QuestDataConfig> MainGameProgressionQuest::GetCurrentQuestDataConfig()
{
    // Comes first because it sets the flag tested below. A chain name was taken from its row, so
    // ChainRow finds it again.
    const std::string name = GetCurrentQuestName();
    if (!isCurrentQuestEndless)
        return Describe(*ChainRow(name));
    if (const auto* row = name.empty() ? nullptr : EndlessQuests::CurrentRow())
        return Describe(*row, row->RewardID);
    Log::Error("[GetCurrentQuestDataConfig]: Not exist data {}", name);
    return std::nullopt;
}

GeneralOneQuestData* MainGameProgressionQuest::GetOneQuestData(std::string_view questName) const
{
    return isCurrentQuestEndless ? &UserData::QuestUserData().ProgressionQuestEndless.CurrentQuestData
                                 : Chain().Find(questName);
}

State MainGameProgressionQuest::GetQuestStateWithQuestName(std::string_view questName) const
{
    const GeneralOneQuestData* quest = GetOneQuestData(questName);
    return quest ? quest->QuestState : State::UNKNOWN;
}

void MainGameProgressionQuest::SetQuestStateWithQuestName(std::string_view questName, State state)
{
    if (GeneralOneQuestData* quest = GetOneQuestData(questName))
        quest->QuestState = state;
}

void MainGameProgressionQuest::SetQuestCounterWithQuestName(std::string_view questName, int32_t count)
{
    if (GeneralOneQuestData* quest = GetOneQuestData(questName))
        quest->Counter = count;
}

std::vector<std::string> MainGameProgressionQuest::GetParamProgressionQuest(const QuestDataConfig& quest) const
{
    const MainGameConfig& config = MainGame::Config();
    const std::string& param = quest.QuestNameParam;
    std::string key = config.GetFacilityResourceNameSlot(param);
    if (const Code code = CodeOf(quest); code == Code::UNLOCK_FACILITY || code == Code::GRAND_NEW_OPEN)
        key = config.GetFacilityTypeStringFromResourceName(key);

    std::string text = LocalizedText::FirstWordToUpper(Localization::GetLocalizedString(key)) + " ";
    // The number shown is the slot index within its hundred, so 203 becomes #3.
    if (config.IsResourceMultiSlot(param))
        text += " #" + std::to_string(config.GetFacilityResourceNameSlotIndex(param) % 100);
    return {text};
}

bool MainGameProgressionQuest::CheckCurrentQuestCompleted()
{
    if (!PurchaseReports::IsOnRestaurantMap())
        return false;
    const std::optional<QuestDataConfig> config = GetCurrentQuestDataConfig();
    if (!config)
        return false;

    GeneralOneQuestData& quest = *GetOneQuestData(config->QuestName);
    if (const std::optional<int32_t> level = OwnedLevel(*config)) {
        if (*level > 0) {
            // Ownership replaces the counter instead of adding to it: a star of 3 against a
            // quantity of 2 completes the quest even if no report was counted.
            quest.Counter = *level;
        } else if (quest.QuestState > State::IN_PROGRESS) {
            // It was owned in the last city, but is not in this one.
            quest.QuestState = State::IN_PROGRESS;
            quest.Counter = 0;
        }
    }
    if (quest.Counter < config->Quantity)
        return false;
    quest.QuestState = State::COMPLETED;
    return true;
}

std::vector<GeneralResourceData> MainGameProgressionQuest::GetCurrentQuestRewards()
{
    const std::optional<QuestDataConfig> quest = GetCurrentQuestDataConfig();
    if (!quest)
        return {};
    // The flag is fresh from the config call above. Endless rewards are grouped by reward ID,
    // chain rewards by quest name.
    if (isCurrentQuestEndless)
        return AsResources(ProgressionQuestEndlessRewardConfig::Instance->Group_RewardID.Find(quest->RewardId));
    return AsResources(ProgressionQuestRewardConfig::Instance->Group_QuestName.Find(quest->QuestName));
}

bool MainGameProgressionQuest::ProcessClaimReward(
    std::string_view questName, const std::vector<GeneralResourceData>& rewards)
{
    // An own copy, since the view may point into a string that the calls below change.
    const std::string name(questName);
    if (name != GetCurrentQuestName() || !CheckCurrentQuestCompleted())
        return false;

    // Granting a reward may change which quest is current.
    GeneralOneQuestData& quest = *GetOneQuestData(name);
    // Read before the rewards are granted, because those may change the flag. It stays null for an
    // endless quest, which is then left out of the tracking below.
    const auto* chainRow = isCurrentQuestEndless ? nullptr : ChainRow(name);
    for (const GeneralResourceData& reward : rewards) {
        MainGame::UserResourceManager().Add(reward);
        PurchaseReports::Earned("Quest " + name, reward);
    }
    if (chainRow)
        AnalyticsLogTracking::TrackingQuestProgression(chainRow->DummyIndex, name);
    // REWARDED is what lets the next GetCurrentQuestName move on, so a second claim of a chain
    // quest no longer matches the current name.
    quest.QuestState = State::REWARDED;
    return true;
}

bool MainGameProgressionQuest::IsFinishQuestName(std::string_view questName) const
{
    // Reads the chain directly, because GetOneQuestData would answer with the endless quest once
    // one is current.
    const GeneralOneQuestData* quest = Chain().Find(questName);
    return quest && quest->QuestState == State::REWARDED;
}

bool MainGameProgressionQuest::IsFinishQuestForEventBeginner()
{
    // Only a true answer sticks; until then each call looks again. The row is asked for as well,
    // since a finished quest stays in the chain after leaving the table.
    if (!isFinishQuestForEventBeginnerCached)
        isFinishQuestForEventBeginnerCached = ChainRow(kLastEarlyGameQuest) && IsFinishQuestName(kLastEarlyGameQuest);
    return isFinishQuestForEventBeginnerCached;
}

void MainGameProgressionQuest::CheckStoreRating(std::string_view questName)
{
    if (ChainRow(questName) && std::ranges::count(kStoreRatingQuests, questName) > 0)
        StoreRatingRequested.Emit();
}

bool MainGameProgressionQuest::CheckPassAllQuestStoreRating()
{
    // Each listed quest must be claimed, not just completed. Once that holds, the chain is not
    // searched again.
    if (!isFinishQuestForStoreRatingCached) {
        isFinishQuestForStoreRatingCached
            = std::ranges::all_of(kStoreRatingQuests, [&](std::string_view name) { return IsFinishQuestName(name); });
    }
    return isFinishQuestForStoreRatingCached;
}

bool MainGameProgressionQuest::CheckConditionTriggerDevelopNotify()
{
    const auto isAskedToDevelop = [&] {
        const std::optional<QuestDataConfig> quest = GetCurrentQuestDataConfig();
        return quest && CodeOf(*quest) == Code::CREATE_NEW_DISH;
    };
    // The finished quest is tested first, so the current quest, whose lookup may draw an endless
    // one, is asked for only when needed.
    if (!isPassConditionTriggerDevelopNotifyCached)
        isPassConditionTriggerDevelopNotifyCached = IsFinishQuestName(kFirstDevelopQuest) || isAskedToDevelop();
    return isPassConditionTriggerDevelopNotifyCached;
}

} // namespace ct
