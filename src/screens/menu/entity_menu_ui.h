#pragma once

#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"

namespace ct {

class TierStarController;
struct MenuOwner;
struct MenuLevelConfigsLibData;

/// A dish on the menu screen. It has one layout for a dish that is known and another for one still to be found.
class EntityMenuUI : public Component {
public:
    Ref<Node> ObjOwner;
    Ref<Image> ImgDishes;
    Ref<Label> TxtName;
    Ref<Node> ObjRating;
    Ref<Label> TxtScoreValue;
    Ref<Label> TxtCostValue;
    Ref<Label> TxtPriceValue;
    Ref<Label> TxtSoldValue;
    Ref<Node> ObjHintUpgrade;
    Ref<Node> ObjBGClassic;
    Ref<Node> ObjBGClassicMax;
    Ref<ct::TierStarController> TierStarController;
    Ref<Node> ObjLocked;
    Ref<Node> ObjRatingLocked;
    Ref<Label> TxtScoreLockedValue;
    Ref<Label> TxtCostLockedValue;
    Ref<Label> TxtPriceLockedValue;
    Ref<Label> TxtDesLocked;
    FIELDS(ObjOwner, ImgDishes, TxtName, ObjRating, TxtScoreValue, TxtCostValue, TxtPriceValue, TxtSoldValue,
        ObjHintUpgrade, ObjBGClassic, ObjBGClassicMax, TierStarController, ObjLocked, ObjRatingLocked,
        TxtScoreLockedValue, TxtCostLockedValue, TxtPriceLockedValue, TxtDesLocked)

    std::string MenuName;

    void ScrollCellDataCallback(std::string menuName) { InitData(std::move(menuName)); }
    void InitData(std::string menuName);
    void LoadUI();
    void Deactive() { SetActive(false); }

    void OnclickLocked();
    HANDLERS(OnclickLocked)

    /// At the last blank or punctuation that leaves room for the dots.
    static std::string Truncate(std::string_view text, size_t maxCharacters);

private:
    void ShowOwned(const MenuOwner& menuOwner, const MenuLevelConfigsLibData& level);
    void ShowLocked(std::string_view descriptionKey, const MenuLevelConfigsLibData& level);
    void TruncateAndSetText(std::string_view text);
    /// Nothing while the box has no text to judge by.
    std::optional<size_t> CalculateMaxCharacters() const;
};

} // namespace ct
