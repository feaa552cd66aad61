#pragma once

#include "data/enums/screens.h"
#include "screens/shell/dialogs/dialog_view.h"

namespace ct {

class Label;

/// A title and a text. See MainGameView::ShowDialogMessage.
class DialogMessageView : public DialogView {
public:
    Ref<Label> TxtTitle;
    Ref<Label> TxtDes;
    FIELDS(TxtTitle, TxtDes)

    void OnClickBtnOK() { OnClickClose(); }
    HANDLERS(OnClickBtnOK)

protected:
    void TakeTexts(SESSION_TYPE slot);

private:
    void OnCreated() override;
};

/// The same, with a way to write to support.
class DialogMessageWithCustomerSupportView : public DialogMessageView {
public:
    void OnClickBtnCustomerSupport();
    HANDLERS(OnClickBtnCustomerSupport)

private:
    void OnCreated() override { TakeTexts(SESSION_TYPE::DIALOG_MESSAGE_WITH_CUSTOMER_SUPPORT); }
};

/// Names the tier that something needs, and leads to the tier screen.
class DialogMessageRestaurantTierView : public DialogView {
public:
    Ref<Label> TxtTier;
    FIELDS(TxtTier)

    void OnClickBtnOK() { OnClickClose(); }
    void OnClickTier();
    HANDLERS(OnClickBtnOK, OnClickTier)
    /// The key closes it as it would any view, without the closing sound.
    void OnBackKey() override { BaseView::OnBackKey(); }

private:
    void OnCreated() override;
};

/// Asks before the shop's items are refreshed for a price.
class DialogWarningShopItemRefreshView : public DialogView {
public:
    Ref<Label> TxtDes;
    FIELDS(TxtDes)

    void OnClose() { OnClickClose(); }
    void OnClickOK();
    HANDLERS(OnClose, OnClickOK)

private:
    void OnCreated() override;
};

class DialogExitGameView : public DialogView {
public:
    void OnClickCancel();
    void OnClickExit();
    HANDLERS(OnClickCancel, OnClickExit)
    void OnBackKey() override { BaseView::OnBackKey(); }

private:
    void OnStart() override;
    void OnEndOfFrame() override;

    int64_t quitAtFrame = 0;
};

} // namespace ct
