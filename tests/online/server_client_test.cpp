/*
 * Checks the way of a request from its making to its callback, and the controllers that build on
 * it. The fixture puts a fake in place of the network, which answers from a list of replies and
 * keeps the requests it answered. A test fills the list, calls a service, lets frames pass and
 * then compares callbacks and sent requests. The later tests start games of their own, because
 * what they check depends on the state of the device at the start.
 */
#include "data/profile_records.h"
#include "data/user_data.h"
#include "engine/json/convert.h"
#include "online/profile/google_sign_in_controller.h"
#include "online/profile/user_profile_controller.h"
#include "online/remote/ab_testing_controller.h"
#include "online/remote/country_segments_controller.h"
#include "online/server/general_upload_data.h"
#include "online/server/request.h"
#include "online/server/server_controller.h"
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
            // A request without an answer is not recorded, so sent holds answered requests only.
            if (!replies.empty())
                sent.push_back(request);
            // The n-th request gets the n-th reply, and the last reply serves all further ones:
            // with two replies, the third request takes index min(3, 2) - 1 = 1.
            return replies.empty() ? std::nullopt : std::optional(replies[std::min(sent.size(), replies.size()) - 1]);
        });
    }

    // An expiry of 1 lies long past and makes the next request renew the token first. With 0 the
    // token is sent as it is.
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
    // An unknown code is passed on, a missing one becomes 0, and a body that is not strict JSON
    // gives ERROR, the trailing comma included. The HTTP status goes before the body, so a 401
    // fails despite its code 11000.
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
        // The callback does not run inside the call, whatever the outcome.
        EXPECT_TRUE(codes.empty());
        // Longer than the half minute after which the last case, which has no reply, is given up.
        game.Wait(31);
        EXPECT_THAT(codes, testing::ElementsAre(expected));
    }
}

TEST_F(ServerClient, ARequestSendsItsBodyAsItsMethodAndContentTypeSay)
{
    struct Case {
        MethodType method;
        std::string json, contentType;
        std::vector<std::pair<std::string, std::string>> fields;
        std::string sentMethod, sentBody, sentType;
    };
    const std::string form = "application/x-www-form-urlencoded";
    // A Post sends its JSON only if there is both a text and a content type; otherwise it goes out
    // as a form, with its fields escaped. A Get drops the body, and a Put turns its fields into a
    // JSON object.
    const Case cases[] = {
        {MethodType::Post, "{}", "application/json", {}, "POST", "{}", "application/json"},
        {MethodType::Post, "", "application/json", {}, "POST", "", form},
        {MethodType::Post, "{}", "", {}, "POST", "", form},
        {MethodType::Post, "", "", {{"a b", "c&d"}, {"e", "f"}}, "POST", "a%20b=c%26d&e=f", form},
        {MethodType::Get, "{}", "application/json", {}, "GET", "", ""},
        {MethodType::Put, "", "", {{"a", "1"}}, "PUT", R"({"a":"1"})", "application/json"},
    };
    replies = {{200, R"({"code":11000})"}};
    for (const Case& c : cases) {
        sent.clear();
        Request request(c.method, "http://game.test/x", "t1");
        request.SetPostJsonBody(c.json, c.contentType);
        for (const auto& [name, value] : c.fields)
            request.AddField(name, value);
        request.AddHeaderField("auth-token", "t2");
        ServerController::RequestServer(std::move(request), [](const ServerReply&) { });
        game.Wait(1);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].method, c.sentMethod);
        EXPECT_EQ(sent[0].body, c.sentBody);
        EXPECT_EQ(sent[0].headers.Get("content-type"), c.sentType);
        // The header set last goes out, not the t1 given to the constructor.
        EXPECT_EQ(sent[0].headers.Get("auth-token"), "t2");
    }
}

