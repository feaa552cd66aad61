/*
 * Plays the account features through the real dialogs against a development server that runs
 * beside the game. The server outlives each game, so a test can replace the device or relaunch the
 * game and find the account still stored. What the player sees is checked in the dialogs, and what
 * was sent is checked in the visits and accounts of the server. The whole log is collected on the
 * way and searched for credentials at the end.
 */
#include "devserver/dev_server.h"
#include "engine/assets/assets.h"
#include "engine/base/strings.h"
#include "framework/text/localization.h"
#include "framework/views/view_manager.h"
#include "online/mail/user_email_controller.h"
#include "online/profile/user_profile_controller.h"
#include "online/remote/country_segments_controller.h"
#include "online/server/server_controller.h"
#include "platform/log.h"
#include "support/hub_test.h"

namespace ct {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* kIdentity = "identity-of-ada";

/// Games that reach a server of their own over the loopback.
class Account : public testing::Test {
protected:
    Account()
    {
        // Set before the first game is built, so that the lines of its start are collected too.
        Log::SetSink([this](Log::Level, std::string_view line) { log += line; });
        NewDevice();
    }
    ~Account() override
    {
        // The game ends first, since its last lines belong to the log as well. The sink holds this
        // fixture and must be replaced before the fixture is gone.
        game.reset();
        Log::SetSink([](Log::Level, std::string_view) { });
        // Requiring RequestServer shows that requests were logged at all; an empty log would pass
        // the other two conditions.
        EXPECT_THAT(
            log, testing::AllOf(HasSubstr("RequestServer"), Not(HasSubstr("token-")), Not(HasSubstr(kIdentity))));
    }

    void NewDevice()
    {
        // The old game must be gone before the next one is built. The server is kept, and with it
        // the accounts.
        game.reset();
        game.emplace(PlaythroughOptions{.prepare = [this](platform::Platform& machine) {
            // The game gets the settings of the server, except that the clock addresses are
            // blanked.
            for (const auto& [name, value] : server.GameSettings())
                machine.settings.Set(name, name == "clock.urls" ? "" : value);
            machine.settings.Set("sign_in.id_token", kIdentity);
        }});
        Stages::Set(*game, "open");
    }

    void Open(const char* view)
    {
        ViewManager::ClearAllView(VIEW_LAYER::POPUP);
        ViewManager::PushView(view, VIEW_LAYER::POPUP);
    }
    // Leaves the game in the dialog that follows a sign-in, where the callers go on tapping.
    void SignIn()
    {
        Open("DialogUserProfile");
        game->Tap("BtnSignIn");
        game->Wait(1);
    }
    // Needs the account dialog to be open. The first tap leads to a second dialog, whose button
    // starts the upload.
    void Upload()
    {
        game->Tap("DialogAccountUser/BtnSave");
        game->Tap("DialogRestoreUserData/BtnSave");
        game->Wait(1);
    }
    bool EndsInMessage(std::string_view text)
    {
        // The message counts only once the waiting screen is gone. The limit of 40 seconds leaves
        // room for a request that gets no answer, which fails after about 30.
        return game->WaitUntil(
            [&] {
                const Ref<Node> dialog = Sight::Find("DialogMessage");
                return dialog && !Sight::IsOpen("WaitingScreen") && Contains(Sight::TextOf(*dialog), Localize(text));
            },
            40);
    }
    static int64_t Diamonds()
    {
        return MainGame::UserResourceManager().GetResourceConsumableValue(RESOURCE_CONSUMABLES::Diamond);
    }
    long VisitsTo(std::string_view path) const
    {
        // Counts since the server was created, over all devices, so a test compares with an
        // earlier count.
        return std::ranges::count(server.Visits(), path, &DevServer::Visit::Path);
    }

