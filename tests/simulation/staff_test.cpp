/*
 * Plays staff members through a running restaurant: hiring and firing, boosts, daydreams, dropped
 * things, dish washing and speech. The tests take their people from Hire, then move game time on
 * with Wait and WaitUntil and look at the live objects, so the order of the waits is the timeline
 * under test. Tables are replaced where a test needs fixed odds or speeds.
 */
#include "config/staff_tables.h"
#include "core/rules/game_data_staff.h"
#include "core/rules/game_data_storage.h"
#include "data/parameter_records.h"
#include "data/user_data.h"
#include "engine/templates/templates.h"
#include "engine/ui/layout/box.h"
#include "engine/ui/screen.h"
#include "engine/ui/widgets/label.h"
#include "engine/world/camera.h"
#include "events/boosts/boost_campaign_controller.h"
#include "simulation/characters/ai_movement.h"
#include "simulation/dining/tables/table.h"
#include "simulation/dining/tables/table_controller.h"
#include "simulation/game_play.h"
#include "simulation/kitchen/kitchen_controller.h"
#include "simulation/kitchen/sink_ui.h"
#include "simulation/rooms/game_view_ui.h"
#include "simulation/staff/chat_bubble.h"
#include "simulation/staff/drop_storage_item.h"
#include "simulation/staff/staff_controller.h"
#include "simulation/staff/staff_roles.h"
#include "support/rules_test.h"

namespace ct {
namespace {

using Status = Staff::StaffStatus;

struct StaffAtWorkTest : RulesTest {
    // Replaces RulesTest's set-up instead of extending it. That one empties SceneLink::Tell(), and
    // with it the listeners that Hire needs to get an answer to StaffHired.
    void SetUp() override { Stage("open"); }

    // Ownership is recorded first and announced second, then time runs until the controller knows
    // the member. A failed wait does not stop the test, so the result can be null.
    Ref<Staff> Hire(const std::string& name)
    {
        GameData::Staff().UnlockedStaff(name, true);
        SceneLink::Tell().StaffHired.Emit(name);
        EXPECT_TRUE(game.WaitUntil([&] { return GamePlay::Staffs().FindStaff(name); }));
        return GamePlay::Staffs().FindStaff(name);
    }

