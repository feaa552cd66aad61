#pragma once

#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"

namespace ct {

class ShopCurrencyItemFree;
struct ShopCurrencyConfigLibData;

/// A pack of diamonds, which comes with as many again the first time.
class ShopCurrencyItem : public Component {
public:
    void LoadingUI(const ShopCurrencyConfigLibData& config, Sprite sprite);
    void RefreshUI();

private:
    void OnClickBuy();
    HANDLERS(OnClickBuy)

    Ref<Label> TxtRewards;
    Ref<Label> TxtPlusRewards;
    Ref<Label> TxtPrice;
    Ref<Label> TxtBonus;
    Ref<ct::Image> Image;
    Ref<Node> GroupMore;
    FIELDS(TxtRewards, TxtPlusRewards, TxtPrice, TxtBonus, Image, GroupMore)

    const ShopCurrencyConfigLibData* configData = nullptr;
};

/// The shop's tab of diamonds.
class ShopCurrencyController : public Component {
public:
    void RefreshItems();

private:
    void OnEnabled() override { LoadingUI(); }
    void LoadingUI();

    Ref<ct::ShopCurrencyItemFree> ShopCurrencyItemFree;
    Ref<ShopCurrencyItem> ShopCurrencyItemMain;
    /// In the order of the paid packs. The last also serves any beyond it.
    std::vector<Sprite> DiamondImageList;
    FIELDS(ShopCurrencyItemFree, ShopCurrencyItemMain, DiamondImageList)

    std::vector<Ref<ShopCurrencyItem>> itemList;
};

} // namespace ct
