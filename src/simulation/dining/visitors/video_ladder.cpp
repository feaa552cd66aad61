/*
 * Keeps the state of the video offer in two places: the rung in the current map's resources, and
 * the videos watched on it in a run-wide counter. Counting a video does not move the rung; the
 * caller does that with Climb.
 */
#include "simulation/dining/visitors/video_ladder.h"

#include "config/visitor_tables.h"
#include "core/game_data.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_customer.h"
#include "data/restaurant_records.h"
#include "engine/base/run_static.h"
#include "platform/log.h"

namespace ct::VideoLadder {

static RunStatic<int32_t> watchedCount;

// Returns a reference, so assigning to it changes the stored level.
static Masked<int32_t>& Level()
{
    return MainGame::UserResourceManager().GetUserResourceByCurrentScene().VisitorAdsLevel;
}

int32_t Rung()
{
    return Level();
}

int32_t VideosSeen()
{
    return *watchedCount;
}

int32_t VideosNeeded()
{
    const VisitorWatchAdsConfigLibData* row = GameData::Customer().VisitorWatchAdsWithLevel(Level());
    if (!row)
        Log::Error("[VisitorWatchAds]: There is no level {}", int32_t{Level()});
    return row ? row->QuantityAds : 1;
}

bool CountVideo()
{
    // Counts first and compares after: on a rung of 3 videos, the third call answers true.
    return ++*watchedCount >= VideosNeeded();
}

void Climb()
{
    *watchedCount = 0;
    // Rungs start at 1. With 5 rows, 4 goes to 5 and 5 goes back to 1.
    Level() = Level() < GameData::Customer().VisitorWatchAdsDataCount() ? Level() + 1 : 1;
}

void Reset()
{
    *watchedCount = 0;
    Level() = 1;
}

} // namespace ct::VideoLadder
