#include "config/tier_tables.h"
#include "config/world_map_tables.h"
#include "core/game_data.h"
#include "core/hub/main_game_config.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/game_data_tier.h"
#include "engine/scene/scenes.h"
#include "framework/sheets/table_loader.h"
#include "progression/hints/auto_popup_controller.h"
#include "progression/world_map/main_game_change_map_diary.h"
#include "progression/world_map/world_map_controller.h"
#include "support/engine_test.h"
#include "support/hub_test.h"

namespace ct {
namespace {

using enum RESOURCE_CONSUMABLES;

class WorldMap : public HubTest {
protected:
    static WorldMapDataMain& World() { return UserData::WorldMapDataMain(); }
    static std::string Place() { return MainGame::ChangeMapDiary().GetMapKeyFromMapData(); }
    static int32_t Stars(std::string_view facility) { return GameData::Facility().FacilityOwnerStar(facility); }

    static void RateAs(std::string_view tierName)
    {
        const TierLibData* tier = Tier::Instance->Index_TierName.Find(tierName);
        Resources().Set(FacilityRating, tier->FacilityRating);
        Resources().Set(ServiceRating, tier->ServiceRating);
        Resources().Set(MenuRating, tier->MenuRating);
    }

    static void Furnish(UserResource& restaurant, const std::string& type, const std::string& model, int32_t stars)
    {
        FacilityOwnerSlot& owner = restaurant.FacilityOwnerSlotDict.GetOrAdd(type);
        FacilitySlot& slot = owner.FacilitySlots.GetOrAdd("10101");
        owner.FacilityTypeString = slot.FacilityTypeString = type;
        slot.FacilityNameUsing = type + model;
        slot.SlotFacilityDict.Set(type + model, stars);
    }

