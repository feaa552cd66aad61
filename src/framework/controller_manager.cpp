/*
 * Brings up a named group of controller nodes one after another, spread over frames. The static
 * entry point hands over to the live instance, which looks up the group's record, marks it as
 * loading, creates its nodes in the listed order and marks it as done. The count, the summed time
 * and the log text are members that LoadingControllers resets, so one group should finish before
 * the next begins.
 */
#include "framework/controller_manager.h"

#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "engine/templates/templates.h"
#include "platform/log.h"

#include <algorithm>

namespace ct {
namespace {

/// Hidden, so that it is in its place before its hooks run. Empty when the name is unknown.
Ref<Node> CreateController(const std::string& name, Node* parent)
{
    // A template takes precedence over a component type of the same name.
    if (Templates::Has(name))
        return Templates::InstantiateHidden(name, parent);
    const ComponentType* type = ComponentType::Named(name);
    if (!type)
        return nullptr;
    const Ref<Node> node = Node::Create(name, parent, false);
    node->Adopt(type->Create());
    return node;
}

} // namespace

REGISTER_COMPONENT(ControllerManager, Component)

void ControllerManager::OnCreated()
{
    if (BecomeInstance())
        GetNode()->KeepAcrossScenes();
}

Routine ControllerManager::AsyncLoadingControllers(std::string loadingFrom)
{
    // Instance is read only after this wait, so it has to exist by the next frame rather than at
    // the call.
    co_await NextFrame();
    co_await Instance->LoadGroup(loadingFrom);
}

Routine ControllerManager::LoadGroup(std::string loadingFrom)
{
    if (loadingStatusDic.Get(loadingFrom) == CONTROLLER_LOADING_STATUS::DONE)
        Log::Warning("Already load {}. You are trying to load again!", loadingFrom);
    const auto group = std::ranges::find(ControllerLoadingDataList, loadingFrom, &ControllerLoadingData::LoadingFrom);
    // An unknown group ends here, before any status is set for it.
    if (group == ControllerLoadingDataList.end())
        co_return;

    loadingStatusDic.Set(loadingFrom, CONTROLLER_LOADING_STATUS::LOADING);
    // The fallback is written into the record, so a later load of the group starts with this
    // parent.
    if (!group->ParentTransform)
        group->ParentTransform = GetNode();
    co_await LoadingControllers(group->AssetReferences, group->ParentTransform);
    Log::Info("<color=green> Loading Controllers from {} Done! - Count: {} - Total MS: {} ms</color>", loadingFrom,
        count, totalMilliSeconds);
    loadingStatusDic.Set(loadingFrom, CONTROLLER_LOADING_STATUS::DONE);
}

Routine ControllerManager::LoadingControllers(
    std::vector<std::string> assetReferences, Ref<Node> parentTransform, std::function<void()> callback)
{
    logString.clear();
    totalMilliSeconds = 0;
    count = 0;
    for (const std::string& reference : assetReferences) {
        // Counts names, not successes. If the second of three cannot be created, the log shows [1]
        // and [3] and the count is 3.
        ++count;
        co_await LoadAssetAsync(reference, parentTransform);
    }
    Log::Info("Load controllers: \n{}", logString);
    if (callback)
        callback();
}

Routine ControllerManager::LoadAssetAsync(std::string assetReference, Ref<Node> parentTransform)
{
    const double began = Time::Real();
    Ref<Node> controller;
    // If creation throws, controller stays empty and the name is passed over.
    Guarded(this, [&] { controller = CreateController(assetReference, parentTransform); });
    if (!controller)
        co_return;
    // Moves this one up beside the parent node, before it is activated.
    if (assetReference == "ViewManager" && parentTransform)
        controller->SetParent(parentTransform->Parent());
    controller->SetActive(true);

    // Taken before the frame wait, so it covers creation and activation only. The cast drops the
    // fraction: 0.0129 s counts as 12 ms.
    const auto elapsed = static_cast<int64_t>((Time::Real() - began) * 1000);
    totalMilliSeconds += elapsed;
    logString += fmt::format("[{}]: {} - {}ms\n", count, assetReference, elapsed);
    // Each controller has started before the next one is made.
    co_await NextFrame();
}

} // namespace ct
