/*
 * Turns an owned slot's model name into nodes in the scene and replaces them when the name
 * changes. Obtain finds or makes the entity for a type and slot index and updates its Name; LoadUI
 * then builds hidden copies in ObjNewList, one per parent, and ActiveNewEntity moves them to
 * ActiveObjList. A busy table keeps its old nodes until ActiveNewEntity is called again. Floors
 * take another path: their nodes stay and their tiles change.
 */
#include "simulation/rooms/facility_entity.h"

#include "common/backdrop/renderer_controller.h"
#include "common/tooltips/tool_tip_view.h"
#include "common/widgets/tilemap_changer.h"
#include "core/game_data.h"
#include "core/rules/game_data_facility.h"
#include "data/restaurant_records.h"
#include "data/user_data.h"
#include "data/world_map_records.h"
#include "engine/base/strings.h"
#include "engine/templates/templates.h"
#include "framework/enum_helpers.h"
#include "platform/log.h"
#include "progression/world_map/world_map_controller.h"
#include "simulation/characters/point.h"
#include "simulation/dining/tables/table.h"
#include "simulation/dining/tables/table_controller.h"
#include "simulation/dining/tables/table_ui.h"
#include "simulation/game_play.h"
#include "simulation/kitchen/kitchen_controller.h"
#include "simulation/rooms/effects.h"
#include "simulation/rooms/game_view_ui.h"
#include "simulation/rooms/outside_controller.h"
#include "simulation/rooms/parent_facilities.h"

#include <algorithm>

