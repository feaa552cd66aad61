// The conductor lets groups of guests arrive.

#include "config/menu_tables.h"
#include "core/game_data.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_tier.h"
#include "engine/scene/time.h"
#include "engine/templates/templates.h"
#include "platform/log.h"
#include "progression/tutorial/tutorial_manager.h"
#include "simulation/characters/point.h"
#include "simulation/characters/point_controller.h"
#include "simulation/dining/dice.h"
#include "simulation/dining/guests/customer.h"
#include "simulation/dining/guests/customer_group.h"
#include "simulation/dining/guests/customer_group_controller.h"
#include "simulation/dining/tables/table_controller.h"
#include "simulation/game_play.h"

namespace ct {

// Seats and standing places count alike, because Customer::CalculatePointInView falls back on a
// standing place when it gets no seat.
static int32_t FreeWaitingPlaces()
{
    const PointController& points = GamePlay::Points();
    return static_cast<int32_t>(points.GetPoints(IN_VIEW::Outside, POINT_TYPE::SitWaiting).size()
        + points.GetPoints(IN_VIEW::Outside, POINT_TYPE::StandWaiting).size());
}

void GamePlay::GenerateGroupCustomer()
{
    // The countdown goes on below zero while the tutorial holds guests back, so a group is tried
    // on the first call after the hold ends.
    nextGenerateDeltaTime -= Time::Delta();
    if (nextGenerateDeltaTime > 0)
        return;
    const TutorialManager& tutorial = MainGame::Tutorial();
    if (tutorial.TutorialShowing && !tutorial.IsCompleteTutorialStep(EnumTutorialStep::OutsideConfirmName_InputField))
        return;
    // Reset before the attempt, so one that brings no group also waits the full time.
    nextGenerateDeltaTime = GameData::Tier().CustomerSpawnTime();
    ProcessGenerateGroupCustomer();
}

void GamePlay::ProcessGenerateGroupCustomer()
{
    const POINT_TYPE side = RollSpawnSide();
    const std::optional<Vec2> position = SpawnPosition(side);
    if (!position)
        return;
    // A configured or rolled zero still brings one guest.
    const int32_t guests = std::max(1, CalculateNumberOfCustomer());
    // A group comes whole or not at all: three guests with two places left become a single
    // passer-by from the same side.
    if (FreeWaitingPlaces() < guests)
        return GenerateNPCPassBy(side);

    std::vector<Ref<Customer>> customers;
    for (int32_t guest = 0; guest < guests; ++guest) {
        customers.push_back(Spawn(CustomerRigPrefab, *position)->Get<Customer>());
        // Customer::OnCreated has renamed the node after the customer it drew, so the name can be
        // noted here before the next guest is spawned.
        arrivingFaces.push_back(customers.back()->GetNode()->Name);
    }
    // The names concern this group only; left in place, they would still be handed to the next
    // customers' draw.
    arrivingFaces.clear();
    auto group = std::make_unique<CustomerGroup>(std::move(customers));
    // The routine belongs to the group object, which stays at the same address when the unique_ptr
    // is moved into the controller on the next line.
    StartRoutine(group->CoroutineCalculatePoint());
    Customers().RegisterCustomerGroup(std::move(group));
}

int32_t GamePlay::CalculateNumberOfCustomer()
{
    const int64_t served = MainGame::UserResourceManager().GetUserResourceByCurrentScene().OrderNumber;
    // The table is keyed by the number of the coming order: with 4 served, the row \"5\" decides
    // the size. Without a row the tables decide.
    if (const OrderConfigLibData* scripted = OrderConfig::Instance->Index_OrderNumber.Find(std::to_string(served + 1)))
        return scripted->NumOfCustomer;
    const RangeCustomer range = Tables().CheckTableEmptyToGenerateCustomer();
    // Roll leaves out its upper end, so a range of 2 to 4 needs Roll(2, 5).
    return Roll(range.MinOfCustomers, range.MaxOfCustomers + 1);
}

void GamePlay::GenerateNPCPassBy(POINT_TYPE side)
{
    const std::optional<Vec2> position = SpawnPosition(side);
    if (!position)
        return;
    const Ref<Customer> passerBy = Spawn(CustomerRigPrefab, *position)->Get<Customer>();
    const POINT_TYPE exit = side == POINT_TYPE::SpawnLeft ? POINT_TYPE::RemoveRight : POINT_TYPE::RemoveLeft;
    // The exit lies opposite the spawn side, so the passer-by crosses the street. If there is no
    // such point, CalculatePointLinkView picks a bench or an exit itself.
    passerBy->CalculatePointLinkView(IN_VIEW::Outside, Points().GetPoint(IN_VIEW::Outside, exit));
}

POINT_TYPE GamePlay::RollSpawnSide()
{
    return Roll(0, 2) == 1 ? POINT_TYPE::SpawnRight : POINT_TYPE::SpawnLeft;
}

std::optional<Vec2> GamePlay::SpawnPosition(POINT_TYPE side)
{
    if (const Ref<Point> spawn = Points().GetPoint(IN_VIEW::Outside, side))
        return spawn->Position();
    Log::Error("[GamePlay - ProcessGenerateGroupCustomer] The street has no {} point, so nobody comes", side);
    return std::nullopt;
}

Ref<Node> GamePlay::Spawn(std::string_view templateName, Vec2 position)
{
    // Kept hidden until it has been moved, so it does not show up first at the template's own
    // position.
    const Ref<Node> character = Templates::InstantiateHidden(templateName, CustomerTrans);
    character->SetWorldPosition(position);
    character->SetActive(true);
    return character;
}

} // namespace ct
