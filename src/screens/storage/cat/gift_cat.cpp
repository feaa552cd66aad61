/*
 * Runs the cat's day: chats appear at random intervals, some carry a find, and finds gather in a
 * basket until they are handed over. ProcessGiftCat catches up on missed chats, and CreateNewChat
 * decides what each one holds. RewardInDayList counts the day's finds against their caps, while
 * RewardTotalList is the basket and outlives the day. Both lists hold resource codes as text,
 * which ReadReward parses whenever an amount is needed.
 */
#include "screens/storage/cat/gift_cat.h"

#include "common/g_utils.h"
#include "config/gift_cat_tables.h"
#include "core/clock/time_controller.h"
#include "core/game_data.h"
#include "core/hub/main_game_sound.h"
#include "core/hub/main_single_params.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_storage.h"
#include "data/enums/screens.h"
#include "data/guest_records.h"
#include "data/user_data.h"
#include "online/analytics/analytics_log_tracking.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace ct::GiftCat {
namespace {

using Codes = std::vector<std::string>;

constexpr int32_t kDelayStepSeconds = 10;

// Compares names only, not groups. ReadReward trims the stored codes in place, which is why the
// list cannot be const.
Codes::iterator FindByName(Codes& codes, std::string_view name)
{
    return std::ranges::find_if(codes, [&](std::string& code) { return ReadReward(code).ResourceName == name; });
}

// Keeps one entry for each name by adding to the amount already there. The sum stops at the type's
// limit instead of wrapping round.
void AddTo(Codes& codes, GeneralResourceData reward)
{
    const auto entry = FindByName(codes, reward.ResourceName);
    if (entry == codes.end()) {
        codes.push_back(reward.ConvertResourceCode());
        return;
    }
    reward.SetValue(SaturatingAdd(ReadReward(*entry).ValueLong(), reward.ValueLong()));
    *entry = reward.ConvertResourceCode();
}

bool IsLeftToday(const GiftCatRewardConfigLibData& row)
{
    Codes& given = UserData::GiftCatData().RewardInDayList;
    const auto entry = FindByName(given, row.ResourceName);
    // The cap is compared with the amount given, not the number of finds: under a cap of 5, a
    // total of 4 still allows a find and 5 does not.
    return entry == given.end() || ReadReward(*entry).ValueLong() < row.MaxPerDay;
}

// Null means an ordinary chat, either by chance or because no row is left under its cap.
const GiftCatRewardConfigLibData* RandomReWardID()
{
    platform::Random& dice = platform::Current().random;
    if (dice.Range(0, 100) > MainGame::SingleParams().GiftCatPickedUpRewardPercent())
        return nullptr;
    std::vector<const GiftCatRewardConfigLibData*> candidates;
    std::vector<float> weights;
    for (const auto* row : GiftCatRewardConfig::Instance->dataArray()) {
        if (IsLeftToday(*row)) {
            candidates.push_back(row);
            // Weights and candidates grow together, so the index drawn from one fits the other.
            weights.push_back(static_cast<float>(row->Priority));
        }
    }
    return candidates.empty() ? nullptr : candidates[GUtils::GetIndexWithWeight(weights)];
}

void NewChatData(GiftCatChatGroup group, const std::string& rewardCode, int64_t time)
{
    Log::Info("[GiftCat] - NewChatData +  rewardCode: {}", rewardCode);
    RecordList<CatChatData>& chats = UserData::GiftCatData().ChatDataList;
    CatChatData& chat = chats.Add();
    chat.ChatTimestamp = time;
    chat.RewardCode = rewardCode;
    if (const auto lines = GiftCatChatCodeConfig::Instance->Group_ChatGroup.Find(group); !lines.empty())
        chat.ChatContentCode = lines[platform::Current().random.Range(0, static_cast<int>(lines.size()))]->ChatCode;
    // Dropping from the front keeps the newest chat at the back, where ProcessGiftCat reads the
    // time to go on from. The 31st chat pushes out the first.
    if (chats.size() > MAX_ROW_CHAT)
        chats.erase(chats.begin());
}

int32_t DrawDelay()
{
    const MainSingleParams& tuning = MainGame::SingleParams();
    const int32_t seconds
        = platform::Current().random.Range(tuning.GiftCatChatRandomMinSeconds(), tuning.GiftCatChatRandomMaxSeconds());
    // Rounds down to whole steps but never below one: 47 becomes 40, and 7 becomes 10. The result
    // is always positive, so the catch-up loop moves forward.
    return std::max(seconds / kDelayStepSeconds, 1) * kDelayStepSeconds;
}

/// How many of them found room.
int64_t PutOnBoard(const GeneralResourceData& pieces)
{
    int64_t placed = 0;
    while (placed < pieces.ValueLong() && GameData::Storage().AddInventoryFirstSlotEmpty(pieces.ResourceName))
        ++placed;
    return placed;
}

} // namespace

