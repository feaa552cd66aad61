/*
 * Declares the building blocks of the world map popups: the pin of a stage and the line of a
 * reward, both set up through their fields and filled by a Show call. A pin keeps no progress of
 * its own, only what its widgets display.
 */
#pragma once

#include "common/resources/resource_hint_ui.h"
#include "data/enums/progression.h"

namespace ct {

struct WorldMapConfigLibData;

// TypeOf looks these up by name from the reward's ResourceName, so renaming one breaks the match
// with the table.
ENUM(WorldMapUnlockItemType, Unknown, Resource, Room, Menu, Staff, Income);

/// Shows a stage's picture and name.
void ShowStage(const WorldMapConfigLibData& stage, Image& picture, Label& name);

/// A stage's pin on the map of its city.
class WorldMapStageData : public Component {
public:
    // The type needs its ct:: prefix because the field of the same name hides it inside the class.
    ct::WorldMapRegionName WorldMapRegionName = ct::WorldMapRegionName::NewYork;
    ct::WorldMapStageName WorldMapStageName = ct::WorldMapStageName::Stage1;
    Ref<Node> ObjClaimable;
    Ref<Node> ObjDone;
    Ref<Node> ObjLocked;
    Ref<Image> StageImage;
    Ref<Label> TxtStageName;
    OptionalRef<Node> ObjNotifyFly;
    FIELDS(
        WorldMapRegionName, WorldMapStageName, ObjClaimable, ObjDone, ObjLocked, StageImage, TxtStageName, ObjNotifyFly)

    enum class Progress { Passed, Current, Ahead };
    void Show(Progress progress);
    // The picture's tint is the only record of the lock, so the answer holds only after Show, and
    // anything else that changes Grey changes it too.
    bool IsLocked() const { return StageImage->Grey; }
};

/// One thing that moving up from a stage gives or opens.
class WorldMapUnlockItem : public Component {
public:
    WorldMapUnlockItemType UnlockType = WorldMapUnlockItemType::Unknown;
    // A line needs only the widgets that Show uses for its UnlockType; the rest may stay unset.
    OptionalRef<ct::ResourceHintUI> ResourceHintUI;
    OptionalRef<Label> TxtVIPID;
    OptionalRef<Label> TxtMenuName;
    OptionalRef<Image> ImgMenu;
    OptionalRef<Label> TxtIncome;
    FIELDS(UnlockType, ResourceHintUI, TxtVIPID, TxtMenuName, ImgMenu, TxtIncome)

    static WorldMapUnlockItemType TypeOf(const GeneralResourceData& reward);
    void Show(const GeneralResourceData& reward);
};

} // namespace ct