    DevServer server;
    std::string log;
    std::optional<Playthrough> game;
};

TEST_F(Account, ASaveMadeOnOneDeviceIsRestoredOnAnother)
{
    MainGame::UserResourceManager().Set(RESOURCE_CONSUMABLES::Diamond, 4321);
    UserData::UserResource().RestaurantName = "Chez Ada";
    SignIn();
    Upload();

    NewDevice();
    SignIn();
    // Read before the restore, so that the last check can tell that this very token was sent to be
    // refreshed.
    const std::string token = UserProfileController::GetAccessToken();
    game->Tap("ObjGroupRestoreAuto/BtnRestore");
    game->WaitForRestaurant();
    EXPECT_EQ(Diamonds(), 4321);
    EXPECT_EQ(UserData::UserResource().RestaurantName, "Chez Ada");
    EXPECT_TRUE(std::ranges::any_of(
        server.Visits(), [&](auto& visit) { return visit.Path == "/profile/refresh-token" && visit.Bearer == token; }));
}

TEST_F(Account, AStoredSaveThatCannotBeReadChangesNothing)
{
    SignIn();
    // Goes past the dialogs to store a text that breaks off in the middle of an array.
    ServiceUserProfile::RequestSaveLocalData("id", "{\"UserName\":[", "", {});
    game->Wait(1);
    // Read after the sign-in, right before the restore, so that nothing but the restore can make a
    // difference.
    const int64_t before = Diamonds();
    game->Tap("DialogAccountUser/BtnRestore");
    game->Tap("ObjGroupRestore/BtnRestore");
    EXPECT_TRUE(EndsInMessage("UI_Error_Cannot_Connect_To_Server"));
    EXPECT_EQ(Diamonds(), before);
}

TEST_F(Account, AfterDeletionNoRequestCarriesAToken)
{
    SignIn();
    game->Tap("BtnDelete");
    game->Tap("BtnConfirmDelete");
    ASSERT_TRUE(EndsInMessage("DeleteAccountDes"));
    EXPECT_TRUE(server.Account(kIdentity).IsNull());

    const size_t before = server.Visits().size();
    game->Relaunch();
    game->WaitForRestaurant();
    const std::vector<DevServer::Visit> visits = server.Visits();
    // Without new visits the loop below would check nothing.
    ASSERT_GT(visits.size(), before);
    for (size_t i = before; i < visits.size(); ++i)
        EXPECT_EQ(visits[i].Bearer, "") << visits[i].Path;
}

TEST_F(Account, EveryFaultOfTheServerEndsInADialogOrInSilence)
{
    using enum ServerFault;
    server.PostMail(Json::Object({{"mailId", "m1"}}));
    // Set once for all rounds. Finding 777 at the end of each round shows that neither the
    // failures nor the log-out at its start touch the diamonds.
    MainGame::UserResourceManager().Set(RESOURCE_CONSUMABLES::Diamond, 777);
    for (const ServerFault fault : {Status500, Status401, Html, BrokenJson, NoCode, NoData, Drop, Hold}) {
        SCOPED_TRACE(ToString(fault));
        // The fault is on only from the first tap until the message appears, so the steps between
        // two refusals reach a working server.
        const auto expectRefusal = [&](std::initializer_list<const char*> taps) {
            server.SetFault(fault);
            for (const char* control : taps)
                game->Tap(control);
            EXPECT_TRUE(EndsInMessage("UI_Error_Cannot_Connect_To_Server")) << *taps.begin();
            server.SetFault(None);
        };
        // The round before ended signed in, and the sign-in dialog is needed again.
        UserProfileController::LogOutAndResetData();
        Open("DialogUserProfile");
        expectRefusal({"BtnSignIn"});
        EXPECT_FALSE(UserProfileController::IsAlreadySignedIn());

        SignIn();
        Open("DialogAccountUser");
        expectRefusal({"BtnRestore"});
        // These two replies never carry data.
        if (fault != NoData) {
            Open("DialogAccountUser");
            game->Tap("BtnSave");
            // The confirmation has to be there before the fault is set, so that the fault meets
            // the upload itself.
            game->Reach("DialogRestoreUserData/BtnSave");
            expectRefusal({"DialogRestoreUserData/BtnSave"});
            Open("DialogAccountUser");
            if (fault != Hold) // or it would be carried out in the end
                expectRefusal({"BtnDelete", "BtnConfirmDelete"});
        }
        // A refused restore, upload or deletion does not sign the player out.
        EXPECT_TRUE(UserProfileController::IsAlreadySignedIn());

        Open("DialogUserEmail");
        // The mail is loaded while the server still works. The failed reload must then end without
        // a dialog and leave that mail in the list.
        game->Reach("Email_1");
        server.SetFault(fault);
        game->Tap("BtnReload");
        EXPECT_TRUE(game->WaitUntil([] { return !Sight::IsOpen("WaitingScreen"); }, 40));
        EXPECT_FALSE(Sight::IsOpen("DialogMessage"));
        EXPECT_EQ(UserEmailController::Instance->GetAllEmail(false).size(), 1u);
        EXPECT_EQ(Diamonds(), 777);
        server.SetFault(None);
    }
}

TEST_F(Account, AProfileChangedOfflineReachesTheServerAtTheNextStart)
{
    SignIn();
    ViewManager::ClearAllView(VIEW_LAYER::POPUP);
    // From here on the new avatar can only be noted for later, which HasCacheSync shows.
    game->Machine().simulatedSystem->network = platform::Reachability::None;
    Open("DialogUserProfile");
    game->Tap("DialogUserProfile/Avatars/Default02");
    game->Back();
    game->Wait(1);
    EXPECT_TRUE(ServerController::HasCacheSync(CacheToSyncToServer::UserProfile));
    EXPECT_EQ(server.Account(kIdentity)["avatarID"].AsText(), "");

    // Nothing here sets the network back, so the checks below rely on the relaunched game being
    // online.
    game->Relaunch();
    game->WaitForRestaurant();
    game->Wait(1);
    EXPECT_EQ(server.Account(kIdentity)["avatarID"].AsText(), "Default02");
    EXPECT_FALSE(ServerController::HasCacheSync(CacheToSyncToServer::UserProfile));
}

TEST_F(Account, AStampMadeDuringASyncGoesOutWithTheNext)
{
    server.PostMail(Json::Object({{"mailId", "m1"}, {"liveTimeAfterReadingInSeconds", 60}}));
    SignIn();
    UserEmailController& mailbox = *UserEmailController::Instance;
    // Starts a sync, runs the given step while the request is still under way, and returns the
    // claim time that the server holds afterwards, or 0 if there is none.
    const auto sync = [&](const std::function<void()>& meanwhile) {
        mailbox.CheckAndUpdateDataFromServer(true);
        meanwhile();
        game->Wait(1);
        return server.Account(kIdentity)["stamps"]["m1"]["ClaimedTimestamp"].AsLong();
    };
    // Fetches the mail, which the next line reads.
    sync([] { });
    mailbox.ReadEmail("m1");
    // The claim comes after the request was made up, so the server learns of it from the following
    // sync.
    EXPECT_EQ(sync([&] { mailbox.ClaimAttachments("m1"); }), 0);
    EXPECT_GT(sync([] { }), 0);
    // The mail lives 60 seconds after it was read. The two syncs have already used some of them,
    // so this wait goes past the end.
    game->Wait(60);
    EXPECT_TRUE(mailbox.GetAllEmail(false).empty());
}

TEST_F(Account, TheCountryIsLookedUpOnceAndBringsItsTables)
{
    Assets::Mount("tests/assets");
    server.SetCountry("BR");
    // The first device may have asked already, so its visits are taken off.
    const long before = VisitsTo("/geolocation");
    NewDevice();
    // The second start has to use the country found by the first; the count below rises by one for
    // both starts.
    game->Relaunch();
    game->WaitForRestaurant();
    EXPECT_EQ(VisitsTo("/geolocation"), before + 1);
    EXPECT_EQ(CountrySegmentsController::GetCountryTier(), CountryTier::Tier3);
    EXPECT_TRUE(MainGame::Utils().CheckBadWord("Pineapple"));
}

TEST(Mailbox, TheOldCacheIsConvertedOnce)
{
    Playthrough game;
    // Written before the game has finished loading, which is when the old entry is converted. The
    // Resource value is JSON inside a string, and CollectTimestamp stands for the claim.
    game.Machine().preferences->Plain().SetString("user_email_dict",
        R"({"old":{"Title":"MailTitle","ContentFull":"LevelNumber","ContentParam":[{"ParamString":"7"}],)"
        R"("Resource":"[\"Consumables|Cash|5\"]","CollectTimestamp":9}})");
    game.WaitForRestaurant();
    // The second start has to find the mail in its new form, since the old entry is deleted.
    game.Relaunch();
    game.WaitForRestaurant();
    const UserEmailData* mail = UserEmailController::Instance->GetEmailDataFromEmailID("old");
    ASSERT_TRUE(mail);
    EXPECT_EQ(mail->GetLocalizedContent(), "Level 7");
    EXPECT_TRUE(mail->IsClaimedAttachments());
    EXPECT_EQ(mail->AttachmentList.at(0).ConvertResourceCode(), "Consumables|Cash|5");
    EXPECT_FALSE(game.Machine().preferences->Plain().HasKey("user_email_dict"));
}

} // namespace
} // namespace ct
