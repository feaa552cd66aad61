/*
 * Works out where the player stands on a ladder of levels reached with VIP points. Each config row
 * holds the cost of its own level, so thresholds are running sums; levels count from 1, rows from
 * 0. What is earned follows from the points, what is claimed from the saved list, and GetStatus
 * joins the two.
 */
#include "config/shop_tables.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "data/shop_records.h"
#include "data/user_data.h"
#include "engine/base/run_static.h"
#include "shop/store/shop_cumulative_controller.h"

#include <algorithm>

namespace ct {

namespace {

struct CachedLevel : Object {
    std::optional<int32_t> Value;
};
RunStatic<CachedLevel> cacheMaxLevelCanBeEarned;

auto Levels()
{
    return ShopCumulativeConfig::Instance->dataArray();
}

int32_t LevelCount()
{
    return static_cast<int32_t>(Levels().size());
}

int64_t Points()
{
    return MainGame::UserResourceManager().GetResourceConsumableValue(RESOURCE_CONSUMABLES::VIPPoints);
}

// With costs of 10, 20 and 30, two levels need 30 points. A negative count gives 0, which
// GetCurrentPoints relies on when the table is empty; a count above LevelCount is not allowed.
int64_t PointsOfFirst(int32_t levels)
{
    int64_t sum = 0;
    for (const auto* row : Levels().first(std::max(levels, 0)))
        sum += row->PointRequired;
    return sum;
}

bool IsClaimed(int32_t level)
{
    return std::ranges::count(UserData::ShopData().CumulativeClaimedIDList, level, &Masked<int32_t>::Get) > 0;
}

} // namespace

// Returns the first level not yet reached, one past the last earned. With costs of 10, 20 and 30
// and 35 points, levels 1 and 2 are earned and the result is 3.
int32_t ShopCumulativeController::MaxLevelCanBeEarned()
{
    int32_t level = 1;
    while (level <= LevelCount() && Points() >= PointsOfFirst(level))
        ++level;
    return level;
}

int32_t ShopCumulativeController::GetMaxLevelCanBeEarned()
{
    // Worked out on first use, and again after a wallet change has emptied it through ClearCached.
    if (!cacheMaxLevelCanBeEarned->Value) {
        cacheMaxLevelCanBeEarned->Value = MaxLevelCanBeEarned();
        MainGame::UserResourceManager().AddCallbackWhenDirty(&*cacheMaxLevelCanBeEarned, ClearCached);
    }
    return *cacheMaxLevelCanBeEarned->Value;
}

void ShopCumulativeController::ClearCached()
{
    cacheMaxLevelCanBeEarned->Value.reset();
}

ShopCumulativeController::Level_Status ShopCumulativeController::GetStatus(int32_t level)
{
    if (IsClaimed(level))
        return Level_Status::Collected;
    // Strictly below, because the cached level is itself not reached yet.
    return level < GetMaxLevelCanBeEarned() ? Level_Status::Done_But_Not_Collected : Level_Status::Not_Done;
}

int32_t ShopCumulativeController::GetCurrentLevelDone()
{
    // Stops at the first gap: with levels 1, 2 and 4 claimed the result is 2.
    int32_t done = 0;
    while (done < LevelCount() && IsClaimed(done + 1))
        ++done;
    return done;
}

int32_t ShopCumulativeController::GetCurrentDoingLevel()
{
    return std::min(GetCurrentLevelDone() + 1, LevelCount());
}

// Counts from the start of the level in progress. With costs of 10 and 20, level 1 claimed and 25
// points, this is 15. It can exceed the required points while earned levels wait to be claimed.
int32_t ShopCumulativeController::GetCurrentPoints()
{
    return Saturate<int32_t>(Points() - PointsOfFirst(GetCurrentDoingLevel() - 1));
}

int32_t ShopCumulativeController::GetCurrentRequiredPoints()
{
    return Levels().empty() ? 0 : Levels()[GetCurrentDoingLevel() - 1]->PointRequired;
}

int32_t ShopCumulativeController::GetMaxPoints()
{
    return Saturate<int32_t>(PointsOfFirst(LevelCount()));
}

bool ShopCumulativeController::IsMaxLevel()
{
    // True for an empty table as well, since both sides are 0.
    return GetCurrentLevelDone() == LevelCount();
}

} // namespace ct
