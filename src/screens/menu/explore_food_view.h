#pragma once

#include "framework/views/base_view.h"

namespace ct {

class FlavorInfo;
class Label;

/// Turns the merge board's best ingredients into pizzas or other dishes. A bool in the slot DEVELOP_PIZZA picks which.
class ExploreFoodView : public BaseView {
public:
    Ref<Node> ObjBtnFoodLight;
    Ref<Node> ObjBtnFoodDisable;
    Ref<Node> ObjBtnBrothLight;
    Ref<Node> ObjBtnBrothDisable;
    Ref<Node> ObjGroupItemFlavor;
    Ref<Node> ObjGroupDishElement;
    /// A counter for each ingredient, in the order of the recipe.
    std::vector<Ref<Label>> TxtFlavors;
    std::vector<Ref<Label>> TxtDishElements;
    Ref<Label> TxtFourLeafClover;
    /// For a pizza, and for a dish. Each must end by calling OnEffectDone.
    OptionalRef<Node> ObjGroupEffects1;
    OptionalRef<Node> ObjGroupEffects2;
    Ref<Button> BtnBlankInfo;
    Ref<Button> BtnDevelop;
    FIELDS(ObjBtnFoodLight, ObjBtnFoodDisable, ObjBtnBrothLight, ObjBtnBrothDisable, ObjGroupItemFlavor,
        ObjGroupDishElement, TxtFlavors, TxtDishElements, TxtFourLeafClover, ObjGroupEffects1, ObjGroupEffects2,
        BtnBlankInfo, BtnDevelop)

    void OnUIEvent(std::string_view viewName, std::string_view message, const Payload& eventData) override;
    void OnBackKey() override { OnclickBack(); }
    void OnEffectDevelopDone();

    void OnclickBack();
    void OnclickFood();
    void OnclickBroth();
    void OnclickDevelop() { Develop(1); }
    void OnclickDevelop10x() { Develop(10); }
    void OnClickRedeem();
    void OnclickInfor(Ref<FlavorInfo> flavor);
    void ShowGuideBook();
    void CheckFirstEnterDevelop();
    HANDLERS(OnclickBack, OnclickFood, OnclickBroth, OnclickDevelop, OnclickDevelop10x, OnClickRedeem, OnclickInfor,
        ShowGuideBook, CheckFirstEnterDevelop)

private:
    void OnStart() override;
    void InitData(bool pizza);
    void LoadText();
    void Develop(int32_t times);
    bool UseResourceToDevelop(int32_t times);
    void OpenGuideBook();

    bool developPizza = false;
    /// The draw, from when it is paid for until it is handed over.
    std::optional<std::vector<std::string>> menuList;
};

class ExploreFoodEffectDone : public Component {
public:
    void OnEffectDone() { GetNode()->GetInParents<ExploreFoodView>()->OnEffectDevelopDone(); }
    HANDLERS(OnEffectDone)
};

} // namespace ct
