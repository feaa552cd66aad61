/*
 * Takes one guest from the street to a waiting place, a chair and out again. OnCreated draws who
 * it is and OnStart loads the front and back rigs; after that CalculatePointInView finds a place
 * to wait, and CalculatePointLinkView sends the guest to a chair or away. ArriveAtTarget acts on
 * the type of the point in PointTarget and moves Status on. Status values are compared by order,
 * with BOOKING as the line after which the guest no longer looks for a waiting place. While
 * conversationName is set, dish bubbles and moods are held back.
 */
#include "simulation/dining/guests/customer.h"

#include "common/g_utils.h"
#include "config/customer_tables.h"
#include "core/game_data.h"
#include "core/hub/main_game_config.h"
#include "core/hub/main_single_params.h"
#include "core/main_game.h"
#include "core/rules/game_data_customer.h"
#include "core/rules/game_data_tier.h"
#include "core/rules/session_conversation.h"
#include "data/enums/screens.h"
#include "data/guest_records.h"
#include "data/restaurant_records.h"
#include "data/user_data.h"
#include "engine/templates/component_type.h"
#include "engine/ui/widgets/image.h"
#include "framework/data_controller.h"
#include "framework/views/view_manager.h"
#include "progression/world_map/world_map_controller.h"
#include "simulation/characters/ai_movement.h"
#include "simulation/characters/point.h"
#include "simulation/characters/point_controller.h"
#include "simulation/characters/rig_skeleton_control.h"
#include "simulation/dining/dice.h"
#include "simulation/dining/orders/item_controller.h"
#include "simulation/game_play.h"
#include "simulation/staff/chat_bubble.h"