    /// Mile daydreams whenever he may, and always drops something.
    static void MakeMileADreamer()
    {
        // The cells match the fields by position: a 100 percent chance, a delay of 20 and one drop
        // a day.
        UseTable("StaffConfigs",
            "StaffName StaffType MovingSpeed:float DistractedPercent:int DistractedTimeDelay:int MaxDropItemPerDay:int "
            "ResourceGroupDrop ResourceNameDrop",
            {"Mile Waiter 3 100 20 1 ResourceStorage DropItemNo1_01"});
    }
};

TEST_F(StaffAtWorkTest, AMemberGrantedTwiceComesOnceAndLeavesWhenFired)
{
    // Announced without waiting, so Hire's own announcement can follow while the first is still
    // being handled. The second Hire comes when she is already there.
    GameData::Staff().UnlockedStaff("Dahlia", true);
    SceneLink::Tell().StaffHired.Emit("Dahlia");
    const Ref<Staff> greeter = Hire("Dahlia");
    Hire("Dahlia");
    // Gives her time to walk to her work place.
    game.Wait(20);
    EXPECT_EQ(GamePlay::Staffs().Members().size(), 1u);
    EXPECT_LT(Distance(greeter->GetNode()->WorldPosition(), greeter->WorkPlace->Position()), 0.2f);
    EXPECT_GT(GamePlay::Staffs().IncomeCustomer(), 0);

    // Her income counts as gone at once, while she herself may take up to a minute to leave. The
    // Ref turns false when she does, though the test still holds it.
    GamePlay::Staffs().FireStaff("Dahlia");
    EXPECT_EQ(GamePlay::Staffs().IncomeCustomer(), 0);
    EXPECT_TRUE(game.WaitUntil([&] { return !greeter; }, 60));
}

TEST_F(StaffAtWorkTest, TheSkillBoosterSpeedsUpAWalkThatIsUnderWay)
{
    // The first parameter counts in hundredths: 20 adds 0.2 to the usual speed, and 100 adds 1
    // while the skill is active.
    UseTable("StaffProperties", "StaffName Star:int Properties Param1:int Param2:int Param3:int",
        {"Pip 0 WALKING_SPEED 20 0 0", "Pip 0 WALKING_SKILL 100 0 5"});
    // Taken before the boost, so the same component has to change its speed rather than a later
    // walk starting faster.
    const Ref<AIMovement> legs = Hire("Pip")->Get<AIMovement>();
    const float usual = GameData::Staff().StaffConfigData("Pip")->MovingSpeed + 0.2f;
    game.Wait(1);
    EXPECT_FLOAT_EQ(legs->GetSpeed(), usual);

    BoostCampaignController::ActiveBoost(BoostType::BoostStaffSkill, WorldMapType::GamePlay);
    GamePlay::Staffs().ActiveStaffsActiveSkillHeadIcon(300);
    EXPECT_FLOAT_EQ(legs->GetSpeed(), usual + 1);
}

TEST_F(StaffAtWorkTest, ATapWakesADaydreamerWhoDropsSomethingForTheBoard)
{
    MakeMileADreamer();
    const Ref<Staff> mile = Hire("Mile");
    const auto isDreaming = [&] { return mile->Status == Status::Distracted; };
    // The first dream is left alone to show that it ends within 11 seconds; the second one gets
    // the tap.
    ASSERT_TRUE(game.WaitUntil(isDreaming, 30));
    EXPECT_TRUE(game.WaitUntil([&] { return !isDreaming(); }, 11)) << "he also wakes by himself";

    ASSERT_TRUE(game.WaitUntil(isDreaming, 30));
    // With the second for the camera, the tap comes 7 seconds into the dream. This sum has to stay
    // below the dream's length, or he wakes before he is tapped.
    game.Wait(6);
    GameViewUI::Instance->CameraFocus(mile->GetNode()->WorldPosition());
    game.Wait(1);
    ASSERT_TRUE(game.TryTap(mile->GetNode()->Find("BtnStaff")));
    game.Tap("DropStorageItem/ImgItem");
    EXPECT_EQ(GameData::Storage().GetResource("DropItemNo1_01"), 1);
    EXPECT_TRUE(game.WaitUntil([&] { return !isDreaming(); }, 2));

    // At 100 percent and a delay of 20 he would dream again well within the minute, so the quiet
    // is due to the boost.
    BoostCampaignController::ActiveBoost(BoostType::BoostNoDistraction, WorldMapType::GamePlay);
    EXPECT_FALSE(game.WaitUntil(isDreaming, 60));
}

TEST_F(StaffAtWorkTest, ADroppedThingWaitsOutAFullBoardForHalfAMinute)
{
    // Round brackets matter here: they make one entry per slot, all of the same resource.
    const std::vector<std::string> full(GameDataStorage::InvensotySlot, "FlavorOil01");
    Stage("board", Join(full, " "));
    // Made straight from the prefab, so the test needs no staff and no daydream.
    const Ref<Node> item
        = Templates::Instantiate(GameViewUI::Instance->DropStorageItemPrefab, GameViewUI::Instance->GetNode());
    item->Get<DropStorageItem>()->InitData("ResourceStorage", "DropItemNo2_01");
    GameViewUI::Instance->CameraFocus(item->WorldPosition());
    game.Wait(1);
    game.Tap("DropStorageItem/ImgItem");
    EXPECT_THAT(Sight::TextOf(*Sight::Find("ToolTip")), testing::HasSubstr("full"));
    // The item has lain for 1 + 27 = 28 seconds, besides what the tap takes, and must still be
    // there; 2.5 more carry it past 30.
    game.Wait(27);
    EXPECT_TRUE(item) << "it lies there for half a minute";
    game.Wait(2.5);
    EXPECT_FALSE(item);
    // The refused tap must neither add the thing nor push out another.
    EXPECT_EQ(MainGame::UserResourceManager().GetStorage().Inventory, full);
}

TEST_F(StaffAtWorkTest, TheDaysDropsAreCountedAcrossLaunches)
{
    MakeMileADreamer();
    StaffController& staff = GamePlay::Staffs();
    const StaffConfigsLibData& mile = *GameData::Staff().StaffConfigData("Mile");
    // Entries are a name and a count. Rosa has no count and Theo's is no number, so loading drops
    // both, and only Pip_2 is left when Mile_1 joins it.
    UserData::SingleParams().StaffDropItem = "Pip_2|Rosa|Theo_x";
    staff.LoadStaffsDropItem();
    // With one drop a day, the first call uses up the allowance and the second is refused. The new
    // day gives it back.
    EXPECT_TRUE(staff.StaffDropItem(mile));
    EXPECT_FALSE(staff.StaffDropItem(mile));
    EXPECT_EQ(UserData::SingleParams().StaffDropItem, "Pip_2|Mile_1");
    SceneLink::Tell().DayChanged.Emit();
    EXPECT_TRUE(staff.StaffDropItem(mile));
}

TEST_F(StaffAtWorkTest, TheSinksSpeedUpFreesAWasherButNotACarrier)
{
    // Keeps a daydream from changing anyone's status in the middle of the test.
    BoostCampaignController::ActiveBoost(BoostType::BoostNoDistraction, WorldMapType::GamePlay);
    Hire("Mile");
    const Ref<Assembler> greta = Hire("Greta").As<Assembler>();
    KitchenController& kitchen = GamePlay::Kitchens();
    kitchen.CheckKitchenDirty(500);
    ASSERT_TRUE(game.WaitUntil([&] { return kitchen.SinkUI->ObjWashing->IsActiveSelf(); }, 60));
    // Greta must be free as soon as this returns, as no frame runs before the check.
    kitchen.SinkUI->DiamondTimeBoostDishWashingActive();
    EXPECT_EQ(greta->Status, Status::Free);
    EXPECT_TRUE(game.WaitUntil([&] { return !kitchen.IsDirty(); }, 1));

    ASSERT_TRUE(game.WaitUntil([&] { return greta->Status == Status::Busy; }, 120));
    // Once no cook is waiting to have a dish taken, Greta is busy with carrying and not with
    // washing.
    ASSERT_TRUE(game.WaitUntil(
        [&] { return !kitchen.GetCookUIIsWaitingServeFood() && !kitchen.GetCookUIIsWaitingServePizza(); }, 60));
    // The same boost again, now with dirty dishes while she carries. She has to stay busy, and the
    // guests who get to eat show that the dish was not lost.
    kitchen.CheckKitchenDirty(500);
    kitchen.SinkUI->OnclickClean();
    kitchen.SinkUI->DiamondTimeBoostDishWashingActive();
    EXPECT_EQ(greta->Status, Status::Busy);
    const Ref<Table> table = GamePlay::Tables().GetTable(FACILITY_TYPE::HallTable1, 10101);
    EXPECT_TRUE(game.WaitUntil([&] { return table->Status == TABLE_STATUS::EATING; }, 120));
}

TEST_F(StaffAtWorkTest, LinesAreSpokenInTurnAndADaydreamCutsThemShort)
{
    const Ref<ChatBubble> bubble = Hire("Dahlia")->ChatBubble;
    game.Wait(1);
    bubble->BubbleData("Pizza", 2);
    bubble->BubbleData("Salad", 3);
    // Each call moves the clock on, so the expectations below cannot change places. A hidden
    // bubble reads as empty, whatever text it last held.
    const auto saidAfter = [&](double seconds) {
        game.Wait(seconds);
        return bubble->IsActiveBubbleAutoSize() ? bubble->TxtInfo->Text() : "";
    };
    // Pizza lasts 2 seconds: it shows at 1, the bubble is gone at 2.3, and Salad shows at 3.3.
    EXPECT_THAT(saidAfter(1), testing::StartsWith("Pizza"));
    EXPECT_EQ(saidAfter(1.3), "");
    EXPECT_THAT(saidAfter(1), testing::StartsWith("Salad"));

    // Salad still has time left here and is cut off. Pasta queues behind the daydream of 3
    // seconds: nothing is spoken at 2, and Pasta shows at 4.5.
    bubble->BubbleDistract(3, {});
    bubble->BubbleData("Pasta", 2);
    EXPECT_EQ(saidAfter(2), "");
    EXPECT_EQ(bubble->TxtDistract->Text().size(), 3u);
    EXPECT_THAT(saidAfter(2.5), testing::StartsWith("Pasta"));
}

TEST_F(StaffAtWorkTest, ALongLineNearTheEdgeStaysOnScreenWithItsTailOverTheSpeaker)
{
    const Ref<Staff> speaker = Hire("Dahlia");
    // She has to stand still, since her place is read once for each side and compared after the
    // camera has moved.
    game.Wait(20);
    const float halfWidth = Camera::Instance->VisibleRect().Width() / 2;
    for (const float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side);
        const Vec2 place = speaker->GetNode()->WorldPosition();
        // Puts her 2 units from the left edge for side 1 and from the right edge for side -1,
        // where a centred bubble with a long line would stick out.
        GameViewUI::Instance->CameraFocus(place + Vec2{(halfWidth - 2) * side, 0});
        game.Wait(2);
        speaker->ChatBubble->BubbleData("Talk_Lola2_Opening", 3);
        game.Wait(1);

        const Ref<Node> bubble = speaker->ChatBubble->ObjBubbleAutoSize;
        const Rect body = Box::Of(*bubble)->ScreenRect();
        EXPECT_GE(body.min.x, 0);
        EXPECT_LE(body.max.x, Screen::Size().x);
        const Rect tail = Box::Of(*bubble->Find("Tail"))->ScreenRect();
        EXPECT_NEAR(tail.Center().x, Screen::FromWorld(place).x, 2);
        EXPECT_GT(tail.min.x, body.min.x);
        // The line lasts 3 seconds and 1 has passed, so it is over before the other side's turn.
        game.Wait(3);
    }
}

} // namespace
} // namespace ct
