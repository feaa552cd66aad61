#include "engine/templates/templates.h"
#include "playtest/check/scenes/kitchens.h"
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
    scene->GetInChildren<CookFood>(Hidden::Include)->CookTypes.pop_back();
    scene->Find("KitchenDispenserzone")->Get<ParentFacilityGroup>()->Type = FACILITY_TYPE::KitchenFreezer1;
    scene->Find("Sink")->DestroyImmediately();

    Problems problems;
    CheckKitchen(*scene, problems);
    EXPECT_THAT(problems,
        testing::ElementsAre(
            HasSubstr("Risotto"), HasSubstr("FoodCooked"), HasSubstr("PizzaCooked"), HasSubstr("sink")));
}

} // namespace
} // namespace ct::check
