#include "engine/base/strings.h"
#include "events/leaderboard/event_ldb_beginner_manager.h"
#include "events/leaderboard/event_ldb_fake_manager.h"
#include "playtest/playthrough.h"
#include "playtest/stages.h"

namespace ct {
namespace {

/// `stage event-score Beginner 500`, or Seasonal: the live event of that family has earned that much more.
void AddEventScore(Playthrough& game, std::string_view familyAndScore)
{
    const std::vector<std::string_view> words = Words(familyAndScore);
    const Ref<EventLDBInstance> event = words.at(0) == "Beginner"
        ? Ref<EventLDBInstance>(EventLDBBeginnerManager::LiveEvent().Get())
        : Ref<EventLDBInstance>(EventLDBFakeManager::LiveEvent().Get());
    const std::optional<int64_t> score = ParseNumber<int64_t>(words.at(1));
    if (!event || !score)
        throw PlaytestFailure("no such event is live, or that is no score");
    event->AddScoreToMain(*score);
    game.Step();
}

} // namespace

STAGE("event-score", AddEventScore)

} // namespace ct