TEST_F(ServerClient, ARequestThatCannotBeMadeOrIsNotAnsweredFailsAsNotFound)
{
    std::vector<SERVER_RESPONSE_CODE> outcomes;
    // A stream upload without its stream is not even sent.
    ServerController::RequestServer(Request(MethodType::PutOctetStream, "http://game.test/x"),
        [&](const ServerReply& reply) { outcomes.push_back(reply.Code); });
    // The failure is known at once but is still reported in a later frame, like any other outcome.
    EXPECT_TRUE(outcomes.empty());
    game.Step(2);
    EXPECT_THAT(outcomes, testing::ElementsAre(HTTP_PAGE_NOT_FOUND));

    // Nobody answers this one: it waits out its half minute, but no longer.
    outcomes.clear();
    ServerController::RequestServer(Request(MethodType::Get, "http://game.test/x"),
        [&](const ServerReply& reply) { outcomes.push_back(reply.Code); });
    game.Wait(29);
    EXPECT_TRUE(outcomes.empty());
    // Brings the wait to 30.2 seconds.
    game.Wait(1.2);
    EXPECT_THAT(outcomes, testing::ElementsAre(HTTP_PAGE_NOT_FOUND));
}

TEST_F(ServerClient, RepliesThatArriveTogetherAreHandedOutOneAFrameInTheirOrder)
{
    bool answering = false;
    // Replaces the fake of the fixture, so replies and sent play no part here. The requests stay
    // open until answering is set.
    game.Machine().http = platform::MakeFakeHttp([&](const platform::HttpRequest& request) {
        return answering ? std::optional(HttpReply{200, R"({"code":11000,"message":")" + request.url + "\"}"})
                         : std::nullopt;
    });
    std::vector<std::string> heard;
    for (const char* name : {"a", "b", "c"}) {
        ServerController::RequestServer(Request(MethodType::Get, std::string("http://game.test/") + name),
            [&](const ServerReply& reply) { heard.push_back(reply.Message); });
    }
    // All three requests are waiting by now, so their answers come in the same frame.
    game.Step(3);
    answering = true;
    std::vector<size_t> counts;
    for (int frame = 0; frame < 5; ++frame) {
        game.Step();
        counts.push_back(heard.size());
    }
    // The first frame takes the answers in, and each of the next three hands out one.
    EXPECT_THAT(counts, testing::ElementsAre(0, 1, 2, 3, 3));
    // The message is kept as its JSON text, which is why the quotes are still there.
    EXPECT_THAT(
        heard, testing::ElementsAre("\"http://game.test/a\"", "\"http://game.test/b\"", "\"http://game.test/c\""));
}

TEST_F(ServerClient, AnAddressIsTheFirstMatchingBaseThenTheServicePathThenTheAction)
{
    platform::Settings& settings = game.Machine().settings;
    settings.Set("server.mail.path", "mail");
    // The tests run with the live server type, so this address must not be used for mail.
    settings.Set("server.mail.beta_url", "http://beta-mail.test");
    settings.Set("server.events.path", "");
    EXPECT_EQ(ServerController::GetURL(LINUX_SERVICES_TYPE::USER_PROFILE, "/login"), "http://game.test/profile/login");
    // An override for another server type leaves the base as it is.
    EXPECT_EQ(ServerController::GetURL(LINUX_SERVICES_TYPE::MAIL, "/get"), "http://game.test/mail/get");
    // The clan service has a base of its own, and the slash before the action comes from its path
    // "v1/".
    EXPECT_EQ(ServerController::GetURL(LINUX_SERVICES_TYPE::CLAN, "request-kick-member"),
        "http://clans.test/v1/request-kick-member");
    // An empty path adds no second slash.
    EXPECT_EQ(
        ServerController::GetURL(LINUX_SERVICES_TYPE::EVENTS, "/get-event-list"), "http://game.test/get-event-list");
    settings.Set("server.live_url", "");
    EXPECT_EQ(ServerController::GetURL(LINUX_SERVICES_TYPE::USER_PROFILE, "/login"), "/profile/login");

    // UAT has no server type of its own here and uses the live one.
    EXPECT_EQ(ServerController::ServerTypeOf(BUILD_FLAVOR_TYPE::UAT), SERVER_TYPE::LIVE);
    EXPECT_EQ(ServerController::ServerTypeOf(BUILD_FLAVOR_TYPE::BETA), SERVER_TYPE::BETA);
    EXPECT_EQ(ServerController::ServerTypeOf(BUILD_FLAVOR_TYPE::DEV), SERVER_TYPE::DEV);
}

