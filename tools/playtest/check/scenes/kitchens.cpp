/*
 * Checks kitchens from their scene templates, without playing. Each scene that contains a GamePlay
 * is built hidden, inspected and destroyed again, and then the tables of each layer are searched
 * for the gifts on arrival. The two halves share the list of first fittings: the scene check
 * counts the points which those fittings bring into use, and the gift check makes sure that a city
 * hands those same fittings out. A change to that list therefore changes both.
 */
#include "playtest/check/scenes/kitchens.h"

#include "config/world_map_tables.h"
#include "engine/base/fault.h"
#include "engine/templates/template_library.h"
#include "engine/templates/templates.h"
#include "framework/sheets/table_loader.h"
#include "simulation/characters/point.h"
#include "simulation/game_play.h"
#include "simulation/kitchen/kitchen_controller.h"
#include "simulation/kitchen/sink_ui.h"
#include "simulation/kitchen/speed_up.h"
#include "simulation/kitchen/stations/cook_station.h"
#include "simulation/rooms/parent_facilities.h"

#include <algorithm>
#include <set>

namespace ct::check {
namespace {

/// What the tutorial has the player buy before the first guest, and each later city must give on arrival.
constexpr std::array kFirstFittings{FACILITY_TYPE::KitchenSink, FACILITY_TYPE::KitchenDispenserzone,
    FACILITY_TYPE::KitchenChopCut, FACILITY_TYPE::KitchenCooktop};

// Fills a controller of its own with the scene's stations and asks it where each kind of dish
// would go. That answer is then compared with what the stations say of themselves.
void CheckStations(const Node& scene, Problems& problems)
{
    KitchenController kitchen;
    const auto stations = scene.GetAllInChildren<CookStation>(Hidden::Include);
    for (const Ref<CookStation>& station : stations) {
        kitchen.AddKichen(station);
        if (!Templates::Has(station->CookUIPrefab))
            problems.push_back(fmt::format("{}: there is no template {}", station->Path(), station->CookUIPrefab));
    }
    for (const MENU_TYPE kind : kAllKinds) {
        const Ref<CookStation> routed = kitchen.StationFor(kind);
        if (!routed)
            problems.push_back(fmt::format("{}: no station cooks {}", scene.Name, kind));
        for (const Ref<CookStation>& station : stations) {
            // The station that is routed to must list the kind, and no other may. If A and B both
            // list it and A is routed to, B is reported. With no routed station, whichever lists
            // the kind is reported as well.
            if ((std::ranges::count(station->CookTypes, kind) > 0) != (station == routed))
                problems.push_back(fmt::format("{}: its CookTypes are wrong about {}", station->Path(), kind));
        }
    }
}

// Works out which kinds of point would be in use with only the first fittings bought, then
// compares them with what cooking needs.
void CheckPoints(const Node& scene, Problems& problems)
{
    using enum POINT_TYPE;
    // A set, since it matters only that a kind of point occurs, not how often.
    std::set<POINT_TYPE> ready;
    for (const auto& anchor : scene.GetAllInChildren<ParentFacilityGroup>(Hidden::Include)) {
        for (const Ref<Point>& point : anchor->PointNeedInitialList) {
            // Points that wait for other furniture do not count, as the player may not own it yet.
            if (point->View == IN_VIEW::Kitchen && std::ranges::count(kFirstFittings, anchor->Type) > 0)
                ready.insert(point->Type);
        }
    }
    // The drinks station looks for its points once, before any furniture stands.
    ready.erase(BeveragesCooking);
    // The drinks point has to be found among the scene's own nodes; being listed by an anchor is
    // not enough.
    for (const Ref<Point>& point : scene.GetAllInChildren<Point>(Hidden::Include)) {
        if (point->Type == BeveragesCooking && point->View == IN_VIEW::Kitchen)
            ready.insert(BeveragesCooking);
    }
    // Food and pizza need one point for cooking and one for the cooked dish, while appetizers and
    // drinks need only the first.
    for (const POINT_TYPE type :
        {FoodCooking, FoodCooked, PizzaCooking, PizzaCooked, AppetizersCooking, BeveragesCooking}) {
        if (!ready.contains(type))
            problems.push_back(fmt::format("{}: no {} point is in use from the start", scene.Name, type));
    }
}

void CheckArrivalGifts(const Layer& city, Problems& problems)
{
    // This is null for a layer without such a table, and that layer is then passed over.
    const auto* gifts = Tables::FindIn<WorldMapDefaultResourceConfigs>(city.Tables);
    for (const FACILITY_TYPE kind : kFirstFittings) {
        // The underscore ends the name of the kind, so that a longer name which merely begins with
        // it does not match.
        const auto isOfKind = [&](const auto* gift) { return gift->ResourceName.starts_with(ToString(kind) + "_"); };
        if (gifts && std::ranges::none_of(gifts->dataArray(), isOfKind))
            problems.push_back(fmt::format("{}: the restaurant starts without {}", city.Folder, kind));
    }
}

} // namespace

void CheckKitchen(const Node& scene, Problems& problems)
{
    CheckStations(scene, problems);
    CheckPoints(scene, problems);
    // Both a kitchen without a sink and one with two are reported.
    if (scene.GetAllInChildren<SinkUI>(Hidden::Include).size() != 1)
        problems.push_back(scene.Name + ": there must be one sink");
    if (!scene.GetInChildren<SpeedUpTimePerDiamondController>(Hidden::Include))
        problems.push_back(scene.Name + ": nothing offers the speed-up");
}

void CheckKitchens(const GameDesign& design, Problems& problems)
{
    for (const std::string& name : TemplateLibrary::Current().TemplateNames("scene")) {
        Guarded(nullptr, [&] {
            const Ref<Node> scene = Templates::InstantiateHidden(name, nullptr);
            // Scenes without a GamePlay hold no restaurant and are left out without a message.
            if (scene->GetInChildren<GamePlay>(Hidden::Include))
                CheckKitchen(*scene, problems);
            scene->DestroyImmediately();
        });
    }
    for (const Layer& layer : design.Layers)
        CheckArrivalGifts(layer, problems);
}

} // namespace ct::check
