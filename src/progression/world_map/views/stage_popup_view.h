#pragma once

#include "framework/views/base_view.h"
#include "progression/world_map/views/world_map_pieces.h"

namespace ct {

/// What the requirements popup and the stage popup share: a stage, the next one, and what lies between them.
class StagePopupView : public BaseView {
public:
    Ref<Node> ObjStage; ///< The two stages, side by side.
    Ref<Image> ImgCurrentLocation;
    Ref<Label> TxtCurrentLocationName;
    Ref<Node> ObjNextLocation;
    Ref<Image> ImgNextLocation;
    Ref<Label> TxtNextLocationName;
    Ref<Node> ObjRegion; ///< The ticket to the next city.
    Ref<Label> TextRegionTitle;
    Ref<Node> ObjFlyToVenice;
    Ref<Node> ObjFlyToParis;
    Ref<Node> ObjGroupReward;
    Ref<Node> ObjGroupUnlock;
    std::vector<Ref<WorldMapUnlockItem>> UnlockItemList; ///< A hidden pattern for each kind of line.
    Ref<Node> ObjGroupRequirements;
    Ref<Label> TxtRequire;
    Ref<Node> ObjLevelCheck;
    Ref<Node> ObjRequiredUnlockRoom;
    Ref<Label> TxtRequireUnlockRoom;
    Ref<Node> ObjUnlockCheck;
    Ref<Node> ObjComingSoon;
    FIELDS(ObjStage, ImgCurrentLocation, TxtCurrentLocationName, ObjNextLocation, ImgNextLocation, TxtNextLocationName,
        ObjRegion, TextRegionTitle, ObjFlyToVenice, ObjFlyToParis, ObjGroupReward, ObjGroupUnlock, UnlockItemList,
        ObjGroupRequirements, TxtRequire, ObjLevelCheck, ObjRequiredUnlockRoom, TxtRequireUnlockRoom, ObjUnlockCheck,
        ObjComingSoon)

protected:
    /// False when there is no way on to show: for the last stage, or one that does not exist.
    bool ShowRoute(std::string_view region, std::string_view stage);
    void ShowTicket();
    void ShowRewards(bool withIncome);
    /// Answers whether those that it shows are met.
    bool ShowRequirements(bool withRoom);

    void HandOverRequiredTier() const;
    void LookAtRequiredRoom() const;

    const WorldMapConfigLibData* worldMapConfigLibData = nullptr;

private:
    std::string tierRequired;
};

} // namespace ct
