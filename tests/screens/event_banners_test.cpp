#include "core/clock/time_controller.h"
#include "events/leaderboard/event_ldb_beginner_manager.h"
#include "playtest/sight.h"
#include "screens/hud/event_banner_position_controller.h"
#include "screens/hud/hud_view.h"
#include "support/game_test.h"

namespace ct {
namespace {

using enum EnumCondition;

/// The open restaurant announces the beginners' leaderboard; its lesson is behind the player.
class EventBanners : public GameTest {
protected:
    void SetUp() override { Stage("open"); }

    static EventBannerPositionController& Row() { return *HudView::Current()->EventBannerPositionController; }
    static Ref<Node> Banner() { return Sight::Find("GameplayMainUI/EventLDBBeginnerBanner"); }
    static EventLDBRun& Run() { return EventLDBBeginnerManager::LiveEvent()->GetEventUserData(); }

    /// Moves the event on by so many seconds and lets the display look again.
    void Later(int64_t seconds)
    {
        Run().EventStartTimestamp -= seconds;
        Run().EventEndTimestamp -= seconds;
        Row().RefreshEventBanner();
        game.Step();
    }
};

TEST_F(EventBanners, TheTutorialLooksOnceAtAnActiveEvent)
{
    ASSERT_TRUE(Banner());
    Run().WasTutorialFocused = false;
    EXPECT_FALSE(Row().IsNeedTutorialTrigger()) << "only once it is on";
    Later(Run().EventComingSoonTotalSecs);
    EXPECT_EQ(Row().GetTutorialTriggerConditon(), EventLDBBeginner);
    EXPECT_TRUE(Row().IsNeedTutorialTrigger());

    EXPECT_FALSE(Row().GetFocusEventBanner(Unknown));
    EXPECT_FALSE(Row().GetFocusEventBanner(EventLDBFake)) << "that event has no banner";
    EXPECT_TRUE(Banner()->IsActiveSelf()) << "neither hides the banner that there is";
    const Ref<Button> focused = Row().GetFocusEventBanner(EventLDBBeginner);
    ASSERT_TRUE(focused);
    EXPECT_EQ(Sight::Find("EventLDBBeginnerBanner/BtnEvent").Get(), focused->GetNode().Get());

    Row().SaveFocusEventBanner(EventLDBBeginner);
    EXPECT_TRUE(Run().WasTutorialFocused);
    EXPECT_EQ(Row().GetTutorialTriggerConditon(), Unknown);
    EXPECT_FALSE(Row().IsNeedTutorialTrigger());
}

TEST_F(EventBanners, ABannerGoesWithItsEventAndTheNextComes)
{
    Later(Run().EventComingSoonTotalSecs);
    EXPECT_TRUE(Sight::Find("EventLDBBeginnerBanner/ObjShowDetail")->IsActiveSelf());
    const std::string ended = Run().EventID;
    Later(PhasesOf(Run()).ActiveSeconds());
    EXPECT_TRUE(Sight::Find("EventLDBBeginnerBanner/TimeCounterRewarding")->IsActiveSelf());
    EXPECT_TRUE(Sight::Find("EventLDBBeginnerBanner/ObjShowOnlyTitle")->IsActiveSelf());

    Later(Run().EventRewardingTotalSecs);
    EXPECT_FALSE(Banner());
    EXPECT_TRUE(Sight::Find("GameplayMainUI/EventLDBFakeBanner/TimeCounterComingSoon"));
    EXPECT_TRUE(SavedBeginnerEvents::Runs().Find(ended)->IsAlreadySendRewards == false) << "no score, no mail";
}

TEST_F(EventBanners, TheAnnouncementCountsItsLastSecondAndThenTheEventIsOn)
{
    const int64_t length = Run().EventEndTimestamp - Run().EventStartTimestamp;
    Run().EventStartTimestamp = TimeController::GetTimestampFromRealTime() - (Run().EventComingSoonTotalSecs - 1);
    Run().EventEndTimestamp = Run().EventStartTimestamp + length;
    Later(0);
    game.Wait(1.2);
    EXPECT_TRUE(Sight::Find("EventLDBBeginnerBanner/TimeCounterComingSoon")) << "the clock counts one more second";
    game.Wait(1.3);
    EXPECT_EQ(Run().LastStatus, "EVENT_ACTIVATING") << "the countdown moved it on";
    EXPECT_TRUE(Sight::Find("EventLDBBeginnerBanner/TimeCounterActivating"));
    EXPECT_FALSE(Sight::Find("EventLDBBeginnerBanner/TimeCounterComingSoon"));
}

} // namespace
} // namespace ct
