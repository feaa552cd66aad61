#pragma once

#include "engine/reflect/enum.h"
#include "engine/scene/component.h"

namespace ct {

class Label;
class ShopCumulativeItem;
class Slider;

/// The ladder of VIP levels, and the shop's tab that shows it. Levels count from 1, and each needs its points on top
/// of those before it.
class ShopCumulativeController : public Component {
public:
    MEMBER_ENUM(Level_Status, Not_Done, Done_But_Not_Collected, Collected);

    /// One more than the levels that the player's points reach. The second follows the first within a second.
    static int32_t MaxLevelCanBeEarned();
    static int32_t GetMaxLevelCanBeEarned();
    static void ClearCached();
    static Level_Status GetStatus(int32_t level);

    /// The levels claimed without a gap.
    static int32_t GetCurrentLevelDone();
    /// The lowest level not claimed, or else the last; the points towards it, and those that it needs.
    static int32_t GetCurrentDoingLevel();
    static int32_t GetCurrentPoints();
    static int32_t GetCurrentRequiredPoints();
    /// No more than these can be held.
    static int32_t GetMaxPoints();
    static int32_t GetTotalPoints() { return GetMaxPoints(); }
    static bool IsMaxLevel();

    void Refresh();

private:
    void OnEnabled() override { LoadingUI(); }
    void LoadingUI();
    void LoadSideSlider();

    Ref<Slider> SliderTop;
    Ref<Slider> SliderSide;
    Ref<Label> TxtSliderValue;
    Ref<Label> TxtTopLevel;
    Ref<ShopCumulativeItem> RowPattern;
    /// How much of the side bar a level's badge covers, below and above its middle.
    float BadgeBelow = 45;
    float BadgeAbove = 47;
    FIELDS(SliderTop, SliderSide, TxtSliderValue, TxtTopLevel, RowPattern, BadgeBelow, BadgeAbove)

    std::vector<Ref<ShopCumulativeItem>> ShopCumulativeItems;
};

} // namespace ct