namespace ct {

REGISTER_COMPONENT(Customer, Guest)

static constexpr int kBenchPercent = 20;
static constexpr size_t kDishesAlwaysSaid = 3;
static constexpr size_t kMostDishesSaid = 6;
static constexpr float kChanceToSayMore = 0.2f;

static Ref<Point> AnyExit()
{
    return GamePlay::Points().GetPoint(
        IN_VIEW::Outside, Roll(0, 2) == 0 ? POINT_TYPE::RemoveLeft : POINT_TYPE::RemoveRight);
}

// Null until the player has opened a first conversation with this customer.
static CustomerConversationData* ConversationsHad(const std::string& customerName)
{
    return UserData::CustomerConversationDatas().Find(&CustomerConversationData::CustomerName, customerName);
}

void Customer::OnCreated()
{
    Guest::OnCreated();
    ObjConversation->SetActive(false);
    // The faces are those already drawn for the group now being spawned; without a GamePlay the
    // list is empty.
    configData = GameData::Customer().GenerateCustomerConfig(
        GamePlay::Instance ? GamePlay::Instance->ArrivingFaces() : std::span<const std::string>());
    // The other methods read configData without a check, so a guest without a row must not come
    // into being.
    if (!configData)
        throw FaultError("the customer table is empty");
    // GamePlay reads this name right after spawning to fill its list of faces.
    GetNode()->Name = configData->CustomerName;
}

void Customer::OnStart()
{
    StartRoutine(LoadRig(configData->CustomerName, configData->SkeletonNameBack));
}

void Customer::OnUpdate()
{
    // The bench that it made for has been replaced.
    if (Status == CUSTOMER_STATUS::LEAVING && !PointTarget)
        HeadOut(AnyExit());
}

void Customer::CalculatePointInView()
{
    // Cleared before the tests below, so the request counts as dealt with even when the guest
    // stays put.
    RequestCalculatePointInview = false;
    if (currentInView != IN_VIEW::Outside || (PointTarget && PointTarget->Type == POINT_TYPE::SitWaiting))
        return;

    // A seat is tried first and a standing place only if there is none. Someone already bound for
    // a seat has returned above.
    Ref<Point> place = GamePlay::Points().GetPoint(currentInView, POINT_TYPE::SitWaiting, true);
    if (!place)
        place = GamePlay::Points().GetPoint(currentInView, POINT_TYPE::StandWaiting, false);
    // A standing place is worth a walk only if it is further up the line: from Index 4 a guest
    // moves to 2 but not to 5. With no target yet, any index will do.
    if (!place || (place->Type == POINT_TYPE::StandWaiting && PointTarget && place->Index >= PointTarget->Index))
        return;
    WalkTo(place);
}

void Customer::RecheckSittingWaiting()
{
    // Meant for guests who have no seat yet; once booked, a guest is past waiting.
    if (Status < CUSTOMER_STATUS::BOOKING && (!PointTarget || PointTarget->Type == POINT_TYPE::StandWaiting))
        CalculatePointInView();
}

bool Customer::CalculatePointLinkView(IN_VIEW view, Ref<Point> point)
{
    switch (view) {
    case IN_VIEW::Outside:
        // A guest with no given point has a one in five chance of trying a bench. If no bench
        // comes back, the exit below is used.
        if (!point && Roll(0, 100) < kBenchPercent)
            point = GamePlay::Points().GetPoint(IN_VIEW::Outside, POINT_TYPE::ParkBenches);
        HeadOut(point ? point : AnyExit());
        return true;
    case IN_VIEW::Hall:
    case IN_VIEW::VIP1:
    case IN_VIEW::VIP2:
    case IN_VIEW::VIP3:
        // The chair chosen first stays, for as long as it exists.
        if (Status >= CUSTOMER_STATUS::BOOKING && PointTarget)
            return true;
        // The one case that returns false: no chair was given. Status is unchanged, so the caller
        // can try again later.
        if (!point)
            return false;
        Status = CUSTOMER_STATUS::BOOKING;
        WalkTo(point);
        return true;
    default: return true;
    }
}

void Customer::HeadOut(Ref<Point> point)
{
    // While this status holds, OnUpdate watches for a target that has vanished and sends the guest
    // to an exit instead.
    Status = CUSTOMER_STATUS::LEAVING;
    WalkTo(point);
    aIMovement->SetSpeed(configData->MovingSpeed, 1);
}

void Customer::ArriveAtTarget()
{
    switch (PointTarget->Type) {
    case POINT_TYPE::RemoveLeft:
    // Reaching either end of the street ends the guest's life.
    case POINT_TYPE::RemoveRight: GetNode()->Destroy(); break;
    case POINT_TYPE::SitWaiting:
        SitDown();
        Status = CUSTOMER_STATUS::WAITING;
        break;
    case POINT_TYPE::StandWaiting:
        SetRigAnimate(EnumAnim::Idle);
        Status = CUSTOMER_STATUS::WAITING;
        break;
    case POINT_TYPE::DiningChair:
        Status = CUSTOMER_STATUS::SITTING;
        SitDown();
        // Only a guest at a dining chair may offer a conversation, not one on a waiting seat or a
        // bench.
        CheckActiveConversation();
        break;
    // Status stays LEAVING during the rest, so a bench that disappears under the guest is noticed
    // by OnUpdate.
    case POINT_TYPE::ParkBenches: StartRoutine(RestOnBench()); break;
    default: break;
    }
}

void Customer::SitDown()
{
    WarpToTarget();
    SetRigAnimate(EnumAnim::Sitting);
}

Routine Customer::RestOnBench()
{
    SitDown();
    // Whole numbers are rolled, so the rest lasts 5, 6, 7, 8 or 9 seconds.
    co_await Seconds(static_cast<float>(Roll(5, 10)));
    HeadOut(AnyExit());
}

void Customer::WarpToTarget()
{
    // Without a rig or a target the guest stays where it is.
    if (!IsReady() || !PointTarget)
        return;
    // Walking on the nav mesh is switched off first, because the warp puts the guest on the seat
    // directly.
    aIMovement->NavMeshIsEnable(false);
    aIMovement->SetTargetWarp(PointTarget);
}

void Customer::SetRigAnimate(EnumAnim anim)
{
    // Every clip set through here is checked against the seat first, so that the rig fits before
    // the clip starts.
    Guest::SetRigAnimate(PreProcessSkeletonDataAsset(anim));
}

EnumAnim Customer::PreProcessSkeletonDataAsset(EnumAnim anim)
{
    if (PointTarget && PointTarget->CharacterBack && (anim == EnumAnim::Sitting || anim == EnumAnim::Eating)) {
        // The flag keeps the back rig from being loaded again for each clip. If that rig is not
        // held, the flag stays false and the guest sits with the ordinary clip on the front rig.
        isRigDataBack
            = isRigDataBack || rigSkeletonControl->LoadSkeletonDataAssetWithName(configData->SkeletonNameBack);
        if (isRigDataBack)
            return anim == EnumAnim::Sitting ? EnumAnim::Sitting_Back : EnumAnim::Eating_Back;
    } else if (std::exchange(isRigDataBack, false)) {
        // Reached once after a back view, since the exchange has cleared the flag. Sitting on a
        // CharacterBack chair gives Sitting_Back on the back rig; a following Idle brings the
        // front rig back here.
        rigSkeletonControl->LoadSkeletonDataAssetWithName(configData->CustomerName);
    }
    return anim;
}

// Adds to the caller's menuDict and returns that same object, so the orders of several guests can
// be gathered in one.
MenuDict& Customer::OrderMenu(MenuDict& menuDict, IN_VIEW fromRoom)
{
    const std::vector<Menu> dishes
        = GamePlay::Menus().GetMenuListFromRoom(GameData::Tier().NumberOfDishesToOrder(), fromRoom);
    for (const Menu& dish : dishes)
        AddToMenuDict(menuDict, dish);
    ShowBubbleMenu(dishes);
    return menuDict;
}

void Customer::ShowBubbleMenu(std::span<const Menu> menus)
{
    if (!conversationName.empty() || !ChatBubble)
        return;
    std::vector<std::string> names;
    // The first three dishes are always named. Each later one has a chance of about one in five,
    // until six names are reached: with five dishes the bubble holds three to five.
    for (size_t index = 0; index < menus.size() && names.size() < kMostDishesSaid; ++index) {
        if (index < kDishesAlwaysSaid || Roll(0.0f, 1.0f) <= kChanceToSayMore)
            names.push_back(menus[index].MenuName);
    }
    if (names.empty())
        return;
    ObjMood->SetActive(false);
    ChatBubble->BubbleOrder(names, Roll(0.0f, 0.5f));
}

bool Customer::SetBubbleData(std::string_view code, float seconds)
{
    // The mood goes even if a conversation then keeps the bubble from being shown.
    ObjMood->SetActive(false);
    return conversationName.empty() && Guest::SetBubbleData(code, seconds);
}

void Customer::ShowMood(Mood mood)
{
    // A mood gives way to an offered conversation and to an open bubble.
    if (!conversationName.empty() || (ChatBubble && ChatBubble->IsActiveBubbleAutoSize()))
        return;
    // The sprites must stand in the order of Mood; at() throws if one is missing for this value.
    ImgMood->SetSprite(MoodSprites.at(static_cast<size_t>(mood)));
    ObjMood->SetActive(true);
}

void Customer::CheckActiveConversation()
{
    const MainSingleParams& params = MainGame::SingleParams();
    if (WorldMapController::WorldMapTypeCurrent() != WorldMapType::GamePlay
        || UserData::UserResource().LevelID < params.AutoDeActiveHintHandAtTierLevel()
        || Roll(0, 100) > params.CustomerGenNewConversationPercent())
        return;

    // Starts with all of this customer's conversations and their weights, then takes out those
    // already had. If A weighs 3 and B weighs 1 and A is known, only B is left to draw.
    OrderedMap<std::string, float> untold;
    for (const auto* row : MainGame::Config().GetCustomerConversationConfigsByCustomerName(configData->CustomerName))
        untold.Set(row->ConversationName, static_cast<float>(row->Weight));
    if (const CustomerConversationData* had = ConversationsHad(configData->CustomerName)) {
        for (const std::string& name : had->ConversationNames)
            untold.Remove(name);
    }
    // Nothing is offered once all of them are known, and the draw below is not given an empty
    // list.
    if (untold.empty())
        return;
    conversationName = GUtils::GetIDWithWeight(untold);
    ObjConversation->SetActive(!conversationName.empty());
}

void Customer::OnclickMe()
{
    if (conversationName.empty())
        return;
    // Stored before the popup is pushed, so that the session already names the conversation when
    // the view opens.
    DataController::SetSession(
        SESSION_TYPE::CUSTOMER_CONVERSATION, SessionConversation{configData->CustomerName, conversationName});
    ViewManager::PushView("PopupCustomerConversation", VIEW_LAYER::POPUP);
    // Has to come before DeactiveConversation, which clears conversationName, the very string
    // passed here by reference.
    SaveConversationToUserData(conversationName);
    DeactiveConversation();
}

void Customer::SaveConversationToUserData(const std::string& name) const
{
    CustomerConversationData* had = ConversationsHad(configData->CustomerName);
    // The customer's first conversation creates the record; later ones add to it.
    if (!had) {
        had = &UserData::CustomerConversationDatas().Add();
        had->CustomerName = configData->CustomerName;
    }
    // Two of a kind may have offered the same one.
    if (std::ranges::find(had->ConversationNames, name) == had->ConversationNames.end())
        had->ConversationNames.push_back(name);
}

void Customer::CustomerLeaving()
{
    GameData::Customer().CollectCustomer(configData->CustomerName);
    // An offer that was not taken up is dropped without being saved, so it can come again with a
    // later guest of this name.
    DeactiveConversation();
}

void Customer::DeactiveConversation()
{
    ObjConversation->SetActive(false);
    // An empty name is what tells the other methods that nothing is on offer, so bubbles and moods
    // may show again.
    conversationName.clear();
}

} // namespace ct
