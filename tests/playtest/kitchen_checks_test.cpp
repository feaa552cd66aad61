/*
 * Damages a kitchen on purpose and checks that the playtest checks name what an order would then
 * lack. One test breaks nodes in a hidden NewYork scene; the other takes staff rows out of a
 * table, after showing that the untouched Paris restaurant raises no problem.
 */
#include "config/world_map_tables.h"
#include "engine/assets/assets.h"
#include "engine/base/strings.h"
#include "engine/templates/templates.h"
#include "framework/sheets/table_loader.h"
#include "playtest/check/scenes/kitchens.h"
#include "playtest/check/scenes/rooms.h"
#include "simulation/kitchen/stations/plate_stations.h"
#include "simulation/rooms/parent_facilities.h"
#include "support/game_test.h"

namespace ct::check {
namespace {

using testing::HasSubstr;
using KitchenChecks = GameTest;

TEST_F(KitchenChecks, CatchWhatWouldLeaveAnOrderUncooked)
{
    const Ref<Node> scene = Templates::InstantiateHidden("NewYork", nullptr);
    // Three changes lead to four problems, which are expected in the order listed below.
    scene->GetInChildren<CookFood>(Hidden::Include)->CookTypes.pop_back();
    scene->Find("KitchenDispenserzone")->Get<ParentFacilityGroup>()->Type = FACILITY_TYPE::KitchenFreezer1;
    // Has to go at once, as CheckKitchen runs before another frame could carry out a deferred
    // removal.
    scene->Find("Sink")->DestroyImmediately();

    Problems problems;
    CheckKitchen(*scene, problems);
    EXPECT_THAT(problems,
        testing::ElementsAre(
            HasSubstr("Risotto"), HasSubstr("FoodCooked"), HasSubstr("PizzaCooked"), HasSubstr("sink")));
}

TEST_F(KitchenChecks, CatchAStationThatNobodyCanBeHiredFor)
{
    Stage("city", "Paris");
    Stage("furnished", "01");
    Problems problems;
    CheckFurnishedRestaurant("Paris", problems);
    EXPECT_THAT(problems, testing::IsEmpty());

    // Colette is the only one who cooks at the fourth cooktop.
    std::vector<std::string> lines = Split(*Assets::ReadText("tables/cities/Paris/WorldMapResourceConfig.tsv"), '\n');
    std::erase_if(lines, [](const std::string& line) { return Contains(line, "\tColette\t"); });
    // Puts the shortened table in force for the second check. `problems` can be reused because the
    // first check left it empty.
    Tables::Parse(Join(lines, "\n"))->OverrideData();
    CheckFurnishedRestaurant("Paris", problems);
    EXPECT_THAT(problems, testing::ElementsAre(HasSubstr("nobody can be hired for CookFood4")));
}

} // namespace
} // namespace ct::check
