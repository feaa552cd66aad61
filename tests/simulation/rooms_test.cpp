/*
 * Checks what the player sees of the rooms: which facilities stand at their anchors, where the
 * camera looks, and how walkers hold their places. Most tests change the facility data or send a
 * signal, let some frames pass, and then look at the scene, because models and camera follow later
 * than the data. The state is shared through GameViewUI, GamePlay and the user data, so a test
 * that overwrites part of it directly puts it back.
 */
#include "core/game_data.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_facility.h"
#include "core/scene_link.h"
#include "data/user_data.h"
#include "data/world_map_records.h"
#include "engine/navigation/nav_agent.h"
#include "engine/rig/rig.h"
#include "engine/ui/screen.h"
#include "engine/world/camera.h"
#include "framework/views/view_manager.h"
#include "simulation/characters/ai_movement.h"
#include "simulation/characters/point_controller.h"
#include "simulation/characters/rig_skeleton_control.h"
#include "simulation/dining/tables/table.h"
#include "simulation/dining/tables/table_controller.h"
#include "simulation/game_play.h"
#include "simulation/rooms/effects.h"
#include "simulation/rooms/facility_entity.h"
#include "simulation/rooms/game_view_ui.h"
#include "simulation/rooms/inside_controller.h"
#include "simulation/rooms/parent_facilities.h"
#include "simulation/rooms/point_vcam.h"
#include "simulation/rooms/unlock_requirement.h"
#include "support/game_test.h"

namespace ct {
namespace {

constexpr int32_t kSlot = GameDataFacility::kFirstSlot;

class RoomsTest : public GameTest {
protected:
    void SetUp() override
    {
        Stage("open");
        game.Wait(1);
    }

    static void Buy(FACILITY_TYPE type) { GameData::Facility().UnlockedFacility(kSlot, type, {}, true, true); }

    // A facility counts as shown when an EffectPlacement hangs below its anchor, whatever the
    // facility data say. The type needs an anchor in the first slot.
    static bool Shows(FACILITY_TYPE type)
    {
        const Ref<ParentFacilityGroup> anchor = GameViewUI::Instance->InsideController->GetParent(type, kSlot);
        return anchor->GetNode()->GetInChildren<EffectPlacement>();
    }

    // Returned by value, so a position kept from before a move can be compared with the one after
    // it.
    static Vec2 Anchor() { return GameViewUI::Instance->PointVCam->GetNode()->WorldPosition(); }

