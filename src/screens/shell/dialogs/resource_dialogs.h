#pragma once

#include "data/general_resource_data.h"
#include "screens/shell/dialogs/dialog_view.h"

namespace ct {

class Image;
class Label;

/// Describes an item, and may lead to where it is to be had. See MainGameView::ShowDialogItemInfo.
class DialogItemInfoView : public DialogView {
public:
    Ref<Image> ImgResource;
    Ref<Label> TxtName;
    Ref<Label> TxtDes;
    Ref<Node> ObjGroupFindItem;
    FIELDS(ImgResource, TxtName, TxtDes, ObjGroupFindItem)

    void OnClickFindItem();
    HANDLERS(OnClickFindItem)
    /// The key closes it as it would any view, without the closing sound.
    void OnBackKey() override { BaseView::OnBackKey(); }

private:
    void OnCreated() override;

    GeneralResourceData generalResourceData;
};

/// The two that lead somewhere are also the names of their actions.
ENUM(GO_TO, None, Shop_Main_Currency, Cat_Supply, Close);

/// Shows what the player is short of, and leads to more of it.
class DialogRequestMoreResourceView : public DialogView {
public:
    Ref<Image> ImgResource;
    Ref<Label> TxtValue;
    Ref<Label> TxtGo;
    FIELDS(ImgResource, TxtValue, TxtGo)

    void OnClickBtnGo();
    HANDLERS(OnClickBtnGo)

private:
    void OnCreated() override;
    void SwitchUI(const GeneralResourceData& required);

    GO_TO goTo = GO_TO::None;
};

/// Where to get the ingredients for exploring a dish.
class DialogDevelopFindResourceView : public DialogView {
public:
    void OnBtnClose() { OnClickClose(); }
    void OnBtnStorage();
    void OnBtnItems();
    void OnBtnOffers();
    HANDLERS(OnBtnClose, OnBtnStorage, OnBtnItems, OnBtnOffers)
    void OnBackKey() override { BaseView::OnBackKey(); }
};

} // namespace ct
