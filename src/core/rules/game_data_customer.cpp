/*
 * Chooses which guest comes next, records the guests met, and serves visitor requests and ad
 * rewards from the config tables. Guests are drawn at random, and names in `taken` are passed over
 * until the search falls back to allowing repeats. The collection of guests met in turn supplies
 * event guests and the visitors who bring a chain of requests. One chain is saved at a time: the
 * getters return the running one and begin another only when there is none. Although the methods
 * are const, collecting a guest and beginning a chain write to shared user data.
 */
#include "core/rules/game_data_customer.h"

#include "common/g_utils.h"
#include "config/customer_tables.h"
#include "config/visitor_tables.h"
#include "config/world_map_tables.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "data/guest_records.h"
#include "data/user_data.h"
#include "data/world_map_records.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "progression/world_map/world_map_controller.h"

namespace ct {

namespace {

constexpr std::string_view kTutorialVisitor = "NPC_Ivy";
constexpr std::string_view kTutorialChain = "TutorialQuest";
// Bounds the random draws, so a city where no guest qualifies cannot keep the search looping
// forever.
constexpr int kCustomerTries = 100;

// The list must not be empty, since an index is drawn from 0 up to its size; callers test that
// first.
auto PickOne(const auto& items)
{
    return items[platform::Current().random.Range(0, static_cast<int>(items.size()))];
}

bool IsTaken(std::span<const std::string> taken, std::string_view name)
{
    return std::ranges::find(taken, name) != taken.end();
}

// Among rows with the same value the first in table order wins.
template <class Row, class Value>
const Row* FirstWith(RowSpan<Row> rows, Value Row::* field, Value value)
{
    const auto found = std::ranges::find(rows, value, field);
    return found == rows.end() ? nullptr : *found;
}

RecordMap<CustomerCollection>& MetCustomers()
{
    return MainGame::UserResourceManager().GetCustomerCollections();
}

const CustomerConfigsLibData* FirstCustomer()
{
    const auto rows = CustomerConfigs::Instance->dataArray();
    return rows.empty() ? nullptr : rows.front();
}

// An empty visitor name means that no chain is running. BeginChain fills it, and from then on the
// chain counts as running.
VisitorQuestData* RunningChain()
{
    VisitorQuestData& quest = UserData::VisitorQuestData();
    return quest.VisitorName.empty() ? nullptr : &quest;
}

// Overwrites the saved chain, so callers first make sure that RunningChain gives null. The result
// points to the saved record itself, not to a copy, and steps count from 1.
VisitorQuestData* BeginChain(std::string_view visitorName, std::string_view chainQuestID)
{
    VisitorQuestData& quest = UserData::VisitorQuestData();
    quest.VisitorName = visitorName;
    quest.ChainQuestID = chainQuestID;
    quest.ChainStep = 1;
    return &quest;
}

/// The first three stages of the first city have rewards of their own.
bool IsEarlyStage()
{
    using enum WorldMapStageName;
    const WorldMapDataMain& map = UserData::WorldMapDataMain();
    const std::string& stage = map.CurrentStageName;
    return WorldMapController::WorldMapTypeCurrent() == WorldMapType::GamePlay
        && map.CurrentMapName == ToString(WorldMapRegionName::NewYork)
        && (stage == ToString(Stage1) || stage == ToString(Stage2) || stage == ToString(Stage3));
}

} // namespace

const CustomerConfigsLibData* GameDataCustomer::CustomerConfigsLibData(std::string_view customerName) const
{
    return CustomerConfigs::Instance->Index_CustomerName.Find(customerName);
}

void GameDataCustomer::CollectCustomer(std::string_view customerName) const
{
    // Meeting the same guest again reuses the record under that name.
    MetCustomers().GetOrAdd(customerName).CustomerName = customerName;
}

CustomerCollection* GameDataCustomer::CustomerCollectionByName(std::string_view customerName) const
{
    return MetCustomers().Find(customerName);
}

const CustomerConfigsLibData* GameDataCustomer::GenerateCustomerConfig(std::span<const std::string> taken) const
{
    if (WorldMapController::WorldMapTypeCurrent() != WorldMapType::EventLDBFake)
        return RandomCustomer(taken);
    std::vector<std::string> met = MetCustomers().Keys();
    std::vector<std::string> free = met;
    std::erase_if(free, [&](const std::string& name) { return IsTaken(taken, name); });
    // When everyone met is taken, the full list is used again. With A and B met and only A taken,
    // B comes; with both taken, either may.
    const std::vector<std::string>& pool = free.empty() ? met : free;
    const auto* row = pool.empty() ? nullptr : CustomerConfigsLibData(PickOne(pool));
    // A met name without a config row, or nobody met at all, falls back to the first row of the
    // table, so null comes back only when the table is empty.
    return row ? row : FirstCustomer();
}

const CustomerConfigsLibData* GameDataCustomer::RandomCustomer(std::span<const std::string> taken) const
{
    const auto rows = CustomerConfigs::Instance->dataArray();
    for (int tries = 0; tries < kCustomerTries && !rows.empty(); ++tries) {
        // Each draw is from the whole table, so a guest who is taken or not active here uses up
        // one of the tries.
        if (const auto* row = PickOne(rows);
            CheckCustomerActiveInMapCurrent(row->CustomerName) && !IsTaken(taken, row->CustomerName))
            return row;
    }
    // A city with fewer faces than the table has guests lets one come twice.
    if (!taken.empty())
        return RandomCustomer();
    // Reached only with nobody taken: the call above passes an empty list, so the recursion goes
    // one level deep at most.
    Log::Error("[RandomCustomer]: Can not random customer, please check");
    return FirstCustomer();
}

bool GameDataCustomer::CheckCustomerActiveInMapCurrent(std::string_view customerName) const
{
    const std::string& group = ToString(RESOURCE_GROUP::Customer);
    for (const auto* row : WorldMapResourceConfig::Instance->dataArray()) {
        // The first row for this guest decides: 0 slots there means inactive, as does having no
        // row.
        if (row->ResourceGroup == group && row->ResourceType == customerName)
            return row->TotalSlots > 0;
    }
    return false;
}

VisitorQuestData* GameDataCustomer::GetCustomerVisitorQuestData() const
{
    if (VisitorQuestData* running = RunningChain())
        return running;
    std::vector<std::string> names = MetCustomers().Keys();
    std::erase(names, kTutorialChain);
    if (names.empty())
        return nullptr;
    const std::string visitorName = PickOne(names);
    return BeginChain(visitorName, RandomVisitorQuest());
}

VisitorQuestData* GameDataCustomer::GetCustomerVisitorQuestDataTutorial() const
{
    // A chain already running is kept even if it is not the tutorial's, so saved progress is not
    // overwritten.
    VisitorQuestData* running = RunningChain();
    return running ? running : BeginChain(kTutorialVisitor, kTutorialChain);
}

std::string GameDataCustomer::RandomVisitorQuest() const
{
    OrderedMap<std::string, float> weights;
    for (const auto* row : VisitorQuestConfig::Instance->dataArray())
        weights.Set(row->ChainQuestID, static_cast<float>(row->Weight));
    return GUtils::GetIDWithWeight(weights);
}

bool GameDataCustomer::IsChainQuestGroup(std::string_view chainQuestID) const
{
    // A chain with a single row does not count as a group; two rows or more do.
    return GetChainQuestTotal(chainQuestID) > 1;
}

int32_t GameDataCustomer::GetChainQuestTotal(std::string_view chainQuestID) const
{
    return static_cast<int32_t>(VisitorQuestGroupConfig::Instance->Group_ChainQuestID.Find(chainQuestID).size());
}

const VisitorQuestGroupConfigLibData* GameDataCustomer::GetVisitorQuestGroup(
    std::string_view chainQuestID, int32_t step) const
{
    return FirstWith(VisitorQuestGroupConfig::Instance->Group_ChainQuestID.Find(chainQuestID),
        &VisitorQuestGroupConfigLibData::ChainStep, step);
}

std::vector<const VisitorQuestRequireConfigLibData*> GameDataCustomer::GetVisitorQuestRequire(
    std::string_view requireID) const
{
    const auto rows = VisitorQuestRequireConfig::Instance->Group_RequireID.Find(requireID);
    return {rows.begin(), rows.end()};
}

std::vector<const VisitorQuestRewardConfigLibData*> GameDataCustomer::GetVisitorQuestReward(
    std::string_view rewardID) const
{
    const auto rows = VisitorQuestRewardConfig::Instance->Group_RewardID.Find(rewardID);
    return {rows.begin(), rows.end()};
}

const VisitorWatchAdsConfigLibData* GameDataCustomer::VisitorWatchAdsWithLevel(int32_t level) const
{
    return FirstWith(VisitorWatchAdsConfig::Instance->dataArray(), &VisitorWatchAdsConfigLibData::AdsLevel, level);
}

std::vector<GeneralResourceData> GameDataCustomer::VisitorWatchAdsRewardListWithLevel(int32_t level) const
{
    // The prefix is joined as text, not added: level 3 looks up "13" in an early stage and "3"
    // elsewhere.
    const std::string key = (IsEarlyStage() ? "1" : "") + std::to_string(level);
    std::vector<GeneralResourceData> rewards;
    for (const auto* row : VisitorWatchAdsRewardConfig::Instance->Group_AdsLevelGroup.Find(key))
        rewards.emplace_back(row->ResourceGroup, row->ResourceName, row->ResourceValue);
    return rewards;
}

int32_t GameDataCustomer::VisitorWatchAdsDataCount() const
{
    return static_cast<int32_t>(VisitorWatchAdsConfig::Instance->dataArray().size());
}

} // namespace ct
