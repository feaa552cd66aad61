#pragma once

#include "framework/views/base_view.h"

namespace ct {

class DishInfoUI;

/// The card of the dish named in the slot POPUP_DISHES_INFO.
class PopupDishesInfoView : public BaseView {
public:
    Ref<ct::DishInfoUI> DishInfoUI;
    FIELDS(DishInfoUI)

    void LoadUI(std::string_view menuName);
    void OnBackKey() override;

private:
    void OnCreated() override;
};

} // namespace ct
