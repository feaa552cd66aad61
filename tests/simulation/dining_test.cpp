/*
 * Plays the dining hall from outside, mostly through taps and the passing of game time, and
 * follows one table through booking, sitting, ordering, eating, billing and cleaning. The fixture
 * opens the restaurant, moves to the hall and keeps hold of the table in the first slot, whose
 * status the helpers wait on. Other tests cover walking guests, visitors, the bell, stories, music
 * and offline income. Taps need the right room on show, so a helper that goes to the kitchen
 * returns to the hall before it ends.
 */
#include "config/customer_tables.h"
#include "core/game_data.h"
#include "core/hub/main_single_params.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/game_data_menu.h"
#include "core/rules/game_data_tier.h"
#include "core/scene_link.h"
#include "data/guest_records.h"
#include "data/user_data.h"
#include "engine/audio/audio.h"
#include "events/boosts/boost_campaign_controller.h"
#include "framework/sheets/table_loader.h"
#include "framework/views/view_manager.h"
#include "simulation/characters/point.h"
#include "simulation/characters/point_controller.h"
#include "simulation/dining/guests/customer.h"
#include "simulation/dining/guests/customer_group.h"
#include "simulation/dining/guests/customer_group_controller.h"
#include "simulation/dining/orders/order_controller.h"
#include "simulation/dining/restaurant_notify_manager.h"
#include "simulation/dining/tables/table.h"
#include "simulation/dining/tables/table_controller.h"
#include "simulation/dining/visitors/visitor.h"
#include "simulation/game_play.h"
#include "simulation/rooms/facility_entity.h"
#include "support/game_test.h"

namespace ct {
namespace {

using enum TABLE_STATUS;

constexpr int32_t kFirstSlot = GameDataFacility::kFirstSlot;

class Dining : public GameTest {
protected:
    void SetUp() override
    {
        Stage("open");
        Stage("room", "Hall");
        table = GamePlay::Tables().GetTable(FACILITY_TYPE::HallTable1, kFirstSlot);
    }

    void Await(TABLE_STATUS status, double seconds = 60)
    {
        // Throws instead of using an assertion, because a fatal assertion inside a helper would
        // leave just the helper and let the test run on with the table in the wrong state.
        if (!game.WaitUntil([&] { return table->Status == status; }, seconds))
            throw PlaytestFailure(fmt::format("the table is {}, not {}", table->Status, status));
    }

    void TapBadgeWhen(TABLE_STATUS status)
    {
        Await(status);
        game.Tap("TableUI/BtnClick");
    }

    // Takes a table from seated guests to eating ones without staff. It has to be called before
    // the order is taken, with the hall on show, and it ends there again.
    void ServeByTaps()
    {
        TapBadgeWhen(SITTING);
        Stage("room", "Kitchen");
        // Both dishes must be ready before the first tap, as the two taps follow each other
        // without another wait.
        game.WaitUntil([] { return Sight::Find("ObjPizzaHint") && Sight::Find("ObjFoodHint"); }, 60);
        game.Tap("TutBtnClickPizzaCooked");
        game.Tap("TutBtnClickFoodCooked");
        Stage("room", "Hall");
        Await(EATING);
    }

    static void Furnish(int32_t slot, std::string_view model)
    {
        GameData::Facility().UnlockedFacility(slot, FACILITY_TYPE::HallTable1, model, true, true);
    }

    static int64_t Cash()
    {
        return MainGame::UserResourceManager().GetResourceConsumableValue(RESOURCE_CONSUMABLES::Cash);
    }
    static int64_t TablesDone() { return MainGame::UserResourceManager().GetUserResourceByCurrentScene().OrderNumber; }
    // The label must be on screen, since the result of the search is used unchecked. Reading stops
    // at the first character that is not part of a number, so a label such as 1,200 would give 1.
    static int64_t Shown(std::string_view label) { return std::stoll(Sight::TextOf(*Sight::Find(label))); }