    // AIMovement is added last, when the rig, its control and the agent are already on the node.
    static Ref<AIMovement> NewWalker()
    {
        const Ref<Node> node = Node::Create("Walker", GamePlay::Instance->CustomerTrans);
        node->Add<Rig>();
        node->Add<RigSkeletonControl>();
        node->Add<NavAgent>();
        return node->Add<AIMovement>();
    }
};

TEST_F(RoomsTest, APurchaseShowsAndDrawsTheCameraButAClosedRoomStaysEmpty)
{
    const Vec2 before = Anchor();
    // This room is closed at the stage used here, so the purchase must neither show a model nor
    // move the camera. The cabinet bought next is in an open room and does both.
    Buy(FACILITY_TYPE::VIP1Sofa);
    game.Wait(1);
    EXPECT_FALSE(Shows(FACILITY_TYPE::VIP1Sofa));
    EXPECT_EQ(Anchor(), before);

    Buy(FACILITY_TYPE::HallWineCabinet);
    game.Wait(1);
    EXPECT_TRUE(Shows(FACILITY_TYPE::HallWineCabinet));
    EXPECT_NE(Anchor(), before);
}

TEST_F(RoomsTest, AnAreaOpensWithItsTierAndItsFirstTable)
{
    constexpr int32_t kSecondHall = 10201;
    Stage("city", "Venice");
    const Ref<UnlockRequirement> sign
        = GameViewUI::Instance->InsideController->GetUnlockRequirementView(IN_VIEW::Hall).at(1);
    // Makes sure that the second sign in the list really belongs to this area before its buttons
    // are judged.
    ASSERT_TRUE(sign->IsMatchUnlockRequirement(IN_VIEW::Hall, kSecondHall));
    EXPECT_TRUE(sign->ObjBtnView->IsActiveInHierarchy());

    // Each of the three ratings gets far more than enough. The sign then changes its button, but
    // the area does not count as cleaned until its first table is bought below.
    for (const auto rating :
        {RESOURCE_CONSUMABLES::FacilityRating, RESOURCE_CONSUMABLES::ServiceRating, RESOURCE_CONSUMABLES::MenuRating})
        MainGame::UserResourceManager().Add(rating, 10'000'000);
    game.Wait(3);
    GameViewUI::Instance->RefreshUI();
    EXPECT_TRUE(sign->ObjBtnClean->IsActiveInHierarchy());
    EXPECT_FALSE(GameData::Facility().IsViewCleaned(IN_VIEW::Hall, kSecondHall));

    GameData::Facility().UnlockedFacility(kSecondHall, FACILITY_TYPE::HallTable1, "HallTable1_02", true, true);
    GameViewUI::Instance->RefreshUI();
    EXPECT_FALSE(sign->IsActiveSelf());
    EXPECT_TRUE(GamePlay::Tables().GetTable(FACILITY_TYPE::HallTable1, kSecondHall)->IsReadyAndEmpty());
}

TEST_F(RoomsTest, WhatIsWonWhileTheMainRestaurantIsForcedShowsOnceNoViewIsOpen)
{
    Buy(FACILITY_TYPE::HallWineCabinet);
    // The last argument is false, unlike in Buy, and the signal is sent by hand below, at a moment
    // the test chooses.
    GameData::Facility().UnlockedFacility(kSlot, FACILITY_TYPE::HallCooler, {}, true, false);
    FacilitySlot& slot = *GameData::Facility().FacilitySlotFromType(FACILITY_TYPE::HallCooler, kSlot);
    Stage("view", "DialogMessage");
    {
        // The main restaurant is forced only until the brace closes. The facility has to appear
        // later, when the scope is long over and the popup is gone.
        const UserResourceManager::ForceMainScope forced(MainGame::UserResourceManager());
        SceneLink::Tell().FacilityShown.Emit(slot);
    }
    game.Wait(2);
    EXPECT_FALSE(Shows(FACILITY_TYPE::HallCooler));

    ViewManager::ClearAllView(VIEW_LAYER::POPUP);
    game.Wait(2);
    EXPECT_TRUE(Shows(FACILITY_TYPE::HallCooler));
}

TEST_F(RoomsTest, AFloorWithoutAPictureForTheMapOrAModelNumberShowsNothing)
{
    struct Case {
        std::string_view map, model;
        size_t shown;
    };
    // A copy, not a reference: the loop overwrites CurrentMapName while the cases still view this
    // string, and the last line restores the name from it.
    const std::string city = UserData::WorldMapDataMain().CurrentMapName;
    for (const auto& [map, model, shown] :
        {Case{city, "HallFloor_02", 1}, Case{"Atlantis", "HallFloor_02", 0}, Case{city, "HallFloor", 0}}) {
        SCOPED_TRACE(fmt::format("{} {}", map, model));
        UserData::WorldMapDataMain().CurrentMapName = map;
        // A fresh anchor for each case, destroyed at the end, so no model from an earlier case can
        // be counted.
        const Ref<ParentFacilityGroup> anchor
            = Node::Create("Anchor", GamePlay::Instance->GetNode())->Add<ParentFacilityGroup>();
        FacilityEntity floor({IN_VIEW::Hall, FACILITY_TYPE::HallFloor, std::string(model), kSlot});
        floor.LoadUI(anchor, false);
        EXPECT_EQ(floor.ActiveObjList.size(), shown);
        anchor->GetNode()->Destroy();
    }
    UserData::WorldMapDataMain().CurrentMapName = city;
}

TEST_F(RoomsTest, TheCameraFollowsADragWithinTheMapButNotUnderAPopup)
{
    const Vec2 middle = Screen::Size() / 2;
    const Vec2 before = Anchor();
    game.DragBetween(middle, middle + Vec2{200, 0});
    // The map is pulled along with the finger, so a drag to the right takes the camera to the
    // left.
    EXPECT_LT(Anchor().x, before.x);

    // The point lies beyond the map, so the camera must stop where the corner of its view meets
    // the corner of the limits.
    GameViewUI::Instance->CameraFocus({1000, 1000});
    game.Wait(2);
    EXPECT_NEAR(Distance(Camera::Instance->VisibleRect().max, Camera::Instance->Limits.max), 0, 0.01);
    const Vec2 corner = Anchor();
    // The orthographic size is half the visible height, so the centre lies just that far below the
    // upper limit.
    EXPECT_FLOAT_EQ(corner.y + PointVCam::OrthographicSize_Portrait, Camera::Instance->Limits.max.y);

    Stage("view", "DialogMessage");
    // The same drag that moved the camera at the start must now leave it exactly in its corner.
    game.DragBetween(middle, middle + Vec2{200, 0});
    EXPECT_EQ(Anchor(), corner);

    game.Resize({960, 540});
    game.Step(2);
    EXPECT_EQ(Camera::Instance->OrthographicSize, PointVCam::OrthographicSize_Landscape);
}

TEST_F(RoomsTest, TheRoomInViewIsWhereverTheCameraWasTaken)
{
    GameViewUI& view = *GameViewUI::Instance;
    int changes = 0;
    // Counts the changes as well as the views, so a callback that fired twice for one move would
    // be noticed.
    view.CallbackWhenChangeView(GamePlay::Instance, [&] { ++changes; });
    const Ref<Table> table = GamePlay::Tables().GetTable(FACILITY_TYPE::HallTable1, kSlot);
    view.CameraFocus(table->GetNode()->WorldPosition());
    game.Step();
    EXPECT_EQ(view.GetView(), IN_VIEW::Hall);
    EXPECT_EQ(changes, 1);

    const Vec2 middle = Screen::Size() / 2;
    game.DragBetween(middle, middle + Vec2{0, 1200});
    game.Step();
    EXPECT_EQ(view.GetView(), IN_VIEW::Outside);
    EXPECT_EQ(changes, 2);
}

TEST_F(RoomsTest, AWalkerKeepsItsSeatUntilItLeavesOrIsDestroyed)
{
    const Ref<Point> bench = GamePlay::Points().GetPoint(IN_VIEW::Outside, POINT_TYPE::ParkBenches, false);
    const Ref<AIMovement> walker = NewWalker();
    int arrivals = 0;
    walker->SetTarget(bench, [&](Ref<Point>) {
        walker->ClearAction();
        ++arrivals;
    });
    // The walker has only just been given its target and is not there yet, but the bench is
    // already taken, so a different point must come back.
    const Ref<Point> next = GamePlay::Points().GetPoint(IN_VIEW::Outside, POINT_TYPE::ParkBenches, false);
    EXPECT_NE(next.Get(), bench.Get());

    game.Wait(10);
    EXPECT_EQ(arrivals, 1);
    EXPECT_LE(Distance(walker->GetNode()->WorldPosition(), bench->Position()), 0.1f);

    // A new target gives up the old seat at once, before the walker has moved. Destroying the
    // walker must in turn free the seat it was still heading for.
    walker->SetTarget(next, {});
    EXPECT_FALSE(bench->HadOwner());
    walker->GetNode()->DestroyImmediately();
    EXPECT_FALSE(next->HadOwner());
}

TEST_F(RoomsTest, TheLastClipAskedForPlaysWhenTheRigArrives)
{
    const Ref<RigSkeletonControl> rig = NewWalker()->RigSkeleton();
    // Both clips are asked for before there is a skeleton to play them. The rig has to remember
    // the later one and start it when the skeleton has loaded.
    rig->PlayAnimate(EnumAnim::Idle);
    rig->PlayAnimate(EnumAnim::Walk);
    EXPECT_FALSE(rig->LoadSkeletonDataAssetWithName("Otis"));

    rig->StartRoutine(RigSkeletonControlStatic::LoadSkeletonDataAsset("Otis"));
    game.Step();
    ASSERT_TRUE(rig->LoadSkeletonDataAssetWithName("Otis"));
    EXPECT_EQ(rig->SkeletonAnimation->ClipName(), "Walk");
}

} // namespace
} // namespace ct
