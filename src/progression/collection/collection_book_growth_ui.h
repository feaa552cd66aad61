#pragma once

#include "data/enums/progression.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"
#include "engine/ui/widgets/slider.h"

namespace ct {

class CollectionBookGrowthUI;

/// The diary's entry for one stage.
class GrowthItem : public Component {
public:
    Ref<Node> GroupNewYork, GroupVenice, GroupStage;
    Ref<Image> ImageStage;
    Ref<Label> TxtDes;
    FIELDS(GroupNewYork, GroupVenice, GroupStage, ImageStage, TxtDes)

    /// `seconds` since the player began; 0 when nobody noted the time.
    void LoadingUI(
        const CollectionBookGrowthUI& list, WorldMapRegionName region, WorldMapStageName stage, int64_t seconds);
};

struct WorldMapStageSprite {
    ct::WorldMapStageName WorldMapStageName = ct::WorldMapStageName::Stage1;
    ct::Sprite Sprite;
    FIELDS(WorldMapStageName, Sprite)
};

/// The collection book's diary: the stages opened so far, and how long each took.
class CollectionBookGrowthUI : public Component {
public:
    Ref<Label> TxtSliderValue;
    Ref<Slider> SliderGrowth;
    Ref<GrowthItem> GrowthItemPrefab;
    std::vector<WorldMapStageSprite> WorldMapStageSpriteList;
    FIELDS(TxtSliderValue, SliderGrowth, GrowthItemPrefab, WorldMapStageSpriteList)

    Sprite PictureOf(WorldMapStageName stage) const;

private:
    static constexpr size_t totalMap = 12;

    void OnStart() override;
    void AddEntry(const std::string& mapKey, int64_t timestamp) const;
};

} // namespace ct