namespace ct {
namespace {

void DestroyAll(std::vector<Ref<Node>>& nodes)
{
    // The list is emptied before the first node is destroyed, so code that runs during destruction
    // finds no half-destroyed list. Null entries are skipped.
    for (const Ref<Node>& node : std::exchange(nodes, {})) {
        if (node)
            node->Destroy();
    }
}

/// Hidden ones too: a model is hidden for a moment before it drops into place.
template <class T>
std::vector<Ref<T>> AllIn(const std::vector<Ref<Node>>& nodes)
{
    std::vector<Ref<T>> found;
    for (const Ref<Node>& node : nodes)
        std::ranges::copy(node->GetAllInChildren<T>(Hidden::Include), std::back_inserter(found));
    return found;
}

/// A floor has one template for all its models. The hall's and the street's are cut to the shape of the map.
std::string FloorItemName(FACILITY_TYPE type)
{
    // On a map named "Alpha" the hall floor's template is looked up as "AlphaHallFloor", and
    // during the event as "EventHallFloor". Other floors use the plain type name.
    if (type != FACILITY_TYPE::HallFloor && type != FACILITY_TYPE::OutsideFloorTile)
        return ToString(type);
    const bool isEvent = WorldMapController::WorldMapTypeCurrent() == WorldMapType::EventLDBFake;
    return (isEvent ? "Event" : UserData::WorldMapDataMain().CurrentMapName) + ToString(type);
}

std::optional<int32_t> ModelNumber(std::string_view name)
{
    // The last two characters are read as the number, so "Floor_07" gives 7. A shorter name, or
    // one that ends in something else, gives no number.
    return name.size() < 2 ? std::nullopt : ParseNumber<int32_t>(name.substr(name.size() - 2));
}

} // namespace

FacilityEntity::FacilityEntity(const FacilityPlacement& placement)
    : View(placement.View)
    , Type(placement.Type)
    , Name(placement.Name)
    , SlotIndex(placement.SlotIndex)
{
}

void FacilityEntity::LoadUI(Ref<ParentFacilityGroup> parentGroup, bool playEffect)
{
    if (!parentGroup || IsLoadUIFloor(*parentGroup, playEffect))
        return;
    // Looked up before anything is destroyed, so a name without a template leaves the old model
    // standing.
    const std::string model = FindTemplate(Name);
    if (model.empty())
        return;

    if (parentGroup->ObjVacant)
        parentGroup->ObjVacant->Destroy();
    // A model may still be waiting from an earlier call. Without this its copies would stay in the
    // list and be shown together with the new ones.
    DestroyObjNewList();
    for (const Ref<Node>& parent : parentGroup->ParentList) {
        ObjNewList.push_back(Templates::InstantiateHidden(model, parent));
        PrepareCopy(*ObjNewList.back(), ObjNewList.size() == 1, playEffect);
    }

    // The exchange empties the list, so a later LoadUI does not ask the same points again. The
    // flags are set before the kitchens are told to check.
    for (const Ref<Point>& point : std::exchange(parentGroup->PointNeedInitialList, {}))
        point->RequestInitialize = true;
    GamePlay::Kitchens().CheckInitializePointKitchen();

    // A slot that shows nothing yet is filled at once, whatever the table's status, because there
    // is no model in use to protect.
    if (IsTable() && IsTableBusy() && !ActiveObjList.empty())
        ToolTipView::ShowMessage("DiningReplacedWaiting");
    else
        ActiveNewEntity();
}

std::string FacilityEntity::FindTemplate(std::string_view itemName) const
{
    std::string model = GamePlay::LoadDataFacility(View, Type, itemName);
    if (model.empty())
        Log::Error("[FacilityEntity] Khong ton tai item name: {0}, Level: {1}", ToString(Type), Level);
    return model;
}

void FacilityEntity::PrepareCopy(Node& copy, bool isFirst, bool playEffect) const
{
    using enum FACILITY_TYPE;
    if (const Ref<RendererController> renderer = copy.Get<RendererController>()) {
        if (Type == OutsideWaitingArea)
            GameViewUI::Instance->OutsideController->SetRefToWaitingAreaWelcome(renderer->TxtWelcome);
        else if (Type == VIP1Wall || Type == VIP2Wall || Type == VIP3Wall)
            renderer->SetActiveWallPicture(isFirst);
    }
    // The copy is still hidden here, so the flag is in place before its drop begins.
    if (const Ref<EffectPlacement> placement = copy.Get<EffectPlacement>())
        placement->EffectDust = playEffect;
}

// The result says whether the type is a floor, not whether loading worked. It is true even when
// the model number or template is missing, which keeps LoadUI from treating a floor as furniture.
bool FacilityEntity::IsLoadUIFloor(const ParentFacilityGroup& parentGroup, bool playEffect)
{
    if (!GameDataFacility::IsFacilityFloor(Type))
        return false;
    const std::optional<int32_t> id = ModelNumber(Name);
    if (!id) {
        Log::Error("The floor {} has no model number", Name);
        return true;
    }

    // Nodes are made on the first load alone. Later loads reuse them and change their tiles, so a
    // template is not looked up again while ActiveObjList has entries.
    if (const std::string model = ActiveObjList.empty() ? FindTemplate(FloorItemName(Type)) : ""; !model.empty()) {
        for (const Ref<Node>& parent : parentGroup.ParentList)
            ActiveObjList.push_back(Templates::Instantiate(model, parent));
    }
    if (Type == FACILITY_TYPE::OutsideFloorTile)
        GamePlay::Instance->ProcessCheckChangeEnvironment(*id);
    for (const Ref<TilemapChanger>& changer : AllIn<TilemapChanger>(ActiveObjList))
        changer->ChangeTile(*id);
    // Turning ActivePlacement off makes EffectPlacement::OnStart return early, so a new floor is
    // not hidden and dropped like furniture.
    for (const Ref<EffectPlacement>& placement : AllIn<EffectPlacement>(ActiveObjList)) {
        placement->EffectDust = playEffect;
        placement->ActivePlacement = false;
    }
    return true;
}

bool FacilityEntity::IsTable() const
{
    return GameDataFacility::IsHallTable(Type) || GameDataFacility::IsVIPTable(Type);
}

bool FacilityEntity::IsShell() const
{
    return GameDataFacility::IsFacilityWall(Type) || GameDataFacility::IsFacilityFloor(Type);
}

// A missing table counts as busy, which makes LoadUI hold the new model back. A booked table
// counts as free, so its model can be swapped.
bool FacilityEntity::IsTableBusy() const
{
    const Ref<Table> table = GamePlay::Tables().GetTable(Type, SlotIndex);
    return !table || (table->Status != TABLE_STATUS::EMPTY && table->Status != TABLE_STATUS::BOOKING);
}

// Name changes in Obtain but curName changes when the nodes are swapped, so this is false while a
// new model waits for its table.
bool FacilityEntity::IsInitialized() const
{
    return View != IN_VIEW::Unknown && !Name.empty() && curName == Name && !ActiveObjList.empty();
}

bool FacilityEntity::ActiveNewEntity()
{
    if (ObjNewList.empty())
        return false;
    ApplyObjNewList();
    return true;
}

// The old nodes go before the new list takes their place, as DestroyActiveObjList would otherwise
// destroy the new ones. FacilityPosition comes from a node's first child; with several copies the
// last one that has children decides, and if none has, the earlier value stays.
void FacilityEntity::ApplyObjNewList()
{
    DestroyActiveObjList();
    ActiveObjList = std::exchange(ObjNewList, {});
    for (const Ref<Node>& node : ActiveObjList) {
        node->SetActive(true);
        if (!node->Children().empty())
            FacilityPosition = node->Children().front()->WorldPosition();
    }
    curName = Name;
}

void FacilityEntity::DestroyActiveObjList()
{
    DestroyAll(ActiveObjList);
}

void FacilityEntity::DestroyObjNewList()
{
    DestroyAll(ObjNewList);
}

std::vector<Ref<Point>> FacilityEntity::GetPointActiveObjList() const
{
    return AllIn<Point>(ActiveObjList);
}

std::vector<Ref<TableUI>> FacilityEntity::GetTableUIActiveObjList() const
{
    return AllIn<TableUI>(ActiveObjList);
}

Ref<FacilityEntity> FacilityEntities::Find(FACILITY_TYPE type, int32_t slotIndex) const
{
    const auto found = std::ranges::find_if(
        entities, [&](const auto& entity) { return entity->Type == type && entity->SlotIndex == slotIndex; });
    return found == entities.end() ? nullptr : found->get();
}

// Entities are held by unique_ptr, so they keep their address when the vector grows. For a known
// slot the name alone is updated; the scene does not change until LoadUI is called.
Ref<FacilityEntity> FacilityEntities::Obtain(const FacilityPlacement& placement)
{
    const Ref<FacilityEntity> known = Find(placement.Type, placement.SlotIndex);
    if (!known)
        return entities.emplace_back(std::make_unique<FacilityEntity>(placement)).get();
    known->Name = placement.Name;
    return known;
}

Ref<FacilityEntity> FacilityEntities::Obtain(const FacilitySlot& slot)
{
    return Obtain({GameData::Facility().EntityGroupInView(slot.FacilityTypeString),
        EnumHelpers<FACILITY_TYPE>::Convert(slot.FacilityTypeString), slot.FacilityNameUsing, slot.SlotIndex});
}

// FacilityEntity has no destructor that removes its nodes, so they are destroyed explicitly before
// the entities themselves go at the end of the loop.
void FacilityEntities::Clear()
{
    for (const auto& entity : std::exchange(entities, {}))
        entity->DestroyActiveObjList();
}

} // namespace ct
