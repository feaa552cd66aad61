/*
 * Keeps a list of tap targets, each with its own marker, and shows at most one marker at a time.
 * CheckHint changes the list and may request a calculation, which runs ChooseMarker half a second
 * later; that hides every marker and activates the first usable one. objSyncActive is the chosen
 * marker, which can be hidden while a tutorial shows. OnUpdate hides it during the tutorial and
 * asks for a new choice one second after.
 */
#include "progression/hints/hint_gp_controller.h"

#include "common/effects/ui_object_sync.h"
#include "core/hub/main_game_game_settings.h"
#include "core/main_game.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "engine/templates/templates.h"
#include "framework/views/view_manager.h"
#include "progression/tutorial/tutorial_manager.h"
#include "progression/world_map/world_map_controller.h"

#include <algorithm>

namespace ct {

REGISTER_COMPONENT(HintGPController, Component)

namespace {

constexpr float kCalculateDelay = 0.5f;
constexpr float kSecondsAfterTutorial = 1;

bool IsHandOn()
{
    return MainGame::GameSettings().IsHelpingHand;
}

bool IsOnCanvas(HINT_TYPE type)
{
    return type == HINT_TYPE::ProgressionQuest || type == HINT_TYPE::CatUI || type == HINT_TYPE::VisitorUI;
}

/// A hand in the restaurant goes under the display's buttons, and one on a button over them.
Ref<Node> EffectLayerFor(HINT_TYPE type)
{
    const bool isRestaurant = WorldMapController::WorldMapTypeCurrent() == WorldMapType::GamePlay;
    const Ref<BaseView> display = ViewManager::FindViewByName(isRestaurant ? "GameplayMainUI" : "MainEventMap");
    // Null if the display view is not open; AddHint then registers nothing.
    return display ? display->GetNode()->Find(IsOnCanvas(type) ? "UIEffectLayerUI" : "UIEffectLayerScene") : nullptr;
}

} // namespace

void HintGPController::CheckHint(bool active, HINT_TYPE type, Ref<Node> target, bool forceCalculate)
{
    if (!Instance)
        return;
    if (active)
        Instance->AddHint(type, target);
    else
        Instance->RemoveHint(type, target);

    // Removing the target being pointed at resets objSyncActive through Discard, so the second
    // branch picks a successor. Removing another target leaves the hand alone.
    if (!Instance->objSyncActive && !IsHandOn())
        Instance->ClearHint();
    else if (!Instance->objSyncActive || forceCalculate)
        Instance->RequestCalculate();
}

bool HintGPController::IsHintExist(HINT_TYPE type, Ref<Node> target)
{
    return Instance && std::ranges::any_of(Instance->cachedHintDict, [&](const auto& entry) {
        return entry.first == type && entry.second.Target == target;
    });
}

void HintGPController::CalculateShowHintPriority()
{
    if (Instance)
        Instance->ChooseMarker();
}

void HintGPController::HintPause()
{
    if (Instance && Instance->objSyncActive)
        Instance->objSyncActive->Pause();
}

void HintGPController::RequestClearAll()
{
    if (Instance)
        Instance->ClearHint();
}

void HintGPController::AddHint(HINT_TYPE type, Ref<Node> target)
{
    // A target offered while the setting is off or a scene is loading is not remembered and has to
    // be offered again. The same target under another type counts as a separate hint.
    if (!target || WorldMapController::IsLoadingScene() || !IsHandOn() || IsHintExist(type, target))
        return;
    const Ref<Node> layer = EffectLayerFor(type);
    if (!layer)
        return;
    const Ref<UIObjectSync> marker = Templates::Instantiate(MarkerTemplate, layer)->Get<UIObjectSync>();
    marker->Init(target, IsOnCanvas(type) ? UIObjectSync::ObjectType::UI : UIObjectSync::ObjectType::Scene);
    cachedHintDict.emplace(type, Hint{target, marker});
}

// Targets that have been destroyed are swept out on the way.
void HintGPController::RemoveHint(HINT_TYPE type, Ref<Node> target)
{
    std::erase_if(cachedHintDict, [&](const auto& entry) {
        const Hint& hint = entry.second;
        const bool goes = !hint.Target || (entry.first == type && hint.Target == target);
        // The marker's node goes before its entry is erased; otherwise it would stay on the effect
        // layer with no entry leading to it.
        if (goes)
            Discard(hint);
        return goes;
    });
}

void HintGPController::Discard(const Hint& hint)
{
    // CheckHint takes a null objSyncActive as the sign that a new choice is needed.
    if (objSyncActive == hint.Marker)
        objSyncActive = nullptr;
    if (hint.Marker)
        hint.Marker->GetNode()->Destroy();
}

void HintGPController::ClearHint()
{
    // The map is emptied first and the loop walks the old contents, so Discard works on entries
    // that are already out of it.
    for (const auto& [type, hint] : std::exchange(cachedHintDict, {}))
        Discard(hint);
}

void HintGPController::DeactiveHint()
{
    for (const auto& [type, hint] : cachedHintDict) {
        if (hint.Marker)
            hint.Marker->Deactive();
    }
}

void HintGPController::ChooseMarker()
{
    // Hiding comes before the early return, so switching the setting off also takes the old hand
    // away.
    DeactiveHint();
    // The map is sorted by HINT_TYPE, so the lowest enumerator wins. Entries whose target or
    // marker has been destroyed are passed over but stay in the map.
    const auto first = std::ranges::find_if(
        cachedHintDict, [](const auto& entry) { return entry.second.Target && entry.second.Marker; });
    if (!IsHandOn() || first == cachedHintDict.end())
        return;
    objSyncActive = first->second.Marker;
    // During a tutorial the marker is chosen but stays hidden; the countdown in OnUpdate brings a
    // new choice afterwards.
    if (!MainGame::Tutorial().TutorialShowing)
        objSyncActive->Active();
}

void HintGPController::RequestCalculate()
{
    // Requests made while one is waiting join it, so several targets registered within the half
    // second lead to a single choice.
    if (!pendingCalculation)
        pendingCalculation = StartRoutine(CalculateSoon());
}

Routine HintGPController::CalculateSoon()
{
    co_await Seconds(kCalculateDelay);
    ChooseMarker();
}

void HintGPController::OnUpdate()
{
    // Held at 1 while the tutorial shows, then counted down, firing on the frame that crosses
    // zero. With frames of 0.4 s it goes 0.6, 0.2, -0.2 and fires on the third; below zero it
    // rests until the next tutorial.
    float& countdown = requestCalculateHelpingHandAfterTutorialTimestamp;
    if (MainGame::Tutorial().TutorialShowing) {
        if (objSyncActive)
            objSyncActive->Deactive();
        countdown = kSecondsAfterTutorial;
    } else if (countdown > 0 && (countdown -= Time::Delta()) <= 0) {
        RequestCalculate();
    }
}

} // namespace ct
