#pragma once

#include "framework/views/base_view.h"
#include "progression/world_map/views/world_map_pieces.h"

namespace ct {

/// A city's parts on both faces of the map.
struct WorldMapMapData {
    ct::WorldMapRegionName WorldMapRegionName = ct::WorldMapRegionName::NewYork;
    Color TopColor;
    Color BottomColor;
    Ref<Node> ObjGroup;
    Ref<Node> ObjOn;
    Ref<Node> ObjOff;
    OptionalRef<Node> ObjFlyTo; ///< The flight that starts here. Its clip ends by calling FlyDone.
    Ref<Node> ObjGroupRegion;
    std::vector<Ref<WorldMapStageData>> StageDataList;
    FIELDS(WorldMapRegionName, TopColor, BottomColor, ObjGroup, ObjOn, ObjOff, ObjFlyTo, ObjGroupRegion, StageDataList)
};

/// "PopupWorldMap": one city's four stages, or the three cities and the flight between them.
class PopupWorldMapView : public BaseView {
public:
    Ref<Image> BG;
    Ref<Node> ObjYouAreHereStages;
    Ref<Node> ObjYouAreHereRegion;
    Ref<Node> ObjGlow;
    Ref<Node> ObjGroupStages;
    Ref<Node> ObjGroupRegions;
    Ref<Label> TxtTitle;
    std::vector<Ref<Node>> ObjControlList; ///< Put away during a flight, and the back key with them.
    Ref<Button> BtnTutorial;
    std::vector<WorldMapMapData> WorldMapMapDataList;
    FIELDS(BG, ObjYouAreHereStages, ObjYouAreHereRegion, ObjGlow, ObjGroupStages, ObjGroupRegions, TxtTitle,
        ObjControlList, BtnTutorial, WorldMapMapDataList)

    void OnUIEvent(std::string_view viewName, std::string_view message, const Payload& eventData) override;
    void OnBackKey() override { OnClickClose(); }

    void OnClickClose();
    void OnClickWorldMap();
    /// The player's own city, unless another is named.
    void OnClickRegions(const std::string& region);
    void OnClickCurrentRegion() { OnClickRegions({}); }
    void OnClickStage(Ref<WorldMapStageData> stageData);
    void FlyDone();
    HANDLERS(OnClickClose, OnClickWorldMap, OnClickRegions, OnClickCurrentRegion, OnClickStage, FlyDone)

private:
    enum class SHOW_TYPE { WorldMap, Region };

    void OnStart() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override { LandAtOnce(); }

    void Refresh();
    void ShowFace(SHOW_TYPE face);
    void ShowWorld();
    void ShowRegion();
    void ShowStages(const WorldMapMapData& city);
    void TakeOff();
    void LandAtOnce();

    std::string flyTo;
    std::string regionName;
    bool isFlying = false;
};

} // namespace ct