    void FlyToVenice()
    {
        World().CurrentStageName = "Stage4";
        WorldMapController::UnlockNextScene();
        ASSERT_TRUE(Sight::IsOpen("WaitingScreen"));
        ASSERT_TRUE(game.WaitUntil([] { return !Sight::IsOpen("WaitingScreen"); }));
    }
};

TEST_F(WorldMap, RatingsMoveTheTierAndTheStage)
{
    SceneDouble scene;
    if (!AutoPopupController::Instance)
        AutoPopupController::Instance = Node::Create("AutoPopups")->Add<AutoPopupController>();
    const auto tier = [] { return GameData::Tier().TierAchievementDataInWorldMapLimit()->TierName; };
    EXPECT_EQ(tier(), "IRON_1");
    RateAs("IRON_3");
    game.Wait(1.1);
    EXPECT_EQ(tier(), "IRON_3");
    EXPECT_EQ(Place(), "NewYork.Stage1");

    RateAs("TIN_2");
    game.Wait(2.2);
    EXPECT_EQ(Place(), "NewYork.Stage2");
    EXPECT_EQ(tier(), "TIN_2");

    EXPECT_TRUE(WorldMapController::HasNotifyRegionReward("NewYork"));
    EXPECT_FALSE(WorldMapController::HasNotifyRegionReward("Venice"));
    WorldMapController::ClaimedReward("NewYork", "Stage1", {});
    EXPECT_FALSE(WorldMapController::HasNotifyRegionReward("NewYork"));
}

TEST_F(WorldMap, LeavingACityNeedsTheTierTheRoomAndTheFareAndIsNeverAutomatic)
{
    SceneDouble scene;
    World().CurrentStageName = "Stage4";
    const auto canLeave = [] { return WorldMapController::CheckHasUnlockNewLocation(false); };
    Resources().Set(Cash, 1'000'000'000);
    EXPECT_FALSE(canLeave());
    RateAs("GOLD_1");
    EXPECT_TRUE(canLeave());
    EXPECT_FALSE(WorldMapController::CanAutoReachNextStage());

    scene.AreRoomsCleaned = false;
    EXPECT_FALSE(canLeave());
    scene.AreRoomsCleaned = true;
    Resources().Set(Cash, 0);
    EXPECT_FALSE(canLeave());
}

TEST_F(WorldMap, ANewCityBringsItsOwnTablesAndRestaurant)
{
    const auto model = [] { return GameData::Facility().GetFacilityNameDefaultInMapCurrent("HallFloor"); };
    Furnish(Restaurant(), "HallCooler", "_01", 2);
    UserData::UserResource().MenuOwners.GetOrAdd("Pizza_01").HistorySale = 40;
    Resources().Set(Diamond, 321);
    EXPECT_EQ(model(), "HallFloor_01");

    FlyToVenice();
    EXPECT_EQ(Scenes::CurrentName(), "Venice");
    EXPECT_TRUE(Sight::IsOpen("GameplayMainUI"));
    EXPECT_EQ(model(), "HallFloor_02");
    EXPECT_EQ(Stars("HallFloor_02"), 1);
    EXPECT_EQ(Stars("HallCooler_01"), 0);
    EXPECT_EQ(Held(Diamond), 321);
    EXPECT_EQ(UserData::UserResource().MenuOwners.At("Pizza_01").HistorySale, 0);
    EXPECT_EQ(GameData::Tier().TierAchievementDataInWorldMapLimit()->TierName, "GOLD_1");

    const auto& diary = UserData::SingleParams().ChangeMapTimestampDict;
    EXPECT_EQ(diary.size(), 5u);
    EXPECT_EQ(diary.At("NewYork.Stage3"), 0);
    EXPECT_GT(diary.At("Venice.Stage1"), 0);

    Relaunch();
    EXPECT_EQ(model(), "HallFloor_02");

    // New York has no layers of its own, so only the removal of Venice's can bring its tables back.
    World().CurrentMapName = "NewYork";
    MainGame::SwitchWorldMap(WorldMapType::GamePlay);
    game.Wait(5);
    EXPECT_EQ(model(), "HallFloor_01");
    EXPECT_EQ(Stars("HallCooler_01"), 2);
}

TEST_F(WorldMap, OnlyEventFacilitiesAreMergedIntoACityAndNeverDowngraded)
{
    Tables::Parse("FacilityConfigs\nDummy\tFacilityName\tFacilityType\tFacilitySetNames\nint\tstring\tstring\tstring\n"
                  "9001\tHallDoor_90\tHallDoor\tXmas24\n")
        ->Merge();
    Furnish(UserData::UserResource(), "HallDoor", "_90", 3);
    Furnish(UserData::UserResource(), "HallCooler", "_01", 3);
    WorldMapController::MergeFacilityEventToStore(true);
    EXPECT_EQ(Stars("HallDoor_90"), 1);
    EXPECT_EQ(Stars("HallCooler_01"), 0);
    EXPECT_EQ(GameData::Facility().FacilitySlotFromType("HallDoor", 10101)->FacilityNameUsing, "HallDoor_90");

    Furnish(Restaurant(), "HallDoor", "_90", 2);
    WorldMapController::MergeFacilityEventToStore(true);
    EXPECT_EQ(Stars("HallDoor_90"), 2);
}

TEST_F(WorldMap, ASaveFromBeforeTheWorldMapBecomesTheFirstCity)
{
    Furnish(UserData::UserResource(), "VIP2Floor", "_01", 2);
    World() = {};
    Relaunch();
    EXPECT_EQ(Place(), "NewYork.Stage3");
    EXPECT_TRUE(World().ConvertedToWorldMap);
    EXPECT_NE(&Restaurant(), &UserData::UserResource());
    EXPECT_EQ(Stars("VIP2Floor_01"), 2);
}

TEST_F(WorldMap, ASaveWithARestaurantForEachStageIsCarriedOver)
{
    const auto saveAt = [](const char* city, const char* stage, const char* storedKey) {
        World().WorldMapDataDetailDict.Clear();
        World().CurrentMapName = city;
        World().CurrentStageName = stage;
        Furnish(World().WorldMapDataDetailDict.GetOrAdd(storedKey).UserResource, "HallCooler", "_01", 3);
    };
    saveAt("NewYork", "Stage2", "NewYork_Stage1");
    Relaunch();
    EXPECT_EQ(Stars("HallCooler_01"), 3);

    saveAt("NewYork", "Stage3", "NewYork_Stage3");
    WorldMapController::ProcessWorldMapDataRestore();
    EXPECT_EQ(Stars("HallCooler_01"), 3);
    EXPECT_TRUE(WorldMapController::GetWorldMapDataCurrent()->IsAlreadyInitFirstTimeResource);

    saveAt("Venice", "Stage1", "NewYork_Stage4");
    Relaunch();
    EXPECT_EQ(Stars("HallCooler_01"), 0) << "the store's own models stay behind";
}

TEST_F(WorldMap, ASavedRegionThatTheMapLacksFallsBackToTheFirstCity)
{
    World().CurrentMapName = "Cash";
    World().CurrentStageName = "Stage3";
    Relaunch();
    EXPECT_EQ(Place(), "NewYork.Stage1");
    EXPECT_EQ(WorldMapController::SceneName(), "NewYork");
}

class WithoutAWorldMap : public EngineTest { };

TEST_F(WithoutAWorldMap, ALoadEndsAfterAFrameAndLoadsNothing)
{
    const auto owner = Node::Create("owner")->Add<Component>();
    const RoutineHandle load
        = owner->StartRoutine(WorldMapController::LoadScene(LOADING_FROM::SPLASH_TO_GAMEPLAY, WorldMapType::GamePlay));
    EXPECT_TRUE(load.IsRunning());
    Step(2);
    EXPECT_FALSE(load.IsRunning());
    EXPECT_FALSE(WorldMapController::IsLoadingScene());
    EXPECT_EQ(WorldMapController::SceneName(), "");
}

} // namespace
} // namespace ct
