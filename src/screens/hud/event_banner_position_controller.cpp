/*
 * Keeps a row of event banners in step with the live events and lends one of them to the tutorial.
 * A refresh first lets events end or begin, then creates, destroys and redraws banners to match.
 * The three banner references are the shared state: null means that the banner doesn't exist, and
 * Banners() gathers the rest. For the tutorial, a condition is chosen from the managers, the
 * matching banner is singled out by hiding the others, and the focus is then recorded so that it
 * can be remembered.
 */
#include "screens/hud/event_banner_position_controller.h"

#include "common/widgets/banner_scroller.h"
#include "data/beginner_event_records.h"
#include "data/user_data.h"
#include "engine/templates/component_type.h"
#include "engine/templates/templates.h"
#include "events/beginner_pass/event_beginner_manager.h"
#include "events/beginner_pass/views/event_beginner_banner_controller.h"
#include "events/event_manager.h"
#include "events/leaderboard/event_ldb_beginner_manager.h"
#include "events/leaderboard/event_ldb_fake_manager.h"
#include "events/leaderboard/views/event_ldb_banner_controller.h"
#include "progression/world_map/world_map_controller.h"

namespace ct {

REGISTER_COMPONENT(EventBannerPositionController, Component)

namespace {

// Clears the caller's reference as well, so Banners() stops listing the node and a later event
// gets a new banner. Does nothing if there is none.
template <class Banner>
void Forget(Ref<Banner>& banner)
{
    if (!banner)
        return;
    banner->GetNode()->SetActive(false);
    banner->GetNode()->Destroy();
    banner = nullptr;
}

/// Shows or takes away a leaderboard family's banner, after letting its event end or a new one begin.
template <class Manager, class Banner>
void CheckAndShowEventLDB(Ref<Banner>& banner, const std::string& name, auto make)
{
    if (Manager::Instance)
        Manager::Instance->CheckAndProcessWhenEventExpired();
    EventManager::CheckAndGenerateNewEventLDB();
    // Read after both the expiry and the generation step, so that the banner reflects their
    // outcome.
    const auto event = Manager::LiveEvent();
    if (event && event->CanShowEventBanner()) {
        // An existing banner is kept and only redrawn below. If none could be made, the reference
        // stays null and the next refresh tries again.
        if (!banner)
            if (Node* made = make(event->GetEventInputData().PrefabBanner, name))
                banner = made->template Get<Banner>();
    } else {
        // Reached when no event is live, but also when a live one doesn't want its banner shown.
        Forget(banner);
    }
    if (banner)
        banner->RefreshUI();
}

// Climbs from the node through its parents to the root. A node counts as within itself.
bool IsWithin(const Node& node, const Node& ancestor)
{
    for (const Node* at = &node; at; at = at->Parent().Get()) {
        if (at == &ancestor)
            return true;
    }
    return false;
}

} // namespace

void EventBannerPositionController::RefreshEventBanner()
{
    // MakeBanner is a private member, so the free template above gets it wrapped in a lambda.
    const auto make = [this](const std::string& prefab, const std::string& name) { return MakeBanner(prefab, name); };
    CheckAndShowEventBeginnerBanner();
    if (eventBeginnerBannerController)
        eventBeginnerBannerController->RefreshUI();
    CheckAndShowEventLDB<EventLDBFakeManager>(eventLDBFakeBannerController, "EventLDBFakeBanner", make);
    CheckAndShowEventLDB<EventLDBBeginnerManager>(eventLDBBeginnerBannerController, "EventLDBBeginnerBanner", make);
}

// The pass belongs to the restaurant: on the event map its banner is left as it is.
void EventBannerPositionController::CheckAndShowEventBeginnerBanner()
{
    // Leaving here also skips the expiry check below, so away from the restaurant even a finished
    // event's banner stays.
    if (WorldMapController::WorldMapTypeCurrent() != WorldMapType::GamePlay)
        return;
    EventBeginnerManager::CheckAndProcessWhenEventFinished();
    EventManager::CheckAndGenerateNewEventLDB();
    if (!EventBeginnerManager::HasEventLive()) {
        Forget(eventBeginnerBannerController);
    } else if (!eventBeginnerBannerController && EventBeginnerManager::Instance) {
        if (const EventBeginnerInputData* input = EventBeginnerManager::Instance->GetEventInputData())
            if (Node* made = MakeBanner(input->PrefabBanner, "EventBeginnerBanner"))
                eventBeginnerBannerController = made->Get<EventBeginnerBannerController>();
    }
}

// Instantiates the template in the row and clears its placement, so offsets, rotation or scale
// saved in the template have no effect.
Node* EventBannerPositionController::MakeBanner(const std::string& prefab, const std::string& name) const
{
    const Ref<Node> banner = Templates::Instantiate(prefab, GroupTransform.Get());
    if (!banner)
        return nullptr;
    banner->Name = name;
    banner->Position = {};
    banner->Rotation = 0;
    banner->Scale = {1, 1};
    return banner.Get();
}

// Built anew at each call, and hidden banners are included; the tap handler in GetFocusEventBanner
// relies on that to show them again.
std::vector<Ref<Node>> EventBannerPositionController::Banners() const
{
    std::vector<Ref<Node>> banners;
    if (eventBeginnerBannerController)
        banners.push_back(eventBeginnerBannerController->GetNode());
    if (eventLDBFakeBannerController)
        banners.push_back(eventLDBFakeBannerController->GetNode());
    if (eventLDBBeginnerBannerController)
        banners.push_back(eventLDBBeginnerBannerController->GetNode());
    return banners;
}

bool EventBannerPositionController::HasAnyBanner() const
{
    return !Banners().empty();
}

// The two tests are independent: a banner exists, and some event wants focus. They need not
// concern the same event, so GetFocusEventBanner can still return null.
bool EventBannerPositionController::IsNeedTutorialTrigger() const
{
    return HasAnyBanner() && GetTutorialTriggerConditon() != EnumCondition::Unknown;
}

// The order is the priority: if both the beginner pass and a leaderboard want focus, the pass is
// chosen and the leaderboard has to wait for a later call.
EnumCondition EventBannerPositionController::GetTutorialTriggerConditon() const
{
    if (EventBeginnerManager::CanTutorialFocus())
        return EnumCondition::EventQuestBeginner;
    if (EventLDBFakeManager::Instance && EventLDBFakeManager::Instance->CanTutorialFocus())
        return EnumCondition::EventLDBFake;
    if (EventLDBBeginnerManager::Instance && EventLDBBeginnerManager::Instance->CanTutorialFocus())
        return EnumCondition::EventLDBBeginner;
    return EnumCondition::Unknown;
}

Ref<Button> EventBannerPositionController::GetFocusEventBanner(EnumCondition condition)
{
    Ref<Button> button;
    if (condition == EnumCondition::EventQuestBeginner)
        button = eventBeginnerBannerController ? eventBeginnerBannerController->BtnEvent : nullptr;
    else if (condition == EnumCondition::EventLDBFake)
        button = eventLDBFakeBannerController ? eventLDBFakeBannerController->BtnEvent : nullptr;
    else if (condition == EnumCondition::EventLDBBeginner)
        button = eventLDBBeginnerBannerController ? eventLDBBeginnerBannerController->BtnEvent : nullptr;
    else
        return nullptr;

    // Without the banner there is nothing to tap that would bring the others back.
    if (!button)
        return nullptr;
    // The button may sit deep inside its banner, so the banner to spare is found by ancestry
    // rather than by comparing nodes.
    for (const Ref<Node>& banner : Banners()) {
        if (!IsWithin(*button->GetNode(), *banner))
            banner->SetActive(false);
    }
    BannerScroller->ScrollBanner(true);
    // Once, when the player taps it: the others come back.
    button->OnClick.Add(this, [row = Ref<EventBannerPositionController>(this), button] {
        // The row may be gone by the time of the tap, hence the captured reference and this test.
        if (!row)
            return;
        // The list is asked for again, so banners made or destroyed since the focus began are
        // handled correctly.
        for (const Ref<Node>& banner : row->Banners())
            banner->SetActive(true);
        // Removes the handler by the same owner that it was added with, which is what makes it run
        // once.
        if (button)
            button->OnClick.Remove(row.Get());
    });
    return button;
}

// The pass has one flag in the user's data, written unconditionally. The leaderboard flags belong
// to a live event, so without one there is nothing to mark. Other conditions are ignored.
void EventBannerPositionController::SaveFocusEventBanner(EnumCondition condition)
{
    if (condition == EnumCondition::EventQuestBeginner) {
        UserData::EventBeginnerUserDataV2().WasFocusEvent = true;
    } else if (condition == EnumCondition::EventLDBFake) {
        if (EventLDBFakeManager::HasEventLive())
            EventLDBFakeManager::LiveEvent()->GetEventUserData().WasTutorialFocused = true;
    } else if (condition == EnumCondition::EventLDBBeginner) {
        if (EventLDBBeginnerManager::HasEventLive())
            EventLDBBeginnerManager::LiveEvent()->GetEventUserData().WasTutorialFocused = true;
    }
}

} // namespace ct
