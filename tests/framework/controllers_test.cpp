/*
 * Checks how controller groups are loaded, how data tables become live, and how the session slots
 * treat types. Loading runs in routines, so each test starts one and steps the engine until its
 * results appear. DataController holds both the tables and the slots, and both are looked up by
 * exact type.
 */
#include "config/menu_tables.h"
#include "data/enums/screens.h"
#include "engine/scene/node_tree.h"
#include "engine/templates/templates.h"
#include "framework/controller_manager.h"
#include "framework/data_controller.h"
#include "framework/text/localization.h"
#include "framework/views/view_manager.h"
#include "support/engine_test.h"
#include "support/faults.h"

namespace ct {
namespace {

using ControllersTest = EngineTest;

TEST_F(ControllersTest, AGroupIsMadeFromItsFirstEntryAndOutlivesTheScene)
{
    Templates::Instantiate("TestGroups", Node::Create("Scene"));
    const RoutineHandle loading
        = ControllerManager::Instance->StartRoutine(ControllerManager::AsyncLoadingControllers("Main"));
    // Also ends when the routine does, so a failed load cannot keep the test looping.
    while (!ViewManager::Instance && loading)
        Step();
    // The controllers must not belong to the scene, or they would vanish with it.
    NodeTree::DestroyScene();
    EXPECT_EQ(DataController::Instance->Path(), "TestGroups/DataController");
    EXPECT_EQ(ViewManager::Instance->Path(), "ViewManager");

    ViewManager::Instance->GetNode()->DestroyImmediately(); // before it opens the splash
    Step(3);
    EXPECT_FALSE(loading || Localization::Instance);
}

TEST_F(ControllersTest, ADataGroupMakesItsTablesLiveAndAReloadReplacesThem)
{
    // Loads the group and returns the live table; a second call must put a new object in place of
    // the first.
    const auto load = [this] {
        DataController::Instance->StartRoutine(DataController::LoadGroup<BaseConfig>("ConfigStacks"));
        Step(3);
        return DataController::GetValueWithLabel<MenuConfigs>("tables/base/");
    };
    Templates::Instantiate("DataController", nullptr);
    EXPECT_EQ(DataController::GetValue<MenuConfigs>(), nullptr);
    const int64_t first = load()->InstanceId();
    const MenuConfigs* second = load();
    EXPECT_NE(second->InstanceId(), first);
    EXPECT_EQ(&*MenuConfigs::Instance, second);
    // Asking by the base type finds nothing, though a table derived from it is live.
    EXPECT_EQ(DataController::GetValue<BaseConfig>(), nullptr);
}

TEST_F(ControllersTest, SlotsMatchTheExactType)
{
    DataController::SetSession(SESSION_TYPE::POPUP_STAFF, SUB_TAB::SUB2_TAB);
    // Reading an enum slot as an integer gives the default and leaves the slot filled, so the take
    // that follows still succeeds.
    EXPECT_EQ(DataController::GetSession<int32_t>("POPUP_STAFF"), 0);
    EXPECT_EQ(DataController::TakeSession<SUB_TAB>("POPUP_STAFF"), SUB_TAB::SUB2_TAB);
    EXPECT_EQ(DataController::TakeSession<SUB_TAB>("POPUP_STAFF"), std::nullopt);

    // The literal is stored as a std::string, and an empty one still counts as a value.
    DataController::SetSession("Flag", "");
    EXPECT_EQ(DataController::TakeSession<std::string>("Flag"), "");
    DataController::SetSession("Flag", nullptr);
    EXPECT_FALSE(DataController::HasSession("Flag")) << "a slot is never made without a value";

    const Ref<Node> guest = Node::Create("Guest");
    DataController::SetSession("Guest", guest.Get());
    EXPECT_EQ(DataController::GetSession<Ref<Node>>("Guest").Get(), guest.Get());
    // The slot does not keep the node alive: once the node is destroyed, the stored reference
    // tests false.
    guest->DestroyImmediately();
    EXPECT_FALSE(DataController::GetSession<Ref<Node>>("Guest"));

    ExpectedFaults faults;
    // Taking a slot under the wrong type gives nothing and reports exactly one fault.
    EXPECT_EQ(DataController::TakeSession<int32_t>("Guest"), std::nullopt);
    EXPECT_EQ(faults.Messages.size(), 1u);
}

} // namespace
} // namespace ct