TEST_F(ServerClient, AnExpiredTokenIsRenewedFirstAndNoneGoesOutAfterSigningOut)
{
    SignIn(1);
    // The one reply serves all three requests. Its expiry lies far ahead, so the new token is not
    // renewed again.
    replies = {{200, R"({"code":11000,"data":{"accessToken":"new-token","expireTimestamp":4000000000}})"}};
    ServiceUserProfile::RequestSyncUserProfile("id", "Ada", "Default01", "Default02", {});
    game.Wait(1);
    // The deletion that follows goes out with an empty token and without a renewal before it,
    // which would make a fourth request.
    UserProfileController::LogOutAndResetData();
    ServiceUserProfile::RequestDeleteAccount({});
    game.Wait(1);

    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].url, "http://game.test/profile/refresh-token");
    EXPECT_EQ(sent[0].headers.Get("Authorization"), "Bearer old-token");
    EXPECT_EQ(sent[1].headers.Get("Authorization"), "Bearer new-token");
    // The fields keep the order in which they were added, indented by two spaces.
    EXPECT_THAT(sent[1].body, testing::StartsWith("{\n  \"clientUserID\": \"id\",\n  \"userName\": \"Ada\","));
    EXPECT_EQ(sent[2].headers.Get("Authorization"), "Bearer ");
}

TEST_F(ServerClient, EachProfileRequestPassesDataOnlyForTheCodesItTakesAsSuccess)
{
    const std::string profile = R"("data":{"accessToken":"t","userDataFullJSON":"{}"})";
    struct Case {
        std::string body;
        bool loginHasData, userDataHasData, deleted;
    };
    // The login takes 13003, 13002 and 11000 as success, the other two requests 11000 and 13004.
    // In the last case the data is an empty text, so the user data stays empty while the deletion
    // still counts.
    const Case cases[] = {
        {R"({"code":13003,)" + profile + "}", true, false, false},
        {R"({"code":13002,)" + profile + "}", true, false, false},
        {R"({"code":11000,)" + profile + "}", true, true, true},
        {R"({"code":13001,)" + profile + "}", false, false, false},
        {R"({"code":13004,)" + profile + "}", false, true, true},
        {R"({"code":13004,"data":""})", false, false, true},
    };
    SignIn(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        replies = {{200, c.body}};
        std::vector<bool> outcomes;
        // The three requests are made in one go. The list of outcomes relies on the replies being
        // handed out in the order of the requests.
        ServiceUserProfile::RequestGoogleLogin("me", "id-token",
            [&](auto, const std::string&, const auto& data) { outcomes.push_back(data.has_value()); });
        ServiceUserProfile::RequestGetUserData([&](auto, const auto& data) { outcomes.push_back(data.has_value()); });
        ServiceUserProfile::RequestDeleteAccount([&](bool deleted) { outcomes.push_back(deleted); });
        game.Wait(1);
        EXPECT_THAT(outcomes, testing::ElementsAre(c.loginHasData, c.userDataHasData, c.deleted));
    }
    // The login carries no token even though one is stored.
    EXPECT_EQ(sent.at(0).headers.Get("Authorization"), "");
    EXPECT_EQ(sent.at(1).headers.Get("Authorization"), "Bearer old-token");
}