    // Refers to the table itself and not to its model, so it stays usable when the furniture is
    // restyled.
    Ref<Table> table;
};

TEST_F(Dining, ByTapsAloneAMealBringsExactlyTheProfitAndTipShown)
{
    // Without this boost the tip could be zero, and the sum at the end would not show that a tip
    // is paid.
    BoostCampaignController::ActiveBoost(BoostType::BoostTip, WorldMapType::GamePlay);
    ServeByTaps();
    const int64_t before = Cash();
    TapBadgeWhen(BILLING);
    const int64_t profit = Shown("PopupBilling/TxtProfit");
    const int64_t tip = Shown("PopupBilling/TxtTip");
    ASSERT_GT(tip, 0);
    EXPECT_GT(Shown("PopupBilling/TxtConsumption"), profit);
    // Opening the bill pays nothing; the money arrives once it is accepted.
    EXPECT_EQ(Cash(), before);

    game.Tap("PopupBilling/BtnOk");
    TapBadgeWhen(DIRTY);
    EXPECT_EQ(Cash(), before + profit + tip);
    // The table counts as done after the tap that cleans it, so this check comes after the DIRTY
    // badge.
    EXPECT_EQ(TablesDone(), 1);
    EXPECT_EQ(GameData::Menu().MenuOwnerByName("Pizza_01")->HistorySale, 1);
    EXPECT_TRUE(GamePlay::Orders().OrderDict.empty());
}

TEST_F(Dining, ABillThatIsSweptAwayIsAskedForAgainAndTheBackKeyTakesIt)
{
    ServeByTaps();
    const int64_t before = Cash();
    TapBadgeWhen(BILLING);
    // Removes the bill without an answer. The table must still be in BILLING with a badge to tap,
    // or the guests could never pay.
    ViewManager::ClearAllView(VIEW_LAYER::POPUP);
    TapBadgeWhen(BILLING);
    EXPECT_EQ(Cash(), before);

    const int64_t profit = Shown("PopupBilling/TxtProfit");
    game.Wait(1);
    game.Back();
    Await(DIRTY);
    // No tip boost is active here, so the profit alone is added.
    EXPECT_EQ(Cash(), before + profit);
}

TEST_F(Dining, ATableRestyledDuringAMealChangesOnceItIsCleaned)
{
    ServeByTaps();
    // This reference does not keep the model alive: it turns false when the node is destroyed,
    // which is how the test sees the moment of the change.
    const Ref<Node> oldModel = table->Facility->ActiveObjList.at(0);
    Furnish(kFirstSlot, "HallTable1_02");
    TapBadgeWhen(BILLING);
    game.Tap("PopupBilling/BtnOk");
    Await(DIRTY);
    EXPECT_TRUE(oldModel);

    TapBadgeWhen(DIRTY);
    // Gives the replacement a couple of frames to take place after the cleaning tap.
    game.Step(2);
    EXPECT_FALSE(oldModel);
    EXPECT_TRUE(table->Facility->IsInitialized());
    // A second full service shows that guests can find and use the new model.
    ServeByTaps();
}

TEST_F(Dining, GuestsWhoseChairsAreReplacedOnTheWayFindTheNewOnes)
{
    Await(BOOKING);
    const std::string guests = table->CustomerID();
    game.Wait(3);
    // Makes sure the guests are still walking after three seconds; otherwise the chairs would be
    // replaced under people already seated.
    ASSERT_EQ(table->Status, BOOKING);
    Furnish(kFirstSlot, "HallTable1_02");

    TapBadgeWhen(SITTING);
    Await(ORDERED);
    // The same group must arrive and order. A new group taking over the table would also reach
    // ORDERED, which is why the identity is compared.
    EXPECT_EQ(table->CustomerID(), guests);
}

TEST_F(Dining, AGroupThatBookedAndFoundNoChairsGivesTheTableUp)
{
    Await(SITTING);
    GamePlay::Customers().ChangeStatusCustomerGroup(table->CustomerID(), CUSTOMER_STATUS::LEAVING);
    game.Step(3);
    // Claims the free chairs one at a time. The loop ends because a claimed chair is no longer
    // offered as free.
    while (const Ref<Point> chair = table->FindChairFree())
        chair->SetHadOwner(true);
    // The table is released after its chairs are claimed, so the next group can book it but finds
    // nowhere to sit.
    table->WalkOut();

    Await(BOOKING);
    const std::string guests = table->CustomerID();
    // Another group may book as soon as this one gives up, so a changed group counts as well as an
    // empty table.
    EXPECT_TRUE(game.WaitUntil([&] { return table->Status == EMPTY || table->CustomerID() != guests; },
        GameData::Tier().CustomerQueueTime() + 1));
    EXPECT_EQ(TablesDone(), 0);
}

TEST_F(Dining, SeatedGuestsWalkOutOnlyOfAFullHallAndCountForNothing)
{
    Await(SITTING);
    const std::string guests = table->CustomerID();
    const auto haveLeft = [&] { return GamePlay::Customers().TotalCustomerByGroupID(guests) == 0; };
    // The wait is three times the queue time, with five seconds of margin added at each use.
    const double patience = 3 * GameData::Tier().CustomerQueueTime();
    EXPECT_FALSE(game.WaitUntil(haveLeft, patience + 5));

    // The same group that outlasted its patience before now leaves, once the other three slots
    // have tables too.
    for (const int32_t slot : {10102, 10103, 10104})
        Furnish(slot, "HallTable1_01");
    EXPECT_TRUE(game.WaitUntil(haveLeft, patience + 5));
    EXPECT_NE(table->Status, SITTING);
    EXPECT_EQ(TablesDone(), 0);
    // Guests who walk out must not be added to the stored number of tables served either.
    EXPECT_EQ(MainGame::UserResourceManager().GetStorage().TablesServed, 0);
}

TEST_F(Dining, GuestsStillComeDownAStreetWithASpawnPointOnOneSideOnly)
{
    PointController& points = GamePlay::Points();
    for (const Ref<Point>& spawn : points.GetPoints(IN_VIEW::Outside, POINT_TYPE::SpawnRight))
        points.UnRegisterPoint(spawn);
    // Hidden customers are counted too, so a guest who has been created but is not yet visible is
    // not missed.
    const auto people
        = [] { return GamePlay::Instance->CustomerTrans->GetAllInChildren<Customer>(Hidden::Include).size(); };
    const size_t before = people();
    // Asks for guests eight times, so that a choice of the missing side now and then cannot decide
    // the result.
    for (int due = 0; due < 8; ++due) {
        GamePlay::Instance->BoostCampaignCustomerActive();
        game.Step();
    }
    EXPECT_GT(people(), before);
}

TEST_F(Dining, TheBellLeadsToTheOldestPlaceUntilThatIsSeenTo)
{
    // Declared before the oven, so it outlives the object whose callback writes to it.
    std::string visits;
    Object oven;
    // Held by pointer so that it can be destroyed halfway through, which stands for the problem
    // being dealt with.
    auto sink = std::make_unique<Object>();
    RestaurantNotifyManager::AddCallbackNotify(sink.get(), [&] { visits += "sink "; });
    RestaurantNotifyManager::AddCallbackNotify(oven, [&] { visits += "oven "; });

    game.Tap("BtnBell");
    // After a tap the bell stays away for at least nine seconds.
    EXPECT_FALSE(game.WaitUntil([] { return Sight::Find("BtnBell"); }, 9));
    game.Tap("BtnBell");
    // The first two taps both lead to the sink, the older entry. Its destruction drops that entry,
    // and the third tap reaches the oven.
    sink.reset();
    game.Wait(5);
    game.Tap("BtnBell");
    EXPECT_EQ(visits, "sink sink oven ");
}

TEST_F(Dining, AVisitorWaitsWhileAPopupIsOpenAndTakesItsRequestAwayWhenIgnored)
{
    const Ref<Visitor> visitor = GamePlay::Instance->CheckAndGenerateVisitorQuestTutorial();
    const auto isWaiting = [&] { return visitor->Status == VisitorStatus::WaitingTransaction; };
    ASSERT_TRUE(game.WaitUntil(isWaiting, 60));
    EXPECT_EQ(GamePlay::Instance->GetCurrentVisitorName(), "NPC_Ivy");

    const double wait = MainGame::SingleParams().VisitorWaitingReturnQuest();
    ViewManager::PushView("PopupBilling", VIEW_LAYER::POPUP);
    // Longer than the visitor's whole patience, yet the visitor stays, because time spent under an
    // open popup does not count.
    game.Wait(wait + 1);
    EXPECT_TRUE(isWaiting());
    ViewManager::ClearAllView(VIEW_LAYER::POPUP);
    game.Wait(wait + 1);
    // Leaving clears both the live quest visitor and the saved name; a name left behind would keep
    // the request open.
    EXPECT_FALSE(GamePlay::Instance->VisitorQuest);
    EXPECT_EQ(UserData::VisitorQuestData().VisitorName, "");

    // The very first stage skips the turn of the visitor with videos.
    const double delay = MainGame::SingleParamsTier().VisitorTransitionDelaySeconds();
    // One delay passes for the skipped turn and another before the next visitor, so nobody may
    // come until shortly before two delays are over. With a delay of 60 seconds, that would be 115
    // seconds of quiet.
    EXPECT_FALSE(game.WaitUntil([] { return !GamePlay::Instance->GetCurrentVisitorName().empty(); }, 2 * delay - 5));
    EXPECT_TRUE(game.WaitUntil([] { return GamePlay::Instance->VisitorQuest; }));
    EXPECT_FALSE(visitor);
}

TEST_F(Dining, AGuestTellsEachStoryOnceAndTheTapRecordsIt)
{
    Stage("staffed");
    Stage("room", "Hall");
    // A chance of 100 percent takes the luck out of whether a guest offers a story. The text gives
    // the table name, the column names, their types and then the rows.
    Tables::Parse("ConfigSingleParams\nType\tValueInt\nstring\tint\nCustomerGenNewConversationPercent\t100\n"
                  "AutoDeActiveHintHandAtTierLevel\t0\n")
        ->OverrideData();
    const auto hasStory = [] { return Sight::Find("BtnTalk") != nullptr; };
    ASSERT_TRUE(game.WaitUntil(hasStory, 600));
    game.Tap("BtnTalk");
    game.Step();
    EXPECT_TRUE(ViewManager::FindViewByName("PopupCustomerConversation"));

    const RecordList<CustomerConversationData>& heard = UserData::CustomerConversationDatas();
    // The tap on the bubble is what records the story, under the guest who told it.
    ASSERT_EQ(heard.size(), 1u);
    ASSERT_EQ(heard[0]->ConversationNames.size(), 1u);
    const auto* story
        = CustomerConversationConfigs::Instance->Index_ConversationName.Find(heard[0]->ConversationNames[0]);
    ASSERT_TRUE(story);
    EXPECT_EQ(story->CustomerName, heard[0]->CustomerName);

    // Once every guest has told all their stories, the guests who come in after those now seated offer none.
    ViewManager::ClearAllView(VIEW_LAYER::POPUP);
    RecordList<CustomerConversationData>& record = UserData::CustomerConversationDatas();
    // Starts from an empty record, so that the story already heard is not entered twice when the
    // whole table is copied in.
    record.clear();
    for (const CustomerConversationConfigsLibData* row : CustomerConversationConfigs::Instance->dataArray()) {
        CustomerConversationData* entry = record.Find(&CustomerConversationData::CustomerName, row->CustomerName);
        // Stories are grouped by guest: the first row of a guest creates the entry and later rows
        // add to it.
        if (!entry) {
            entry = &record.Add();
            entry->CustomerName = row->CustomerName;
        }
        entry->ConversationNames.push_back(row->ConversationName);
    }
    // Guests already seated may still hold a story chosen earlier, so the bubbles have to clear
    // before the long check that no new one appears.
    ASSERT_TRUE(game.WaitUntil([&] { return !hasStory(); }, 600));
    EXPECT_FALSE(game.WaitUntil(hasStory, 600));
}

TEST_F(Dining, AVisitorWithoutARigStillComesIn)
{
    // The name is set before the visitor is created, and the visitor must still walk in and wait.
    UserData::VisitorQuestData().VisitorName = "NPC_Nobody";
    const Ref<Visitor> visitor = GamePlay::Instance->CheckAndGenerateVisitorQuestTutorial();
    EXPECT_TRUE(game.WaitUntil([&] { return visitor->Status == VisitorStatus::WaitingTransaction; }, 60));
}

TEST_F(Dining, MusicGoesOnFromTrackToTrackAndAChangeOfMapKeepsThePlayersMuting)
{
    ASSERT_TRUE(Audio::IsMusicPlaying("bgm_pizza_03"));
    int tracks = 0;
    Audio::MusicPlayed().Connect(table, [&](std::string_view, float) { ++tracks; });
    game.Wait(*Audio::Length("bgm_pizza_03") + 1);
    // Exactly one new track starts in that time: none would mean silence, and more would mean
    // tracks cutting each other off.
    EXPECT_EQ(tracks, 1);

    Audio::SetMusicMuted(true);
    // The scene's muting silences sounds for a while and then gives them back. The player's own
    // choice to mute music has to survive both signals.
    SceneLink::Tell().Muted.Emit(true);
    EXPECT_TRUE(Audio::IsSoundMuted());
    SceneLink::Tell().Muted.Emit(false);
    EXPECT_FALSE(Audio::IsSoundMuted());
    EXPECT_TRUE(Audio::IsMusicMuted());
}

TEST_F(Dining, TheOfflineBubbleShowsWhatAnAbsenceEarned)
{
    // Establishes that the bubble is absent before the hour away, so its later appearance is due
    // to the absence.
    EXPECT_FALSE(Sight::Find("BtnOfflineIncome"));
    game.Away(3600);
    ASSERT_TRUE(game.WaitUntil([] { return Sight::Find("BtnOfflineIncome"); }));
    // Rules out a match of zero with zero in the comparison that follows.
    EXPECT_GT(GameData::Tier().OfflineIncomeCash(), 0);
    EXPECT_EQ(Shown("TxtMeshOfflineCash"), GameData::Tier().OfflineIncomeCash());
}

} // namespace
} // namespace ct
