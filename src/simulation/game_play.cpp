/*
 * Ties the restaurant scene together: it owns the controllers, starts them in order and drives
 * them every frame. Other code reaches the controllers through static accessors that go by way of
 * Instance and build each one when first asked for. OnCreated links the scene to the outside, Init
 * prepares it over several frames, and OnUpdate does nothing until Init has finished. The rest
 * finds facility templates and loads character skeletons one at a time through a queue.
 */
#include "simulation/game_play.h"

#include "common/widgets/tilemap_changer.h"
#include "core/game_data.h"
#include "core/main_game.h"
#include "core/rules/game_data_facility.h"
#include "core/scene_link.h"
#include "core/utils/main_game_utils.h"
#include "engine/rig/rig.h"
#include "engine/templates/component_type.h"
#include "engine/templates/templates.h"
#include "engine/ui/widgets/button.h"
#include "progression/tutorial/tutorial_manager.h"
#include "simulation/characters/point_controller.h"
#include "simulation/characters/point_staffs.h"
#include "simulation/characters/rig_skeleton_control.h"
#include "simulation/conductor/background_music.h"
#include "simulation/dining/guests/customer_group_controller.h"
#include "simulation/dining/orders/item_controller.h"
#include "simulation/dining/orders/order_controller.h"
#include "simulation/dining/tables/table.h"
#include "simulation/dining/tables/table_controller.h"
#include "simulation/kitchen/cook_ui.h"
#include "simulation/kitchen/kitchen_controller.h"
#include "simulation/rooms/game_view_ui.h"
#include "simulation/rooms/inside_controller.h"
#include "simulation/staff/staff_controller.h"

#include <algorithm>

