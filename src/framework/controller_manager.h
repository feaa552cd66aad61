#pragma once

#include "engine/base/ordered_map.h"
#include "engine/reflect/enum.h"
#include "engine/scene/component.h"

namespace ct {

ENUM(CONTROLLER_LOADING_STATUS, NONE, LOADING, DONE);

struct ControllerLoadingData {
    std::string LoadingFrom = "Unknown";
    OptionalRef<Node> ParentTransform;
    /// In the order of creation. Each names a template, or else a component that gets a node of its own.
    std::vector<std::string> AssetReferences;
    FIELDS(LoadingFrom, ParentTransform, AssetReferences)
};

/// Creates the game's controllers, a group at a time. The groups are listed in assets/scenes/launch.xml.
class ControllerManager : public Component, public SingleInstance<ControllerManager> {
public:
    std::vector<ControllerLoadingData> ControllerLoadingDataList;
    FIELDS(ControllerLoadingDataList)

    /// Ends when every controller of the group exists.
    static Routine AsyncLoadingControllers(std::string loadingFrom);

    Routine LoadingControllers(
        std::vector<std::string> assetReferences, Ref<Node> parentTransform, std::function<void()> callback = {});
    Routine LoadAssetAsync(std::string assetReference, Ref<Node> parentTransform);

private:
    void OnCreated() override;
    Routine LoadGroup(std::string loadingFrom);

    int64_t totalMilliSeconds = 0;
    int32_t count = 0;
    std::string logString;
    OrderedMap<std::string, CONTROLLER_LOADING_STATUS> loadingStatusDic;
};

} // namespace ct
