#include "data/profile_records.h"
#include "data/user_data.h"
#include "online/profile/user_profile_controller.h"
#include "online/remote/ab_testing_controller.h"
#include "online/server/server_reply.h"
#include "online/server/services/service_clan.h"
#include "online/server/services/service_ldb.h"
#include "platform/services/services.h"
#include "support/game_test.h"

namespace ct {
namespace {

using enum SERVER_RESPONSE_CODE;
using platform::HttpReply;
using testing::HasSubstr;
using testing::Not;

class ServerClient : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        platform::Settings& settings = game.Machine().settings;
        settings.Set("server.live_url", "http://game.test");
        settings.Set("server.user_profile.path", "profile");
        settings.Set("server.clan.live_url", "http://clans.test");
        settings.Set("server.clan.path", "v1/");
        game.Machine().http = platform::MakeFakeHttp([this](const platform::HttpRequest& request) {
            if (!replies.empty())
                sent.push_back(request);
            return replies.empty() ? std::nullopt : std::optional(replies[std::min(sent.size(), replies.size()) - 1]);
        });
    }

    static void SignIn(int64_t expiry)
    {
        UserData::GoogleID() = UserData::UserProfile().GoogleUserProfile.UserID = "ada";
        UserData::UserProfile().AccessToken = "old-token";
        UserData::UserProfile().ExpireTimestamp = expiry;
    }

    std::vector<HttpReply> replies; ///< With none, the server never answers.
    std::vector<platform::HttpRequest> sent;
};

TEST_F(ServerClient, EveryOutcomeEndsInOneCallbackWithItsCode)
{
    const std::pair<std::vector<HttpReply>, SERVER_RESPONSE_CODE> cases[] = {
        {{{200, R"( {"code":11000,"data":null,"info":{"a":[{"entity":"x","score":3}]}} )"}}, SUCCESS},
        {{{200, R"({"code":777})"}}, SERVER_RESPONSE_CODE{777}},
        {{{200, R"({"data":{}})"}}, SERVER_RESPONSE_CODE{0}},
        {{{200, "<html>"}}, ERROR},
        {{{200, R"({"code":11000,})"}}, ERROR},
        {{{500, "oops"}}, HTTP_ERROR},
        {{{401, R"({"code":11000})"}}, HTTP_PAGE_NOT_FOUND},
        {{}, HTTP_PAGE_NOT_FOUND},
    };
    for (const auto& [answers, expected] : cases) {
        replies = answers;
        std::vector<SERVER_RESPONSE_CODE> codes;
        ServiceLDB::RequestGetLDBByEventID("e", [&](SERVER_RESPONSE_CODE code, const LDBData& data) {
            codes.push_back(code);
            EXPECT_EQ(data.IsNullOrEmpty(), code != SUCCESS);
        });
        EXPECT_TRUE(codes.empty());
        game.Wait(31);
        EXPECT_THAT(codes, testing::ElementsAre(expected));
    }
}

TEST_F(ServerClient, AnExpiredTokenIsRenewedFirstAndNoneGoesOutAfterSigningOut)
{
    SignIn(1);
    replies = {{200, R"({"code":11000,"data":{"accessToken":"new-token","expireTimestamp":4000000000}})"}};
    ServiceUserProfile::RequestSyncUserProfile("id", "Ada", "Default01", "Default02", {});
    game.Wait(1);
    UserProfileController::LogOutAndResetData();
    ServiceUserProfile::RequestDeleteAccount({});
    game.Wait(1);

    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].url, "http://game.test/profile/refresh-token");
    EXPECT_EQ(sent[0].headers.Get("Authorization"), "Bearer old-token");
    EXPECT_EQ(sent[1].headers.Get("Authorization"), "Bearer new-token");
    EXPECT_THAT(sent[1].body, testing::StartsWith("{\n  \"clientUserID\": \"id\",\n  \"userName\": \"Ada\","));
    EXPECT_EQ(sent[2].headers.Get("Authorization"), "Bearer ");
}

TEST_F(ServerClient, AnEmptyClanCountsAsNone)
{
    SignIn(0);
    replies = {{200, R"({"code":11000,"data":{"clanInfo":{},"clanInfoRequestJoin":[{"clanName":"Crusts"}]}})"}};
    std::string appliedTo;
    ServiceClan::RequestToJoinClan(
        "me", "c1", 5, [&](auto, ServiceClan::Clan clan, const std::vector<ClanInfo>& clans) {
            appliedTo = clan ? "a member" : clans.at(0).clanName;
        });
    game.Wait(1);
    EXPECT_EQ(appliedTo, "Crusts");
    EXPECT_EQ(sent.at(0).url, "http://clans.test/v1/request-to-join-clan");
    EXPECT_EQ(sent.at(0).headers.Get("Authorization"), "");
}

TEST_F(ServerClient, NoTokenReachesTheLog)
{
    SignIn(0);
    for (const char* text :
        {R"({"googleAccessToken": "secret", "env": "kept"})", R"({"accessToken":"a\"secret","x":"kept"})",
            R"({"userDataFullJSON":"{\"Name\":\"\\\\\",\"AccessToken\":\"secret\"}","x":"kept"})",
            R"("{\"accessToken\":\"secret\",\"x\":\"kept\"}")", R"(kept {"accessToken":"secret)",
            "<p>kept: Bearer old-token</p>"}) {
        EXPECT_THAT(MaskCredentials(text),
            testing::AllOf(Not(HasSubstr("secret")), Not(HasSubstr("old-token")), HasSubstr("kept")));
    }
}

TEST(RemoteValues, AOneTimeKeyKeepsItsFirstValueWhileOthersFollowTheServer)
{
    std::string served = "first";
    Playthrough game({.prepare = [&](platform::Platform& machine) {
        machine.standIns->remoteValues.served
            = {{"OfferOptimization", served}, {"WorldMapButton", served}, {"ab_testing", "-3"}};
    }});
    game.WaitForRestaurant();
    served = "second";
    game.Relaunch();
    game.WaitForRestaurant();
    EXPECT_EQ(ABTestingController::GetOfferOptimizationValue(), "first");
    EXPECT_EQ(ABTestingController::GetWorldMapButtonRawValue(), "second");
    EXPECT_EQ(ABTestingController::GetWorldMapButtonParsingValue(), ABTestingWorldMapState::HideFromStart);
    EXPECT_EQ(ABTestingController::GetABTestingValue(), 0);
}

} // namespace
} // namespace ct