namespace ct {

REGISTER_COMPONENT(GamePlay, Component)

namespace {

// Answers questions about the scene for code that reaches it through SceneLink. Those about rooms
// answer false while GameViewUI does not exist.
class SceneAnswers final : public SceneQueries {
public:
    bool CheckLoadFacilityUI(const FacilitySlot& slot) const override
    {
        return GameViewUI::Instance && GameViewUI::Instance->CheckLoadFacilityUI(slot);
    }
    bool IsViewCleaned(IN_VIEW view, int32_t slotIndex) const override
    {
        return GameViewUI::Instance && GameViewUI::Instance->InsideController->IsViewCleaned(view, slotIndex);
    }
    bool IsMatchUnlockRequirements(IN_VIEW view, int32_t slotIndex) const override
    {
        return GameViewUI::Instance
            && GameViewUI::Instance->InsideController->IsMatchUnlockRequirements(view, slotIndex);
    }
    float IncomeCustomer() const override { return GamePlay::Staffs().IncomeCustomer(); }
    bool IsFirstTableWaitingFor(SERVES_TYPE service) const override
    {
        // Looks at the table in the first slot of type HallTable1, and answers false if there is
        // none.
        const Ref<Table> table = GamePlay::Tables().GetTable(FACILITY_TYPE::HallTable1, GameDataFacility::kFirstSlot);
        return table && table->GetServeType() == service;
    }
    bool IsPizzaWaiting() const override { return GamePlay::Kitchens().GetCookUIIsWaitingServePizza() != nullptr; }
    bool IsDishWaiting() const override { return GamePlay::Kitchens().GetCookUIIsWaitingServeFood() != nullptr; }
};

// Later calls return the same object, so references to a controller stay valid as long as its slot
// does.
template <class Controller>
Controller& MadeOnFirstUse(std::optional<Controller>& slot)
{
    return slot ? *slot : slot.emplace();
}

} // namespace

// Defined here, so the controllers' full types are needed in this source alone. Members are
// destroyed in reverse order, so the points outlast the other controllers.
struct GamePlay::Parts {
    std::optional<PointController> pointController;
    std::optional<CustomerGroupController> customerGroupController;
    std::optional<ItemController> itemController;
    std::optional<KitchenController> kitchenController;
    std::optional<OrderController> orderController;
    std::optional<TableController> tableController;
    std::optional<StaffController> staffController;
    BackgroundMusic music;
    SceneAnswers answers;
};

// Constructor and destructor are defined after Parts, because destroying the owned pointer needs
// the complete type.
GamePlay::GamePlay() = default;
GamePlay::~GamePlay() = default;

// Like the other accessors, it needs a live Instance whose parts exist; callers that may run
// outside the scene test Instance first.
PointController& GamePlay::Points()
{
    return MadeOnFirstUse(Instance->parts->pointController);
}

CustomerGroupController& GamePlay::Customers()
{
    return MadeOnFirstUse(Instance->parts->customerGroupController);
}

ItemController& GamePlay::Menus()
{
    return MadeOnFirstUse(Instance->parts->itemController);
}

KitchenController& GamePlay::Kitchens()
{
    return MadeOnFirstUse(Instance->parts->kitchenController);
}

OrderController& GamePlay::Orders()
{
    return MadeOnFirstUse(Instance->parts->orderController);
}

TableController& GamePlay::Tables()
{
    return MadeOnFirstUse(Instance->parts->tableController);
}

StaffController& GamePlay::Staffs()
{
    return MadeOnFirstUse(Instance->parts->staffController);
}

void GamePlay::OnCreated()
{
    // Made before this object becomes the instance, since the accessors reach straight into the
    // parts.
    parts = std::make_unique<Parts>();
    // An object that does not become the instance is not connected, so the scene's signals have
    // one listener of this kind.
    if (BecomeInstance())
        ConnectToRules();
}

void GamePlay::ConnectToRules()
{
    SceneLink::Attach(&parts->answers);
    // The menus are built again whenever this signal comes, in the same way as at the start.
    SceneLink::Tell().MenuChanged.Connect(this, [] { Menus().InitMenus(); });
    SceneLink::Tell().Muted.Connect(
        this, [this](bool muted) { muted ? MuteAllSoundAndMusic() : RestoreAllSoundAndMusic(); });
}

void GamePlay::OnStart()
{
    if (ObjEffectCatCollect)
        ObjEffectCatCollect->SetActive(false);
    // Init runs on as a routine, so the two calls below do not wait for the tutorial or the menus.
    StartRoutine(Init());
    MainGame::Utils().CalculateOfflineTime(true);
    SceneLink::CountOpening();
}

Routine GamePlay::Init()
{
    // The tutorial is waited for first, so menus, staff and visitor countdowns are set up after
    // it.
    co_await MainGame::Tutorial().CoroutineInitTutorial();
    Menus().InitMenus();
    Staffs().InitStaffOwner();
    RequestCheckCatCollect();
    SeedVisitorCountdowns();
    // The tables and points start in the same frame as this, and the first guests look for them.
    co_await NextFrame();
    // Opens the gate in OnUpdate; until then no guests are generated and no skeletons are loaded.
    isAlready = true;
}

void GamePlay::OnUpdate()
{
    if (!isAlready)
        return;
    parts->music.UpdateBGM();
    // New guests come before the update of the groups, and the kitchen after it, so an order
    // placed during that update can be sent on in the same frame.
    GenerateGroupCustomer();
    CheckGenerateVisitorQuest();
    CheckGenerateVisitorWatchAds();
    Customers().UpdateCustomerGroups();
    Orders().SendOrderToKitchen();
    CheckRequestLoadSkeletonData();
}

void GamePlay::OnDestroyed()
{
    parts->music.Stop();
}

void GamePlay::MuteAllSoundAndMusic()
{
    BackgroundMusic::MuteAll();
}

void GamePlay::RestoreAllSoundAndMusic()
{
    BackgroundMusic::RestoreAll();
}

// Builds the template path from room, type and model, and answers an empty string if no such
// template exists, so callers must check before using it.
std::string GamePlay::LoadDataFacility(IN_VIEW view, FACILITY_TYPE type, std::string_view facilityName)
{
    std::string folder = ToString(type);
    std::string model(facilityName);
    // All kinds of hall table share their models, which go by the last two digits.
    if (GameDataFacility::IsHallTable(type) && model.size() >= 2) {
        // Drops the digit that tells the table types apart: HallTable1 with a name ending in 03
        // becomes folder HallTable and model HallTable_03. Shorter names keep their own folder and
        // model.
        folder.pop_back();
        model = folder + "_" + model.substr(model.size() - 2);
    }
    std::string room = ToString(view);
    // The letter is taken as unsigned because tolower is undefined for negative values.
    std::ranges::transform(room, room.begin(), [](unsigned char letter) { return std::tolower(letter); });

    const std::string path = fmt::format("{}/{}/{}/{}", PathUIPrefab, room, folder, model);
    return Templates::Has(path) ? path : "";
}

void GamePlay::ProcessCheckChangeEnvironment(int32_t id)
{
    // Either changer may be missing from a scene; the other still gets its tile.
    for (const Ref<TilemapChanger>& changer : {TilemapChangerFence, TilemapChangerFlowerPot}) {
        if (changer)
            changer->ChangeTile(id);
    }
}

void GamePlay::RequestProcessLoadSkeletonDataAsset(const std::string& name)
{
    // Keeping names unique matters: a waiting character watches for its name to leave the queue,
    // and a second entry would hold it up for another load.
    if (!name.empty() && !IsSkeletonQueued(name))
        requestLoadSkeletonData.push_back(name);
}

bool GamePlay::IsSkeletonQueued(std::string_view name) const
{
    return std::ranges::find(requestLoadSkeletonData, name) != requestLoadSkeletonData.end();
}

// Lets a character wait for its skeleton. The name is taken by value, since the routine outlives
// the call that started it.
Routine GamePlay::CoroutineLoadRigData(std::string name)
{
    if (RigSkeletonControlStatic::HasSkeletonDataAsset(name))
        co_return;
    RequestProcessLoadSkeletonDataAsset(name);
    const Ref<GamePlay> self = this;
    // Ends when the name has left the queue or this object is gone. That does not prove success,
    // so the caller has to check that the skeleton is there.
    while (self && IsSkeletonQueued(name))
        co_await NextFrame();
}

void GamePlay::CheckRequestLoadSkeletonData()
{
    // One loader at a time: a second would take the same front name and then remove one that had
    // not been loaded.
    if (!requestLoadSkeletonData.empty() && !skeletonLoading.IsRunning())
        skeletonLoading = StartRoutine(CoroutineLoadSkeletonData());
}

// A name stays in the queue until its load has ended, well or badly: that is what characters wait for.
Routine GamePlay::CoroutineLoadSkeletonData()
{
    // Names added during a load are picked up by the same run, since the queue is tested again
    // after each one.
    while (!requestLoadSkeletonData.empty()) {
        co_await RigSkeletonControlStatic::LoadSkeletonDataAsset(requestLoadSkeletonData.front());
        requestLoadSkeletonData.pop_front();
    }
}

} // namespace ct
