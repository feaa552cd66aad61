/*
 * Ties the shop's daily resets to QuestDay, so that a change to the turn there moves both.
 */
#include "shop/store/shop_day.h"

#include "common/widgets/time_counter.h"
#include "platform/log.h"
#include "progression/quests/quest_day.h"

namespace ct::ShopDay {

bool HasTurnedSince(int64_t timestamp)
{
    return QuestDay::HasTurnedSince(timestamp);
}

void CountDownToTurn(TimeCounter& counter, int64_t timestamp, std::string_view caller, std::function<void()> onTurn)
{
    // The turn is sought from `timestamp`, not from now. Without a value the counter is left alone
    // and `onTurn` does not run.
    if (const auto seconds = QuestDay::SecondsUntilTurnAfter(timestamp))
        return counter.SetTimeCounter(static_cast<double>(*seconds), std::move(onTurn));
    Log::Error("{} bi loi gi ne!  savedLocalDateTime = {}; mileStoneDateTime = {}", caller,
        DateTime::FromUnixSeconds(timestamp).ToString(), QuestDay::TurnAfter(timestamp).ToString());
}

} // namespace ct::ShopDay