TEST_F(ServerClient, AnEmptyClanCountsAsNone)
{
    SignIn(0);
    // The clan is present but has no fields, so the callback gets no clan and the list of
    // applications decides.
    replies = {{200, R"({"code":11000,"data":{"clanInfo":{},"clanInfoRequestJoin":[{"clanName":"Crusts"}]}})"}};
    std::string appliedTo;
    ServiceClan::RequestToJoinClan(
        "me", "c1", 5, [&](auto, ServiceClan::Clan clan, const std::vector<ClanInfo>& clans) {
            appliedTo = clan ? "a member" : clans.at(0).clanName;
        });
    game.Wait(1);
    EXPECT_EQ(appliedTo, "Crusts");
    EXPECT_EQ(sent.at(0).url, "http://clans.test/v1/request-to-join-clan");
    // The clan request carries no Authorization header, although a player is signed in.
    EXPECT_EQ(sent.at(0).headers.Get("Authorization"), "");
}

TEST_F(ServerClient, NoTokenReachesTheLog)
{
    // Makes old-token the current token, which the last text holds outside any JSON.
    SignIn(0);
    // The secret stands behind an escaped quote, inside JSON that is itself a string, once or as
    // the whole text, and in a text that breaks off before the closing quote. The word kept shows
    // that the rest of each text is left alone.
    for (const char* text :
        {R"({"googleAccessToken": "secret", "env": "kept"})", R"({"accessToken":"a\"secret","x":"kept"})",
            R"({"userDataFullJSON":"{\"Name\":\"\\\\\",\"AccessToken\":\"secret\"}","x":"kept"})",
            R"("{\"accessToken\":\"secret\",\"x\":\"kept\"}")", R"(kept {"accessToken":"secret)",
            "<p>kept: Bearer old-token</p>"}) {
        EXPECT_THAT(MaskCredentials(text),
            testing::AllOf(Not(HasSubstr("secret")), Not(HasSubstr("old-token")), HasSubstr("kept")));
    }
}

TEST(UploadData, KeepsTheFirstPlaceOfAKeyAndLeavesOutWhatIsNull)
{
    EXPECT_EQ(GeneralUploadData().GetJson(), "{}");
    // The null value and the empty name are left out. The value of b looks like JSON but is a
    // text, so it is written as an escaped string.
    GeneralUploadData body{{"a", 1}, {"skipped", Json()}, {"", "nameless"}, {"b", R"({"c":true})"}};
    // The new value takes the first place of a and not the end. The number needs more than 32 bits
    // and must be written in full.
    body.AddFieldValue("a", Json::Array({int64_t{5000000000}, false}));
    body.AddFieldValue("role", ToJson(CLAN_MEMBER_ROLE::ROLE_LEADER));
    // An empty array is not null, so it is written.
    body.AddFieldValue("empty", Json::Array());
    EXPECT_EQ(body.GetJson(),
        "{\n  \"a\": [\n    5000000000,\n    false\n  ],\n  \"b\": \"{\\\"c\\\":true}\",\n"
        "  \"role\": 5,\n  \"empty\": []\n}");
}

TEST(Network, ActionsWaitForTheFirstTimeTheDeviceIsOnlineAndThenRunAtOnce)
{
    Playthrough game({.prepare
        = [](platform::Platform& machine) { machine.simulatedSystem->network = platform::Reachability::None; }});
    game.WaitForRestaurant();
    int runs = 0;
    // The device has been offline since the start, so the action is held back until the network
    // comes.
    ServerController::AddActionAfterInitDone(ServerController::Instance, [&] { ++runs; });
    game.Step(3);
    EXPECT_EQ(runs, 0);
    game.Machine().simulatedSystem->network = platform::Reachability::Carrier;
    game.Step();
    EXPECT_EQ(runs, 1);
    game.Machine().simulatedSystem->network = platform::Reachability::None;
    // Having been online once is enough: this action runs although the network is gone again.
    ServerController::AddActionAfterInitDone(ServerController::Instance, [&] { runs += 10; });
    game.Step();
    // 1 + 10; a second run of the first action would make it 12.
    EXPECT_EQ(runs, 11);
}

