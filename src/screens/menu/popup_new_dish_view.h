#pragma once

#include "framework/views/base_view.h"

namespace ct {

class DishInfoUI;
class Graphic;
class Label;
struct MenuConfigsLibData;

/// Presents the dishes in the slot DEVELOP_MENUS, a std::vector<std::string>, one by one and then together. It is
/// here that a new dish goes on the menu, and that a known one turns into clovers.
class PopupNewDishView : public BaseView {
public:
    Ref<ct::DishInfoUI> DishInfoUI;
    Ref<Node> ObjGroupDetailDish;
    Ref<Node> ObjGroupCongrats;
    Ref<ct::DishInfoUI> PrefabDishInfoUI;
    Ref<Node> ObjTxtObtained;
    Ref<Label> TxtFourLeafClover;
    /// Tinted by the dish's rarity.
    std::vector<Ref<Graphic>> ParticleSystemList;
    Ref<Button> BtnConfirm;
    FIELDS(DishInfoUI, ObjGroupDetailDish, ObjGroupCongrats, PrefabDishInfoUI, ObjTxtObtained, TxtFourLeafClover,
        ParticleSystemList, BtnConfirm)

    void OnUIEvent(std::string_view viewName, std::string_view message, const Payload& eventData) override;
    void OnBackKey() override { OnclickConfirmMenu(); }

    void OnclickConfirmMenu();
    void OnClickDishInfo(Ref<ct::DishInfoUI> card);
    HANDLERS(OnclickConfirmMenu, OnClickDishInfo)

private:
    void OnStart() override;
    void LoadUI(size_t index);
    void LoadUICongrats(const std::vector<std::string>& names);
    void ConvertToClovers(std::string_view earnLabel);

    std::vector<std::string> developMenus;
    size_t indexNew = 0;
    const MenuConfigsLibData* menuConfigs = nullptr;
    std::vector<std::string> newMenus;
    int32_t fourLeafCloversConvert = 0;
};

} // namespace ct
