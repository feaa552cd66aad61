/*
 * Checks that old saves reach the present layout, where a type holds slots and a slot holds models
 * with their stars and the one in use. Numbered owners first become named models with stars, then
 * move into slots, and short slot numbers grow to five digits. Most tests load a save, wait for
 * the restaurant so that the conversion has run, and compare it as text through Spell. Converting
 * again, after a relaunch or when the rules are rebuilt, must change nothing.
 */
#include "core/game_data.h"
#include "core/rules/game_data_facility.h"
#include "data/user_data.h"
#include "data/world_map_records.h"
#include "support/rules_test.h"

namespace ct {
namespace {

using testing::ElementsAre;

/// A line a slot, with a mark on the model in use.
std::vector<std::string> Spell(const UserResource& restaurant)
{
    std::vector<std::string> lines;
    for (const auto& [type, owner] : restaurant.FacilityOwnerSlotDict) {
        for (const auto& [key, slot] : owner->FacilitySlots) {
            // The slot number is kept twice, as key and as field, and conversion has to keep the
            // two in step.
            EXPECT_EQ(key, std::to_string(slot->SlotIndex));
            std::string& line = lines.emplace_back(slot->FacilityTypeString + "#" + key);
            for (const auto& [name, star] : slot->SlotFacilityDict)
                line += fmt::format(" {}{}={}", name == slot->FacilityNameUsing ? "*" : "", name, star);
        }
    }
    return lines;
}

using FacilityMigrationTest = RulesTest;

TEST_F(FacilityMigrationTest, TheOldestSaveKeepsEverythingButTheOwnerThatDoesNotAddUp)
{
    // Type 7 comes twice and its levels are joined: 1 to 4 give HallBarCounter_01=3 and _02=1,
    // then 5 lifts _02 to two stars. HallTable3_02 under UnUsed2 becomes HallTable1_02 in slot
    // 10102 with its three stars. The owner whose level in use is 9 while it lists just 1 leaves
    // no model behind.
    game.LoadSave(R"({"UserResource": {"FacilityOwners": [
        {"FacilityType": 7, "Owners": [1, 2, 3, 4], "Using": 4},
        {"FacilityType": 11, "Owners": [1], "Using": 1},
        {"FacilityType": 9, "Owners": [1], "Using": 9},
        {"FacilityType": 8, "Owners": [1, 2], "Using": 2},
        {"FacilityTypeString": "UnUsed2", "FacilityOwnerDict": {"HallTable3_02": 3},
            "FacilityNameUsing": "HallTable3_02", "ConvertedData": true},
        {"FacilityType": 36, "Owners": [1], "Using": 1},
        {"FacilityType": 7, "Owners": [5], "Using": 5}]}})");
    game.WaitForRestaurant();

    const std::vector<std::string> expected{
        "HallBarCounter#10101 HallBarCounter_01=3 *HallBarCounter_02=2",
        "HallCalculate#10101",
        "HallTable1#10101 *HallTable1_01=2",
        "HallTable1#10102 *HallTable1_02=3",
        "HallTable1#10103 *HallTable1_01=1",
        "VIP1Floor#10101 *VIP1Floor_01=1",
    };
    EXPECT_EQ(Spell(UserData::UserResource()), expected);
    EXPECT_THAT(Spell(Restaurant()), testing::IsSupersetOf(expected)) << "the first city is made from it";
    EXPECT_EQ(UserData::WorldMapDataMain().CurrentStageName, "Stage2");

    // The second start reads data already converted; had it been converted again, stars or slots
    // would shift.
    game.Relaunch();
    game.WaitForRestaurant();
    EXPECT_EQ(Spell(UserData::UserResource()), expected);
}

