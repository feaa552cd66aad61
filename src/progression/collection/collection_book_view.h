#pragma once

#include "engine/ui/widgets/slider.h"
#include "framework/views/base_view.h"
#include "framework/views/tab_switcher.h"
#include "progression/collection/customer_info_ui.h"

namespace ct {

/// Every dish and every customer, those still to be found as silhouettes, and the diary of the restaurant's growth.
class CollectionBookView : public BaseView {
public:
    Ref<Node> ObjMainUI;
    Ref<ct::TabSwitcher> TabSwitcher;
    Ref<DishInfoUI> DishPrefab;
    Ref<CustomerInfoUI> CustomerPrefab;
    Ref<Label> TxtDishProgress, TxtNPCProgress;
    Ref<Slider> ProgressDishSlider, ProgressNPCSlider;
    /// Where the book is tossed in from.
    float EnterX = 0;
    float EnterRotation = 0;
    FIELDS(ObjMainUI, TabSwitcher, DishPrefab, CustomerPrefab, TxtDishProgress, TxtNPCProgress, ProgressDishSlider,
        ProgressNPCSlider, EnterX, EnterRotation)

    void OnClickDishTag() { TabSwitcher->SetActiveTab("BtnDish"); }
    void OnClickNPCTag() { TabSwitcher->SetActiveTab("BtnNPC"); }
    void OnclickDishInfo(Ref<DishInfoUI> card);
    void OnclickCustomerInfo(Ref<CustomerInfoUI> card);
    void OnclickClose();
    HANDLERS(OnClickDishTag, OnClickNPCTag, OnclickDishInfo, OnclickCustomerInfo, OnclickClose)

    void OnBackKey() override { OnclickClose(); }

private:
    void OnCreated() override;
    void TossIn() const;
    void FillDishes() const;
    void FillCustomers() const;
};

/// "12/40" on a bar that is as full.
void ShowCollected(Slider& bar, Label& text, size_t collected, size_t total);

} // namespace ct
