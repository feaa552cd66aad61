/*
 * Declares the component that shows a table's dishes and its badge. Its owner registers one click
 * action, then shows food and needs through the public methods. The nodes, images and sprites are
 * assigned from outside through FIELDS, and the methods use most of them without a null check.
 */
#pragma once

#include "data/enums/simulation.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "simulation/dining/orders/menu.h"

#include <functional>

namespace ct {

class Button;
class Image;
class Label;
class SpriteRenderer;

/// The dishes on a table, and the badge above it that asks for an order, the bill or a wipe.
class TableUI : public Component {
public:
    Ref<SpriteRenderer> RenderPizza;
    std::vector<Ref<SpriteRenderer>> RenderFoods;
    Ref<Node> ObjPopup;
    Ref<Node> ObjDishUp;
    Ref<Image> ImgPopup;
    Sprite SprBooking;
    Sprite SprBilling;
    Sprite SprClean;
    Ref<Node> ObjEffectClean;
    Ref<Button> BtnClick;
    Ref<Node> ObjProfit;
    Ref<Image> ImgProfit;
    Ref<Label> TxtProfit;
    FIELDS(RenderPizza, RenderFoods, ObjPopup, ObjDishUp, ImgPopup, SprBooking, SprBilling, SprClean, ObjEffectClean,
        BtnClick, ObjProfit, ImgProfit, TxtProfit)

    void RegisterActionOnClick(std::function<void()> callback) { actionCallback = std::move(callback); }
    void ShowPizza(const Menu& menu);
    void ShowFoods(std::span<const Menu> menus);
    void ShowProfit(Sprite currency, int64_t amount);
    void CleanTable();
    void ActivePopup(TABLE_STATUS need);
    void DeActiveUI();
    void EffectClean(bool show);

    void OnClick();
    HANDLERS(OnClick)

private:
    void ActiveUI();
    void CheckHint(bool show);
    Routine ShowCleaning();

    // May be empty; a click then just puts the badge away.
    std::function<void()> actionCallback;
    // The need that the badge shows now, or EMPTY once it is put away. It is the badge's own copy,
    // apart from the table's Status, and serves to ignore repeats and to find the matching hint.
    TABLE_STATUS status = TABLE_STATUS::UNKNOWN;
};

} // namespace ct