TEST(SignIn, AsksForTheClientIdOfThisFlavourOnlyAndForTheWholeProfile)
{
    for (const bool hasRow : {false, true}) {
        Playthrough game({.prepare = [&](platform::Platform& machine) {
            machine.settings.Set("sign_in.dev_client_id", "for-dev");
            // With a blank live row the request must carry a blank id, and not fall back to the
            // one for dev.
            machine.settings.Set("sign_in.live_client_id", hasRow ? "for-live" : "");
        }});
        game.WaitForRestaurant();
        std::vector<bool> outcomes;
        GoogleSignInController::Instance->SignIn([&](bool signedIn) { outcomes.push_back(signedIn); });
        // The answer comes in a later frame, even from the simulated service.
        EXPECT_TRUE(outcomes.empty());
        game.Step(2);
        EXPECT_THAT(outcomes, testing::ElementsAre(true));
        const platform::SignInConfiguration& asked = game.Machine().standIns->signIn.lastConfiguration;
        EXPECT_EQ(asked.webClientId, hasRow ? "for-live" : "");
        EXPECT_TRUE(asked.requestIdToken && asked.requestEmail && asked.requestProfile && asked.useGameSignIn);
    }
}

TEST(RemoteValues, AOneTimeKeyKeepsItsFirstValueWhileOthersFollowTheServer)
{
    std::string served = "first";
    // The value is read through a reference each time a start is prepared, so the relaunch below
    // is served "second".
    Playthrough game({.prepare = [&](platform::Platform& machine) {
        machine.standIns->remoteValues.served
            = {{"OfferOptimization", served}, {"WorldMapButton", served}, {"ab_testing", "-3"}};
    }});
    game.WaitForRestaurant();
    served = "second";
    game.Relaunch();
    game.WaitForRestaurant();
    // The offer was fixed at the first start, while the world map button takes the new value.
    EXPECT_EQ(ABTestingController::GetOfferOptimizationValue(), "first");
    EXPECT_EQ(ABTestingController::GetWorldMapButtonRawValue(), "second");
    // The text "second" names no state and falls back to this one.
    EXPECT_EQ(ABTestingController::GetWorldMapButtonParsingValue(), ABTestingWorldMapState::HideFromStart);
    // The served "-3" is not accepted and reads as 0.
    EXPECT_EQ(ABTestingController::GetABTestingValue(), 0);
}

TEST_F(ServerClient, ACountryTakesTheFirstTierThatListsIt)
{
    constexpr const char* kSegments = R"({"countrySegments":{"tier1":["us","br"],"tier2":["br","it"],"tier3":["in"]}})";
    // The code br is in two tiers and takes the first. Codes are case-sensitive, so IN is not
    // found, and segments that are not JSON or not an object give Others.
    const std::tuple<const char*, const char*, CountryTier> cases[] = {
        {kSegments, "br", CountryTier::Tier1},
        {kSegments, "it", CountryTier::Tier2},
        {kSegments, "in", CountryTier::Tier3},
        {kSegments, "IN", CountryTier::Others},
        {kSegments, "fr", CountryTier::Others},
        {"tier1: us", "us", CountryTier::Others},
        {R"(["us"])", "us", CountryTier::Others},
    };
    for (const auto& [segments, code, expected] : cases) {
        // Replaces the cached segments for each case, so the detection that follows works on this
        // text alone.
        ABTestingController::SetCachedValueString(ABTestingKey::CountrySegments, segments);
        CountrySegmentsController::Instance->DetectCountryTier(code);
        EXPECT_EQ(CountrySegmentsController::GetCountryTier(), expected) << segments << ' ' << code;
    }
}

} // namespace
} // namespace ct
