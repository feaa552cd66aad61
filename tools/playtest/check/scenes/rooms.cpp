/*
 * Looks at restaurants in a running game, through the same singletons that the game uses.
 * CheckRooms starts one playthrough, moves it from city to city, checks each city as it is on
 * arrival, and then furnishes it with one model after another and checks again. The checks take no
 * restaurant as an argument, so the wanted stage must be set before they are called. Each gets an
 * Inspection, which puts the city's name before a problem and keeps repeated ones out.
 */
#include "playtest/check/scenes/rooms.h"

#include "config/menu_tables.h"
#include "config/staff_tables.h"
#include "config/tier_tables.h"
#include "config/world_map_tables.h"
#include "core/game_data.h"
#include "core/rules/game_data_facility.h"
#include "engine/navigation/nav_surface.h"
#include "framework/enum_helpers.h"
#include "playtest/playthrough.h"
#include "playtest/stages.h"
#include "simulation/characters/point_controller.h"
#include "simulation/characters/point_staffs.h"
#include "simulation/dining/tables/table.h"
#include "simulation/dining/tables/table_controller.h"
#include "simulation/dining/tables/table_ui.h"
#include "simulation/game_play.h"
#include "simulation/kitchen/cook_ui.h"
#include "simulation/rooms/effects.h"
#include "simulation/rooms/game_view_ui.h"
#include "simulation/rooms/inside_controller.h"
#include "simulation/rooms/outside_controller.h"
#include "simulation/rooms/parent_facilities.h"
#include "simulation/rooms/unlock_requirement.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>
#include <set>

namespace ct::check {
namespace {

// How far from its goal a path may end and still count as arriving, in the units of world
// positions.
constexpr float kArrivalDistance = 0.1f;

// Holds references to the name and the list, so it must not outlive them. The two entry points
// below make a new one for each check.
class Inspection {
public:
    Inspection(const std::string& map, std::vector<std::string>& problems)
        : map(map)
        , problems(problems)
    {
    }

