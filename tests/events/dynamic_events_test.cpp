/*
 * Checks how a JSON list of events turns into an ordered set of valid ones, which payloads the
 * cache accepts, and at what second an event changes phase. Listed writes one event as JSON, and
 * Valid stores a list of them through the cache and joins the ids the controller returns. Cache
 * and controller hang on one shared instance, so what a call stores is still there for the lookups
 * that follow it.
 */
#include "events/dynamic_events_controller.h"
#include "platform/platform.h"
#include "support/rules_test.h"

namespace ct {
namespace {

using enum EVENT_STATUS;

/// One listed event. The game's own version is 1.24.2.
std::string Listed(
    int orderID, std::string_view id, std::string_view from = "1.0.0", std::string_view to = "9.0.0", int activated = 1)
{
    // Doubled braces come out of fmt as single ones. The dates and phase lengths are fixed, so
    // callers vary only what decides validity and order.
    return fmt::format(R"({{"orderID": {}, "event_id": "{}", "event_type": "LDB", "testing": "no",
        "date_begin": {{"_seconds": 1000}}, "date_end": {{"_seconds": 5000}}, "eventComingSoonTotalSecs": 600,
        "eventRewardingTotalSecs": 1200, "affect_from_version": "{}", "affect_to_version": "{}", "activated": {}}})",
        orderID, id, from, to, activated);
}

struct DynamicEventsTest : RulesTest {
    /// The ids of the valid events, in their order, and the type of the first.
    static std::string Valid(const std::vector<std::string>& listed)
    {
        // The stored payload is blanked first, so that a list kept from an earlier call does not
        // stand in the way of this one.
        platform::Current().preferences->Plain().SetString("dynamic_events_info", "");
        DynamicEventsController& controller = *DynamicEventsController::Instance;
        EXPECT_TRUE(controller.CacheInfo.CheckAndCache(fmt::format(R"({{"events": [{}]}})", fmt::join(listed, ","))));
        std::string ids;
        // Ids are joined in iteration order, so one string comparison checks both which events
        // passed and how they are sorted.
        for (const auto& [id, event] : controller.Pri_GetValidEvents(true))
            ids += (ids.empty() ? "" : " ") + id;
        return ids;
    }
};

TEST_F(DynamicEventsTest, OnlyEventsForThisVersionAreListedInTheirOrder)
{
    struct Case {
        std::vector<std::string> listed;
        std::string expected;
    };
    // An upper version of 1.24.1 drops an event and 1.24.2 keeps it, so that end is inclusive. A
    // version of two parts, 1.2, drops its event, and so does activated 0. When two events share
    // an orderID, the one listed earlier stays.
    const std::vector<Case> cases = {
        {{Listed(2, "b"), Listed(1, "a"), Listed(3, "c")}, "a b c"},
        {{Listed(1, "old", "1.0.0", "1.24.1"), Listed(2, "next", "2.0.0", "3.0.0"),
             Listed(3, "now", "1.0.0", "1.24.2")},
            "next now"},
        {{Listed(1, "short", "1.2"), Listed(2, "off", "1.0.0", "9.0.0", 0), Listed(3, "on")}, "on"},
        // The list is read from its end, so the later of two alike is the one that stays.
        {{Listed(1, "twin"), Listed(2, "twin"), Listed(3, "other")}, "twin other"},
        {{Listed(1, "first"), Listed(1, "second")}, "first"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(Valid(test.listed), test.expected) << test.listed.front();

    Valid({Listed(1, "twin"), Listed(2, "twin")});
    EXPECT_EQ(DynamicEventsController::Instance->GetEventData("twin")->EventType, "LDB");
    // Phases.Start is the _seconds value of date_begin, 1000.
    EXPECT_EQ(DynamicEventsController::Instance->Pri_GetValidEvents(false).Find("twin")->Phases.Start, 1000);
    EXPECT_FALSE(DynamicEventsController::Instance->GetEventData("nowhere"));
}

TEST_F(DynamicEventsTest, OnlyTheFirstPayloadIsKept)
{
    Valid({Listed(1, "a")});
    DynamicEventsCacheInfo& cache = DynamicEventsController::Instance->CacheInfo;
    const std::string kept = cache.DynamicEventsInfo();
    EXPECT_FALSE(cache.CheckAndCache(""));
    EXPECT_FALSE(cache.CheckAndCache(R"({"events": []})"));
    // Handing in the kept payload again succeeds, so true does not mean that something new was
    // stored.
    EXPECT_TRUE(cache.CheckAndCache(kept));
    EXPECT_EQ(cache.DynamicEventsInfo(), kept);
}

TEST_F(DynamicEventsTest, APhaseEndsOnItsLastSecond)
{
    // The four numbers are start, end, coming-soon length and rewarding length. Activity begins at
    // 1000 + 600 = 1600 and rewarding at 5000 - 1200 = 3800. Each boundary second already belongs
    // to the later phase.
    const DynamicEventsData event{"e", "LDB", 1, 1, {1000, 5000, 600, 1200}};
    const std::vector<std::pair<int64_t, EVENT_STATUS>> ladder = {{999, EVENT_NOT_START}, {1000, EVENT_COMING_SOON},
        {1600, EVENT_ACTIVATING}, {3799, EVENT_ACTIVATING}, {3800, EVENT_REWARDING}, {5000, EVENT_EXPIRED}};
    for (const auto& [time, status] : ladder)
        EXPECT_EQ(event.GetEventStatus(time), status) << time;
}

} // namespace
} // namespace ct
