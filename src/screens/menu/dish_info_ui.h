#pragma once

#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"

namespace ct {

/// The card of one dish, large or small: it fills whichever of its texts the template has.
class DishInfoUI : public Component {
public:
    Ref<Image> ImgDish;
    OptionalRef<Label> TxtDishName;
    OptionalRef<Label> TxtPriceValue;
    OptionalRef<Label> TxtCostValue;
    OptionalRef<Label> TxtDes;
    OptionalRef<Label> TxtExisted;
    OptionalRef<Node> ObjTagNew;
    /// Whether a dish that is not on the menu yet is a silhouette, in this colour.
    bool EffectDishOwner = false;
    Color ColorUnknown = Color{0, 0, 0, 0.8f};
    FIELDS(
        ImgDish, TxtDishName, TxtPriceValue, TxtCostValue, TxtDes, TxtExisted, ObjTagNew, EffectDishOwner, ColorUnknown)

    std::string MenuName;
    bool IsOwner = false;

    /// Shows the card. A dish that the tables lack is logged, and leaves the card as it was.
    void InitData(std::string_view menuName);

    void OnclickClose();
    HANDLERS(OnclickClose)
};

} // namespace ct
