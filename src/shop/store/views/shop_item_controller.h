#pragma once

#include "common/widgets/time_counter.h"
#include "shop/store/views/shop_item_item.h"

namespace ct {

/// The shop's tab with the shelf.
class ShopItemController : public Component {
public:
    /// Carries out a refresh for diamonds that has been confirmed, and shows the shelf.
    void Refresh();

private:
    void OnEnabled() override { Refresh(); }
    void OnClickRefreshByDiamond();
    HANDLERS(OnClickRefreshByDiamond)

    void LoadingUI();
    void ProcessRefreshByDiamond();
    void SetAutoRefresh();

    Ref<Label> TxtResetPrice;
    Ref<Label> TxtTimesLeft;
    Ref<TimeCounter> AutoRefreshCounter;
    Ref<TimeCounter> DailyResetTimeCounter;
    Ref<ct::ShopItemItem> ShopItemItem;
    Ref<Node> GODisable;
    FIELDS(TxtResetPrice, TxtTimesLeft, AutoRefreshCounter, DailyResetTimeCounter, ShopItemItem, GODisable)

    std::vector<Ref<ct::ShopItemItem>> itemList;
};

} // namespace ct