TEST_F(FacilityMigrationTest, EachOldLevelIsAModelAndAStar)
{
    // Three levels make a model: model (level - 1) / 3 + 1, star (level - 1) % 3 + 1. So 5 is
    // model 2 with two stars. 9 and 7 both mean model 3, and the higher star stays. Division
    // towards zero puts -1 in model 1 and -4 in model 0, with the star raised to 1. In the last
    // row the level in use is not among those listed, so nothing is converted.
    const struct {
        std::vector<int32_t> levels;
        int32_t inUse;
        const char* held;
    } cases[] = {
        {{1, 2, 3, 4}, 4, "HallDoor_01=3 HallDoor_02=1 >HallDoor_02"},
        {{5}, 5, "HallDoor_02=2 >HallDoor_02"},
        {{9, 7}, 7, "HallDoor_03=3 >HallDoor_03"},
        {{0, 2}, 2, "HallDoor_01=2 >HallDoor_01"},
        {{-1}, -1, "HallDoor_01=1 >HallDoor_01"},
        {{-4}, -4, "HallDoor_00=1 >HallDoor_00"},
        {{6}, 3, ""},
    };
    for (const auto& [levels, inUse, held] : cases) {
        UserResource& restaurant = UserData::UserResource();
        restaurant.FacilityOwners.clear();
        FacilityOwner& owner = restaurant.FacilityOwners.Add();
        owner.FacilityTypeString = "HallDoor";
        owner.Owners.assign(levels.begin(), levels.end());
        owner.Using = inUse;
        GameDataFacility::CheckConvertOldToNewData();

        std::string line;
        for (const auto& [name, star] : owner.FacilityOwnerDict)
            line += fmt::format("{}={} ", name, star);
        // The model in use is printed just for a converted owner, so an empty line proves both
        // that no model was made and that the flag stayed off.
        if (owner.ConvertedData)
            line += ">" + owner.FacilityNameUsing;
        EXPECT_EQ(line, held) << testing::PrintToString(levels);
    }
}

TEST_F(FacilityMigrationTest, ShortSlotNumbersGrowAndNumberedTypesAreNamed)
{
    // Short numbers count from zero, so 2 becomes 10101 + 2 = 10103. That slot exists already: the
    // models are joined and HallTable1_02 stays in use. 10201 keeps its number, and its line has
    // no mark because nothing is in use there.
    game.LoadSave(R"({"UserResource": {"FacilityOwnerSlotDict": {"HallTable1": {"FacilityType": 8, "FacilitySlots": {
        "2": {"FacilityType": 8, "SlotIndex": 2, "SlotFacilityDict": {"HallTable1_01": 2}},
        "10201": {"FacilityType": 8, "SlotIndex": 10201, "SlotFacilityDict": {"HallTable1_01": 1}},
        "10103": {"FacilityType": 8, "SlotIndex": 10103, "SlotFacilityDict": {"HallTable1_02": 1},
            "FacilityNameUsing": "HallTable1_02"}}}}}})");
    game.WaitForRestaurant();
    EXPECT_THAT(Spell(UserData::UserResource()),
        ElementsAre("HallTable1#10103 HallTable1_01=2 *HallTable1_02=1", "HallTable1#10201 HallTable1_01=1"));
}

// The rules are built anew at each start, sometimes from within a loop over the slots.
TEST_F(FacilityMigrationTest, BuildingTheRulesAnewLeavesConvertedSlotsWhereTheyAre)
{
    game.LoadSave(R"({"UserResource": {"FacilityOwnerSlotDict": {"HallTable1": {"FacilityType": 8, "FacilitySlots": {
        "10101": {"FacilityType": 8, "SlotIndex": 10101, "SlotFacilityDict": {"HallTable1_01": 2}}}}}}})");
    game.WaitForRestaurant();
    const auto& slots = UserData::UserResource().FacilityOwnerSlotDict.At("HallTable1").FacilitySlots;
    // Compared by address: taking slots out and putting them back would give equal text but break
    // a loop that is standing on one of them.
    const auto* first = &*slots.begin();

    GameData::ResetGameData();
    GameData::Facility();
    EXPECT_EQ(&*slots.begin(), first);
    EXPECT_THAT(Spell(UserData::UserResource()), ElementsAre("HallTable1#10101 HallTable1_01=2"));
}

} // namespace
} // namespace ct
