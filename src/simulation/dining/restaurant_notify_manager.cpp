/*
 * Keeps a list of places that want attention, oldest first, and shows the bell while the list has
 * entries. Places come and go through the two static calls, which need a live instance. OnUpdate
 * drops destroyed places and rings once the quiet time is over; a tap runs the oldest callback and
 * starts that time again.
 */
#include "simulation/dining/restaurant_notify_manager.h"

#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "platform/log.h"

#include <algorithm>

namespace ct {

REGISTER_COMPONENT(RestaurantNotifyManager, Component)

static constexpr float kQuietSecondsAfterTap = 10;

void RestaurantNotifyManager::OnCreated()
{
    BecomeInstance();
}

void RestaurantNotifyManager::OnStart()
{
    ObjNotify->SetActive(false);
}

void RestaurantNotifyManager::OnUpdate()
{
    timeDelayShowNotify -= Time::Delta();
    // With null, only notices whose place has been destroyed are dropped.
    Forget(nullptr);
    // The test for a visible bell keeps the sound from playing again each frame.
    if (timeDelayShowNotify > 0 || actionNotify.empty() || ObjNotify->IsActiveSelf())
        return;
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_dish_completed);
    ObjNotify->SetActive(true);
}

void RestaurantNotifyManager::AddCallbackNotify(Ref<Object> place, std::function<void()> callback)
{
    if (!Instance) {
        Log::Info("[RestaurantNotifyManager-AddCallbackNotify] instance notify is null");
        return;
    }
    std::vector<Notice>& notices = Instance->actionNotify;
    // A place already listed keeps its position and its first callback; the new callback is
    // discarded.
    if (std::ranges::none_of(notices, [&](const Notice& notice) { return notice.place == place; }))
        notices.push_back({place, std::move(callback)});
}

void RestaurantNotifyManager::RemoveCallbackNotify(const Object* place)
{
    if (Instance)
        Instance->Forget(place);
    else
        Log::Info("[RestaurantNotifyManager-RemoveCallbackNotify] instance notify is null");
}

void RestaurantNotifyManager::Forget(const Object* place)
{
    std::erase_if(actionNotify, [&](const Notice& notice) { return !notice.place || notice.place.Get() == place; });
    if (actionNotify.empty() && ObjNotify)
        ObjNotify->SetActive(false);
}

void RestaurantNotifyManager::OnclickBellNotify()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    Forget(nullptr);
    if (!actionNotify.empty()) {
        // The callback is copied because it may remove its own notice, which would destroy the
        // function while it runs.
        const std::function<void()> goToOldest = actionNotify.front().callback;
        goToOldest();
    }
    ObjNotify->SetActive(false);
    // The notice stays listed after the tap, so the bell returns after 10 seconds unless the place
    // has been removed by then.
    timeDelayShowNotify = kQuietSecondsAfterTap;
}

} // namespace ct
