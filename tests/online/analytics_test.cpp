/*
 * Checks the analytics events exactly as they are handed to the platform. Each test calls a
 * tracking function and turns the newest recorded event into one line, so that a changed name,
 * order or type of a parameter shows as a changed text. The clock and the saved game supply the
 * values that the functions work out themselves.
 */
#include "data/parameter_records.h"
#include "data/world_map_records.h"
#include "online/analytics/analytics_log_tracking.h"
#include "platform/services/services.h"
#include "support/hub_test.h"

namespace ct {
namespace {

using namespace AnalyticsLogTracking;

class Analytics : public HubTest {
protected:
    /// Texts are quoted, so that the wire type shows.
    std::string Last()
    {
        // Needs at least one recorded event.
        const platform::AnalyticsEvent& event = game.Machine().standIns->analytics.recent.back();
        std::string line = event.name;
        for (const auto& [name, value] : event.parameters) {
            const auto* text = std::get_if<std::string>(&value);
            // A value that is not a text must be a 64-bit integer; std::get throws for anything
            // else.
            line += text ? fmt::format(" {}='{}'", name, *text) : fmt::format(" {}={}", name, std::get<int64_t>(value));
        }
        return line;
    }
};

TEST_F(Analytics, EventsKeepTheirNamesOrderAndTypes)
{
    UserData::UserID() = "u";
    TrackingQuestDaily("Bills", "NEW");
    EXPECT_EQ(Last(), "bq_quest_daily userID='u' questName='Bills' tierRestaurant='IRON_1' questStatus='NEW' day=1");
    TrackingChainQuest(VISITOR_TYPE::WatchAds, "q", 2, false);
    // Truth values go out as the texts 'True' and 'False', not as numbers.
    EXPECT_EQ(Last(), "bq_chain_quest userID='u' questType='WatchAds' questID='q' step=2 isDone='False'");
    TrackingEventBeginnerPurchaseFail("e", Now() - 7, "no");
    EXPECT_EQ(Last(), "bq_event_welcome_purchase_fail eventID='e' totalSecondsFromStartEvent=7 message='no'");
    TrackingEventLDBBeginner.Earn("e", "n", Now(), 3, true);
    // The names are compared letter by letter, so even a small change to their spelling fails
    // here.
    EXPECT_EQ(Last(),
        "bq_event_ldbbeginnere_earn eventID='e' eventName='n' totalSecondsFromStartEvent=0 mileStoneLevel=3 "
        "isFree='True'");
    // The score does not fit into 32 bits, so a narrower type on the way would change it.
    TrackingEventLDBFake.Rank("e", "n", 5'000'000'000, 1);
    EXPECT_EQ(Last(), "bq_event_ldbfake_rank eventID='e' eventName='n' score=5000000000 rank=1");
}

TEST_F(Analytics, DaysPlayedCountFromTheFirstDayAndTheMapIsNamedByItsNumber)
{
    constexpr int64_t kDay = 86'400;
    const int64_t now = Now();
    // Whole days since the first one count, but at least 1: two days give 2, 30 days and a minute
    // give 30, and a first day that lies in the future gives 1.
    for (const auto [firstPlayed, days] :
        {std::pair{now, 1}, {now - kDay, 1}, {now - 2 * kDay, 2}, {now - 30 * kDay - 60, 30}, {now + 3 * kDay, 1}}) {
        UserData::SingleParams().FirstTimePlayGameTimestamp = firstPlayed;
        TrackingQuestDaily("Bills", "NEW");
        EXPECT_THAT(Last(), testing::EndsWith(fmt::format(" day={}", days))) << now - firstPlayed;
    }

    // The 90 seconds come back below as the total time of play.
    UserData::SingleParams().FirstTimePlayGameTimestamp = now - 90;
    UserData::WorldMapDataMain().CurrentMapName = "Venice";
    UserData::WorldMapDataMain().CurrentStageName = "Stage2";
    TrackingWorldMapChangeMap();
    EXPECT_THAT(Last(), testing::HasSubstr(" mapID=22 newMapName='Venice.Stage2' totalSecondsPlayingGame=90 "));
}

TEST(AnalyticsConsent, NothingIsRecordedAfterARefusal)
{
    Playthrough game({.prepare = [](platform::Platform& machine) {
        machine.standIns->consent.isRequired = true;
        machine.standIns->consent.playerAgrees = false;
    }});
    game.WaitForRestaurant();
    TrackingBoostCampaignEngage();
    // The list is empty as a whole, so the events of the start were held back too.
    EXPECT_TRUE(game.Machine().standIns->analytics.recent.empty());
}

} // namespace
} // namespace ct
