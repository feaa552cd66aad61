#pragma once

#include "framework/views/base_view.h"

namespace ct {

class Label;
class Table;

/// One line of a receipt.
class FoodBillingDetails : public Component {
public:
    Ref<Label> TxtDish;
    Ref<Label> TxtAmount;
    Ref<Label> TxtPrice;
    Ref<Label> TxtCost;
    FIELDS(TxtDish, TxtAmount, TxtPrice, TxtCost)

    void InitData(std::string_view menuName, int32_t amount, int32_t price, int32_t cost);
};

/// The receipt of the table whose id is in the slot POPUP_BILLING. Closing it takes the money.
class PopupBillingView : public BaseView {
public:
    Ref<Label> TxtRestaurantName;
    Ref<Label> TxtView;
    Ref<Label> TxtOrderNumber;
    Ref<Label> TxtPeople;
    Ref<Label> TxtTimeNow;
    Ref<Label> TxtConsumption;
    Ref<Label> TxtProfit;
    Ref<Label> TxtTip;
    Ref<FoodBillingDetails> PrefabBillingDetails;
    FIELDS(TxtRestaurantName, TxtView, TxtOrderNumber, TxtPeople, TxtTimeNow, TxtConsumption, TxtProfit, TxtTip,
        PrefabBillingDetails)

    void OnclickOk();
    void OnBackKey() override { OnclickOk(); }
    HANDLERS(OnclickOk)

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void LoadUI();

    Ref<Table> table;
};

} // namespace ct
