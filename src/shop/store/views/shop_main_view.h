#pragma once

#include "engine/reflect/enum.h"
#include "framework/views/base_view.h"

namespace ct {

class Label;
class ShopCloversController;
class ShopCumulativeController;
class ShopCurrencyController;
class ShopItemController;
class ShopPackController;
class TabSwitcher;

ENUM(TAB_SHOP_MAIN, UNKNOWN, BTN_PACK, BTN_CURRENCY, BTN_ITEM, BTN_CLOVERS, BTN_CUMMULATIVE, Total);

/// The shop. It opens on the tab named in the slot OPEN_TAB_NAME, else on one with a red dot, else where it was left.
/// Each tab loads itself whenever it is shown.
class ShopMainView : public BaseView {
public:
    void OnUIEvent(std::string_view viewName, std::string_view message, const Payload& eventData) override;
    void OnBackKey() override { OnClickClose(); }

private:
    void OnStart() override;
    void OnClickClose();
    HANDLERS(OnClickClose)

    void OnclickTabSwitcher(const std::string& tabName, bool isSilent);
    std::string CalculateTabNotify(std::string cachedTabName) const;
    void CheckOnOffMenuList();
    void LoadConsumables();
    void UpdatePacksLater(const Payload& seconds, void (ct::ShopPackController::*update)());
    Routine UpdatePacksAfter(float seconds, void (ct::ShopPackController::*update)());

    Ref<Node> ObjEnergy;
    Ref<Node> ObjCash;
    Ref<Label> TxtEnergy;
    Ref<Label> TxtDiamond;
    Ref<Label> TxtCash;
    Ref<ct::TabSwitcher> TabSwitcher;
    Ref<ct::ShopPackController> ShopPackController;
    Ref<ct::ShopCurrencyController> ShopCurrencyController;
    Ref<ct::ShopItemController> ShopItemController;
    Ref<ct::ShopCloversController> ShopCloversController;
    Ref<ct::ShopCumulativeController> ShopCumulativeController;
    FIELDS(ObjEnergy, ObjCash, TxtEnergy, TxtDiamond, TxtCash, TabSwitcher, ShopPackController, ShopCurrencyController,
        ShopItemController, ShopCloversController, ShopCumulativeController)
};

} // namespace ct