int64_t ProcessGiftCat()
{
    GiftCatData& cat = UserData::GiftCatData();
    const int32_t today = TimeController::GetTotalDaysTimestampFromRealTime_UTC();
    // Only a later day clears the lists, so a clock set back does not reset the caps.
    if (cat.GiftCatDay < today) {
        cat.ChatDataList.clear();
        cat.RewardInDayList.clear();
        cat.GiftCatDay = today;
    }

    const int64_t now = TimeController::GetTimestampFromRealTime();
    int64_t due = int64_t{today} * GUtils::SECONDS_PER_DAY;
    if (!cat.ChatDataList.empty())
        due = std::max(due, cat.ChatDataList.back()->ChatTimestamp.Get());
    // The chat that falls at or after now is not created, and its time is not saved. With the last
    // chat at 1000, now at 1100 and delays of 40, 50 and 30, chats are made for 1040 and 1090, and
    // the answer is 20.
    while ((due = SaturatingAdd<int64_t>(due, DrawDelay())) < now)
        CreateNewChat(due);
    return due - now;
}

void CreateNewChat(int64_t time)
{
    Log::Info("[GiftCat] - CreateNewChat ");
    const GiftCatRewardConfigLibData* row = RandomReWardID();
    if (!row)
        return NewChatData(GiftCatChatGroup::Chat, "", time);

    // A day's finds may all be made in one frame.
    if (!MainGame::Sound().IsSoundPlaying(AudioLibrarySounds::ui_cat_found_item))
        MainGame::Sound().PlaySound(AudioLibrarySounds::ui_cat_found_item);
    const GeneralResourceData reward(row->ResourceGroup, row->ResourceName, row->ResourceValue);
    NewChatData(GiftCatChatGroup::ChatReward, reward.ConvertResourceCode(), time);
    // Counting the find at once lets the next chat of the same catch-up see the cap.
    AddTo(UserData::GiftCatData().RewardInDayList, reward);
    AddTo(UserData::GiftCatData().RewardTotalList, reward);
}

void CollectOfflineReward(int32_t days)
{
    GiftCatData& cat = UserData::GiftCatData();
    // Starting at 1 leaves out one day: for 3 days and a cap of 5, the basket gains 10, and for 1
    // day nothing.
    for (int32_t day = 1; day < days; ++day) {
        for (const auto* row : GiftCatRewardConfig::Instance->dataArray())
            AddTo(cat.RewardTotalList,
                GeneralResourceData(row->ResourceGroup, row->ResourceName, std::to_string(row->MaxPerDay)));
    }
    cat.ChatDataList.clear();
    cat.RewardInDayList.clear();
}

GeneralResourceData ReadReward(std::string& code)
{
    // Changes the caller's string as well. A code of nothing but braces becomes empty, because
    // npos + 1 wraps to 0.
    code.erase(code.find_last_not_of("{}") + 1);
    code.erase(0, code.find_first_not_of("{}"));
    return GeneralResourceData(code);
}

std::vector<GeneralResourceData> CollectGiftCatRewardToStorage()
{
    std::vector<GeneralResourceData> taken;
    Codes left;
    bool isFull = false;
    for (std::string& code : UserData::GiftCatData().RewardTotalList) {
        GeneralResourceData reward = ReadReward(code);
        const int64_t value = reward.ValueLong();
        if (reward.Group() == RESOURCE_GROUP::Consumables) {
            MainGame::UserResourceManager().Add(reward);
            AnalyticsLogTracking::TrackingEarnResource(
                "Gift Cat Rewards", reward.ResourceGroup, reward.ResourceName, value);
            taken.push_back(reward);
        } else if (reward.Group() == RESOURCE_GROUP::ResourceStorage && !isFull && value > 0) {
            // Pieces can be split: of 5 with room for 3, 3 are reported as taken and 2 go back to
            // the basket. From then on isFull keeps later board pieces in the basket untried,
            // while consumables are still paid out.
            const int64_t placed = PutOnBoard(reward);
            if (placed > 0)
                taken.emplace_back(reward.Group(), reward.ResourceName, placed);
            isFull = placed < value;
            reward.SetValue(value - placed);
            if (isFull)
                left.push_back(reward.ConvertResourceCode());
        } else {
            left.push_back(code);
        }
    }
    // The basket is replaced only after the loop, which is still reading the old list by
    // reference.
    UserData::GiftCatData().RewardTotalList = std::move(left);
    return taken;
}

} // namespace ct::GiftCat
