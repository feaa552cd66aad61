#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "data/parameter_records.h"
#include "data/user_data.h"
#include "platform/services/services.h"
#include "shop/ads/ad_mediation_manager.h"
#include "support/game_test.h"

namespace ct {
namespace {

class AdsTest : public GameTest {
protected:
    void Request()
    {
        AdMediationManager::RequestReward(SHOW_WATCH_ADS_FROM::CAT_SUPPLY, *requester, [this] { ++grants; });
    }
    static int64_t VipPoints()
    {
        return MainGame::UserResourceManager().GetResourceConsumableValue(RESOURCE_CONSUMABLES::VIPPoints);
    }
    platform::AdsStandIn& Ads() { return game.Machine().standIns->ads; }

    // Held by pointer so that a test can destroy it while its video is still playing.
    std::unique_ptr<Object> requester = std::make_unique<Object>();
    int grants = 0;
};

TEST_F(AdsTest, AVideoPaysOnceAndTheBackKeyDoesNotEndIt)
{
    Request();
    // A second request during the first video must not lead to a second reward.
    Request();
    game.Wait(1);
    game.Back();
    EXPECT_TRUE(Sight::IsOpen("AdCard"));
    game.Wait(6);
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(VipPoints(), 1);
    EXPECT_EQ(game.Machine().standIns->attribution.revenues.size(), 1u);
    EXPECT_TRUE(Ads().IsReady());
}

TEST_F(AdsTest, AVideoCutShortPaysNothingAndTheNextOneWorks)
{
    Request();
    game.Tap("AdCard/BtnSkip");
    game.Wait(4);
    // Neither can be negative, so a sum of zero means that both are.
    EXPECT_EQ(grants + VipPoints(), 0);
    EXPECT_FALSE(AdMediationManager::Instance->IsShowingAds);

    Request();
    game.Wait(7);
    EXPECT_EQ(grants, 1);
}

TEST_F(AdsTest, NothingIsGrantedWhenTheVideoFailsOrTheRequesterIsGone)
{
    Ads().failsToDisplay = true;
    Request();
    game.Wait(4);
    EXPECT_FALSE(AdMediationManager::Instance->IsShowingAds);

    Ads().failsToDisplay = false;
    // Checks for a video again after the failed one and gives it a second to become ready.
    AdMediationManager::Instance->CheckCanShowRewardVideo(false);
    game.Wait(1);
    Request();
    requester.reset();
    game.Wait(7);
    EXPECT_EQ(grants, 0);
}

TEST_F(AdsTest, SkipAdsGrantsAtOnceWithoutAVipPoint)
{
    UserData::SingleParams().AlreadyBoughtSkipAdsPackage = true;
    Request();
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(VipPoints(), 0);
    EXPECT_TRUE(Ads().shownPlacements.empty());
}

TEST(AdsStart, IsTriedAgainAfterThreeMinutes)
{
    // The failure is set up before the game starts, so that it meets the very first attempt.
    Playthrough game({.prepare = [](platform::Platform& machine) { machine.standIns->ads.failsToStart = true; }});
    game.Wait(170);
    EXPECT_FALSE(AdMediationManager::Instance->CheckCanShowRewardVideo(false));
    game.Machine().standIns->ads.failsToStart = false;
    // 170 + 20 seconds pass the three-minute mark, after which the service has started.
    game.Wait(20);
    EXPECT_TRUE(AdMediationManager::Instance->CheckCanShowRewardVideo(false));
}

} // namespace
} // namespace ct
