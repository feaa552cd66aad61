/*
 * Measures the pace of a run in chapters, one for each stretch at the same place and tier. The
 * Note methods add to the current chapter; Update notices when place or tier has changed, prints
 * the old chapter if it lasted over a minute, and opens the next. Lulls and bills are timed in
 * played seconds, days by the game's timestamps.
 */
#include "playtest/bot/diary.h"

#include "core/clock/time_controller.h"
#include "core/game_data.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_tier.h"
#include "data/user_data.h"
#include "data/world_map_records.h"
#include "platform/log.h"
#include "playtest/bot/wishes.h"
#include "playtest/playthrough.h"
#include "progression/quests/main_game_progression_quest.h"

#include <fmt/format.h>

namespace ct {

constexpr double kSecondsADay = 24 * 60 * 60;
constexpr double kEarlySeconds = 30 * 60;

Diary::Diary(Playthrough& game)
    : game(game)
    , startTimestamp(TimeController::GetTimestampFromRealTime())
{
}

std::string Diary::Place()
{
    const WorldMapDataMain& world = UserData::WorldMapDataMain();
    return fmt::format("{}.{}", world.CurrentMapName, world.CurrentStageName);
}

double Diary::Days() const
{
    return static_cast<double>(TimeController::GetTimestampFromRealTime() - startTimestamp) / kSecondsADay;
}

double Diary::SecondsSinceBill() const
{
    return game.PlayedSeconds() - lastBillSeconds;
}

void Diary::NoteEvent(std::string_view what)
{
    const double now = game.PlayedSeconds();
    Log::Info("[Bot] {:.1f} min: {}", now / 60, what);
    // A lull counts in full if it began in the first half hour: from minute 28 to minute 40 makes
    // 12 minutes. One that no event has ended yet is not counted.
    if (lastEventSeconds < kEarlySeconds)
        longestEarlyLull = std::max(longestEarlyLull, now - lastEventSeconds);
    lastEventSeconds = now;
}

void Diary::NotePurchase(std::string_view what, int64_t cash)
{
    NoteEvent(fmt::format("bought {} for {}", what, cash));
    lastPurchaseDay = Days();
    chapter.spentCash += cash;
    ++chapter.purchases;
}

void Diary::Update()
{
    using enum RESOURCE_CONSUMABLES;
    const int64_t bills = MainGame::UserResourceManager().GetUserResourceByCurrentScene().OrderNumber;
    // Any change counts as a bill, even a drop, since the number is that of the current scene.
    if (std::exchange(lastBill, bills) != bills)
        lastBillSeconds = game.PlayedSeconds();

    std::string title = fmt::format("{} {}", Place(), GameData::Tier().TierAchievementDataInWorldMapLimit()->TierName);
    if (title == chapter.title)
        return;
    if (const double minutes = (game.PlayedSeconds() - chapter.startSeconds) / 60; minutes > 1) {
        const auto rate = [minutes](int64_t amount) { return static_cast<double>(amount) / minutes; };
        // Spending is added back and offline income taken out: going from 100 to 250 with 400
        // spent and 50 offline makes 500 earned.
        const int64_t earned = Held(Cash) - chapter.startCash + chapter.spentCash - chapter.offlineCash;
        fmt::print("{:26} took {:3.0f} min, to min {:4.0f}, day {:4.1f}; {:2} bought; a minute: {:.1f} bills, {:.0f} "
                   "cash, {:.0f} offline; quest {}\n",
            chapter.title, minutes, game.PlayedSeconds() / 60, Days(), chapter.purchases,
            rate(std::max<int64_t>(bills - chapter.startBills, 0)), rate(earned), rate(chapter.offlineCash),
            MainGame::ProgressionQuest().GetCurrentQuestName());
        std::fflush(stdout);
    }
    // The fields left out, spentCash, offlineCash and purchases, start again at 0.
    chapter = {std::move(title), game.PlayedSeconds(), bills, Held(Cash)};
}

} // namespace ct
