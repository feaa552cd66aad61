#pragma once

#include "framework/views/base_view.h"
#include "progression/collection/customer_info_ui.h"

namespace ct {

/// The page of the customer named in the slot POPUP_CUSTOMER_INFO, or else of the one shown last.
class PopupCustomerInfoView : public BaseView {
public:
    Ref<ct::CustomerInfoUI> CustomerInfoUI;
    FIELDS(CustomerInfoUI)

    void OnclickDishesInfo(Ref<DishInfoUI> dishInfo);
    void OnclickClose();
    HANDLERS(OnclickDishesInfo, OnclickClose)

    void OnBackKey() override { OnclickClose(); }

private:
    void OnCreated() override;
};

} // namespace ct