    // The problem's arguments are evaluated and formatted even when the condition holds, so they
    // must be valid in either case.
    template <class... Args>
    void Expect(bool holds, fmt::format_string<Args...> problem, Args&&... args) const
    {
        const std::string line = map + ": " + fmt::vformat(problem, fmt::make_format_args(args...));
        // The furnished checks run once for each model, and without this search the same problem
        // could be listed three times for one city.
        if (!holds && std::ranges::count(problems, line) == 0)
            problems.push_back(line);
    }

private:
    const std::string& map;
    std::vector<std::string>& problems;
};

// Finds hidden nodes too, so a result here does not mean that the thing is in use now. Callers
// that care must ask, as CheckPostsAreManned does.
template <class T>
std::vector<Ref<T>> AllInScene()
{
    return GamePlay::Instance->GetNode()->GetAllInChildren<T>(Hidden::Include);
}

int32_t CountPoints(const std::vector<Ref<Point>>& points, POINT_TYPE type)
{
    return static_cast<int32_t>(std::ranges::count(points, type, [](const Ref<Point>& point) { return point->Type; }));
}

void CheckFixedPoints(const Inspection& inspect)
{
    using enum POINT_TYPE;
    // A point counts only in the room it is listed for: a Distracted point in the hall does not
    // make up for a missing one in the kitchen.
    const std::map<IN_VIEW, std::vector<POINT_TYPE>> needed = {
        {IN_VIEW::Outside, {SpawnLeft, SpawnRight, RemoveLeft, RemoveRight, ParkBenches, StandWaiting, Distracted}},
        {IN_VIEW::Hall, {PortalOutsideHall, VisitorQuest, VisitorWatchAds, Distracted}},
        {IN_VIEW::Kitchen, {Distracted}},
    };
    const std::vector<Ref<Point>> points = AllInScene<Point>();
    for (const auto& [view, types] : needed) {
        for (const POINT_TYPE type : types) {
            inspect.Expect(
                std::ranges::any_of(points, [&](const auto& p) { return p->View == view && p->Type == type; }),
                "{} has no {} point", ToString(view), ToString(type));
        }
    }
}

// An order needs both a table that takes a group of its size and as many places to stand and wait
// as it has guests.
void CheckScriptedOrders(const Inspection& inspect)
{
    const int32_t waitingPlaces = CountPoints(AllInScene<Point>(), POINT_TYPE::StandWaiting);
    for (const auto* order : OrderConfig::Instance->dataArray()) {
        const int32_t guests = order->NumOfCustomer;
        const auto seats = [&](const Ref<Table>& table) {
            // Only a table with a facility counts. One with MinOfSeats 2 and NumberOfSeats 4 takes
            // a group of 3, but not one of 1 or 5.
            return table->Facility && table->MinOfSeats <= guests && guests <= table->NumberOfSeats;
        };
        inspect.Expect(std::ranges::any_of(GamePlay::Tables().Tables, seats) && guests <= waitingPlaces,
            "there is no room for the guests of order {}", order->OrderNumber);
    }
}

bool HasCookingPoint(SERVES_TYPE job)
{
    return std::ranges::any_of(
        AllInScene<Point>(), [&](const Ref<Point>& point) { return CookUI::GetServesType(point->Type) == job; });
}

// Goes through the staff on offer, not through everyone in StaffConfigs. Each needs a work place,
// and a cook also needs a point for each of their jobs.
void CheckStaff(const Inspection& inspect)
{
    for (const auto* offer : WorldMapResourceConfig::Instance->dataArray()) {
        if (offer->ResourceGroup != ToString(RESOURCE_GROUP::Staff))
            continue;
        const std::string& name = offer->ResourceType;
        inspect.Expect(GamePlay::Instance->PointStaffs->PointStaffWithName(name), "{} has no work place", name);

        const StaffConfigsLibData* member = StaffConfigs::Instance->Index_StaffName.Find(name);
        if (!member || member->StaffType != ToString(STAFF_TYPE::Cook))
            continue;
        // The message names the cook but not the job, so two jobs without a point still give a
        // single line.
        for (const std::string& job : member->ServesType)
            inspect.Expect(HasCookingPoint(EnumHelpers<SERVES_TYPE>::Convert(job)), "{} has nowhere to cook", name);
    }
}

/// Every station that the furniture brings into use has someone who can be hired to cook at it.
void CheckPostsAreManned(const Inspection& inspect)
{
    std::set<SERVES_TYPE> manned;
    for (const auto* offer : WorldMapResourceConfig::Instance->dataArray()) {
        // An offer without slots cannot be taken up, so it is treated as if it named nobody.
        const StaffConfigsLibData* member
            = offer->ResourceGroup == ToString(RESOURCE_GROUP::Staff) && offer->TotalSlots > 0
            ? StaffConfigs::Instance->Index_StaffName.Find(offer->ResourceType)
            : nullptr;
        // Jobs count whatever the type of staff, and a null member adds none.
        for (const std::string& job : member ? member->ServesType : std::vector<std::string>())
            manned.insert(EnumHelpers<SERVES_TYPE>::Convert(job));
    }
    for (const Ref<Point>& point : AllInScene<Point>()) {
        const SERVES_TYPE job = CookUI::GetServesType(point->Type);
        // A point passes if it is not for cooking, if it is switched off, or if somebody on offer
        // does its job. Because switched-off points pass, this check only tells something once the
        // furniture stands.
        inspect.Expect(job == SERVES_TYPE::Unknown || !point->IsActiveInHierarchy() || manned.contains(job),
            "nobody can be hired for {}", ToString(job));
    }
}

void CheckQueue(const Inspection& inspect)
{
    const size_t spots = GameViewUI::Instance->OutsideController->ObjWaitSpotList.size();
    // Compares the two by value. A plain comparison would turn a negative WaitSpot into a huge
    // unsigned number and report the queue as too short.
    for (const TierLibData* tier : Tier::Instance->dataArray())
        inspect.Expect(std::cmp_less_equal(tier->WaitSpot, spots), "the queue is too short for {}", tier->TierName);
}

// Expects the furnished stage, in which each slot of the current map is filled and no area is
// locked any more.
void CheckSlots(const Inspection& inspect)
{
    const GameDataFacility& facility = GameData::Facility();
    const InsideController& inside = *GameViewUI::Instance->InsideController;
    for (const FACILITY_TYPE type : EnumHelpers<FACILITY_TYPE>::GetValues()) {
        const IN_VIEW room = facility.EntityGroupInView(type);
        for (const int32_t slot : facility.GetFacilitySlotIndexListInMapCurrent(type)) {
            const Ref<Table> table = GamePlay::Tables().GetTable(type, slot);
            // A table knows its own anchor. Other furniture is looked up in the outside or the
            // inside controller, depending on the room it belongs to.
            const Ref<ParentFacilityGroup> anchor = table ? table->ParentFacilityGroup
                : room == IN_VIEW::Outside
                ? GameViewUI::Instance->OutsideController->ParentFacilitiesController->GetParent(type, slot)
                : inside.GetParent(type, slot);
            inspect.Expect(anchor && anchor->GetNode()->GetInChildren<EffectPlacement>(), "{} does not show in slot {}",
                ToString(type), slot);
            // Lock signs belong to an area, and an area is known by the first slot of its hundred:
            // slot 203 gives 203 - 3 + 1 = 201. Only tables are asked for one.
            inspect.Expect(!table || inside.IsMatchUnlockRequirements(room, slot - slot % 100 + 1),
                "the area of {} in slot {} has no lock sign", ToString(type), slot);
        }
    }
    // With everything furnished, a sign that is still active has a requirement that was not met.
    for (const Ref<UnlockRequirement>& sign : inside.UnlockRequirements)
        inspect.Expect(!sign->IsActiveSelf(), "{} never opens", sign->Path());
}

void CheckTables(const Inspection& inspect)
{
    for (const Ref<Table>& table : GamePlay::Tables().Tables) {
        // Hidden::Include is not passed here, unlike in AllInScene. Spare chairs are accepted,
        // missing ones are not.
        const int32_t chairs = CountPoints(table->GetNode()->GetAllInChildren<Point>(), POINT_TYPE::DiningChair);
        inspect.Expect(chairs >= table->NumberOfSeats, "{} has only {} chairs", table->TableID, chairs);
        inspect.Expect(table->Point && table->TableUI, "{} cannot be served", table->TableID);
        // If two tables share an ID, the lookup returns the same one for both, and the other then
        // differs from it.
        inspect.Expect(GamePlay::Tables().FindTable(table->TableID).Get() == table.Get(), "two tables are called {}",
            table->TableID);
    }
}

void CheckReach(const Inspection& inspect)
{
    // The point is used at once, so there must be a SpawnLeft point outside. CheckFixedPoints asks
    // for the same one.
    const Vec2 start = GamePlay::Points().GetPoint(IN_VIEW::Outside, POINT_TYPE::SpawnLeft, false)->Position();
    const auto walkTo = [&](const Node& place) {
        const std::vector<Vec2> way = NavSurface::Instance->Mesh().FindPath(start, place.WorldPosition());
        // The end of the path is measured, not just whether there is one. An empty path counts as
        // staying at the start, so only a place right beside the start passes with it. An end 0.05
        // away passes; one 0.25 away is reported as 0.25 short.
        const float shortBy = Distance(way.empty() ? start : way.back(), place.WorldPosition());
        inspect.Expect(shortBy <= kArrivalDistance, "the way to {} at {:.1f} {:.1f} ends {:.2f} short", place.Path(),
            place.WorldPosition().x, place.WorldPosition().y, shortBy);
    };
    for (const Ref<Point>& point : AllInScene<Point>()) {
        if (point->Type != POINT_TYPE::Unknown)
            walkTo(*point->GetNode());
    }
    // The waiting spots are plain nodes and not points, so the loop above does not reach them.
    for (const Ref<Node>& spot : GameViewUI::Instance->OutsideController->ObjWaitSpotList)
        walkTo(*spot);
}

} // namespace

void CheckNewRestaurant(const std::string& map, std::vector<std::string>& problems)
{
    // The checks are listed as plain function pointers, so a new one must have the same signature.
    for (const auto check : {CheckFixedPoints, CheckScriptedOrders, CheckStaff, CheckQueue})
        check({map, problems});
}

void CheckFurnishedRestaurant(const std::string& map, std::vector<std::string>& problems)
{
    for (const auto check : {CheckSlots, CheckTables, CheckReach, CheckPostsAreManned})
        check({map, problems});
}

void CheckRooms(const PlaythroughOptions& options, std::vector<std::string>& problems)
{
    PlaythroughOptions fresh = options;
    // Only the copy is changed, so the caller keeps its own directory and this run does not use
    // it.
    fresh.dataDir.clear();
    Playthrough game(fresh);
    Stages::Set(game, "open");

    std::vector<std::string> cities;
    // The keys are views of text that the config owns. Copies stay valid whatever a change of city
    // does to the tables.
    for (const std::string_view city : WorldMapConfig::Instance->Group_MapName.Keys())
        cities.emplace_back(city);
    for (const std::string& city : cities) {
        Stages::Set(game, "city", city);
        // This has to come before the first furnishing, which changes the same running restaurant.
        CheckNewRestaurant(city, problems);
        for (const char* model : {"01", "02", "03"}) {
            Stages::Set(game, "furnished", model);
            CheckFurnishedRestaurant(city, problems);
        }
    }
}

} // namespace ct::check
