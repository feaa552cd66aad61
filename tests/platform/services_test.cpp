#include "platform/platform.h"
#include "platform/services/services.h"
#include "scratch_folder.h"

#include <gmock/gmock.h>

namespace ct::platform {
namespace {

using testing::ElementsAre;

// The count is a by-value copy that runs down, so zero or a negative number polls nothing.
void Frames(Platform& platform, int count = 3)
{
    while (count-- > 0)
        platform.Poll();
}

TEST(StandIns, AnswerInALaterFrameExceptPayment)
{
    const auto platform = Platform::Simulate();
    const Services services = platform->standIns->AsServices();
    std::vector<std::string> answers;
    // The returned lambda takes whatever arguments it is given, so one recorder fits callbacks of
    // different signatures. It copies `what`, which would otherwise be gone by the time the answer
    // comes.
    const auto note = [&](std::string what) { return [&answers, what](auto&&...) { answers.push_back(what); }; };
    services.consent.Update(false, note("consent"));
    services.signIn.Begin({}, note("sign-in"));
    services.storeReview.Request(note("review"));
    EXPECT_TRUE(services.payment.Buy("coins").isPaid);
    EXPECT_THAT(answers, testing::IsEmpty());
    Frames(*platform);
    EXPECT_THAT(answers, ElementsAre("consent", "sign-in", "review"));
    EXPECT_EQ(services.consent.Status(), ConsentStatus::NotRequired);
}

TEST(StandIns, AnAdRewardsOnceAndOnlyWhenWatchedToItsEnd)
{
    using enum AdEvent;
    const auto platform = Platform::Simulate();
    AdsStandIn& ads = platform->standIns->ads;
    std::vector<AdEvent> events;
    AdsStandIn::Finish finish;
    ads.onEvent = [&](AdEvent event) { events.push_back(event); };
    // Keeps the finish callback, so that the test decides when the ad ends and whether it was
    // watched.
    ads.presenter = [&](const std::string&, AdsStandIn::Finish given) { finish = given; };

    // Neither call reports at once. Started and DisplayFailed, the latter because no ad is loaded
    // yet, come out during the first Frames in the loop.
    ads.Start("");
    ads.Show("TOO_EARLY");
    EXPECT_TRUE(events.empty());
    for (const bool watched : {true, false}) {
        ads.Load("unit");
        Frames(*platform);
        ads.Show("SHOP");
        EXPECT_FALSE(ads.IsReady());
        Frames(*platform);
        finish(watched);
        // A second finish for the same ad must add nothing: the watched round gives Rewarded and
        // Closed, the unwatched one just Closed.
        finish(true);
    }
    ads.hasFill = false;
    ads.Load("unit");
    Frames(*platform);
    EXPECT_THAT(events,
        ElementsAre(
            Started, DisplayFailed, Loaded, Displayed, Rewarded, Closed, Loaded, Displayed, Closed, LoadFailed));
}

TEST(StandIns, RemoteValuesNeedAGoodReplyAndActivation)
{
    using enum FetchStatus;
    const std::pair<std::optional<HttpReply>, FetchStatus> cases[]
        = {{HttpReply{200, R"({"N":7,"O":{"a":[1]},"S":"x"})"}, Success}, {HttpReply{200, "<html>"}, Failure},
            {HttpReply{500, "{}"}, Failure}, {std::nullopt, Unfinished}};
    for (const auto& [reply, status] : cases) {
        const bool expected = status == Success;
        const auto platform = Platform::Simulate({.network = [&](const HttpRequest&) { return reply; }});
        platform->settings.Set("remote_values.url", "https://values");
        RemoteValues& values = platform->services->remoteValues;
        std::vector<FetchStatus> answers;
        values.Fetch([&](FetchStatus answer) { answers.push_back(answer); });
        Frames(*platform);
        // With no reply, the fetch still has to end. Moving the clock between the two rounds of
        // polls gives it that chance, and ElementsAre also rejects a second answer.
        platform->simulatedClock->Advance(31);
        Frames(*platform);
        EXPECT_THAT(answers, ElementsAre(status));
        EXPECT_TRUE(values.Keys().empty());

        values.Activate([] { });
        Frames(*platform);
        EXPECT_EQ(values.GetInteger("N"), expected ? 7 : 0);
        // The object O reads back as its JSON text, so the two strings join to {"a":[1]}x.
        EXPECT_EQ(values.GetString("O") + values.GetString("S"), expected ? R"({"a":[1]}x)" : "");
    }
}

TEST(StandIns, AnalyticsIsBoundedAndStopsWithoutConsent)
{
    const ScratchFolder folder;
    const auto platform = Platform::Simulate({.dataDir = folder.path});
    Analytics& analytics = platform->services->analytics;
    analytics.LogEvent({"first", {{"z", int64_t{1}}, {"a", "two"}}});
    analytics.SetConsent(false);
    analytics.LogEvent({"denied"});
    EXPECT_EQ(folder.Read("analytics.jsonl"), "{\"event\":\"first\",\"parameters\":{\"z\":1,\"a\":\"two\"}}\n");

    analytics.SetConsent(true);
    for (int i = 0; i < 200; ++i)
        analytics.LogEvent({std::string(10'000, 'x')});
    // The margin of 11,000 leaves room for one more line of 10,000 characters with its JSON around
    // it.
    EXPECT_LT(folder.Read("analytics.jsonl").size(), AnalyticsStandIn::kFileBytes + 11'000);
}

TEST(StandIns, RemindersAndTheDeviceIdOutliveTheRun)
{
    const ScratchFolder folder;
    auto platform = Platform::Simulate({.dataDir = folder.path});
    const std::string device = platform->DeviceId();
    const int id
        = platform->services->notifications.Send({.title = "Full", .fireAt = SimulatedClock::kDefaultStart + 60});
    platform.reset();

    // The first platform is gone, so the reminder and the device id can only come from the folder.
    // A different seed shows that the id is not simply generated the same way again.
    platform = Platform::Simulate({.dataDir = folder.path, .seed = 2});
    Notifications& notifications = platform->services->notifications;
    EXPECT_EQ(platform->DeviceId(), device);
    EXPECT_EQ(notifications.Status(id), NotificationStatus::Scheduled);
    platform->simulatedClock->Reboot(60);
    EXPECT_EQ(notifications.Status(id), NotificationStatus::Delivered);
    notifications.CancelAll();
    EXPECT_EQ(notifications.Status(id), NotificationStatus::Unknown);
}

} // namespace
} // namespace ct::platform
