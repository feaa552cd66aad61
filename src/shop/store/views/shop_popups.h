/*
 * Declares two popups that fill their labels in OnCreated. Only the redeem popup draws again
 * later, and for that it keeps the chosen currency and its rows between calls.
 */
#pragma once

#include "framework/views/base_view.h"
#include "shop/store/views/redeem_item.h"

namespace ct {

/// The trades for clovers, or for what the slot REDEEM_BY names.
class PopupRedeemView : public BaseView {
public:
    // Goes through the close handler, so the back key plays the same sound as the button.
    void OnBackKey() override { OnClickClose(); }

private:
    void OnCreated() override;
    void OnClickClose();
    HANDLERS(OnClickClose)

    void LoadUI();

    Ref<Node> ObjFourLeafClover;
    Ref<Label> TxtFourLeafClover;
    Ref<Node> ObjTraningBook;
    Ref<Label> TxtTraningBook;
    Ref<Node> ObjTicket;
    Ref<Label> TxtTicket;
    Ref<RedeemItem> RowPattern;
    FIELDS(ObjFourLeafClover, TxtFourLeafClover, ObjTraningBook, TxtTraningBook, ObjTicket, TxtTicket, RowPattern)

    REDEEM_BY redeemBy = REDEEM_BY::FourLeafClover;
    // LoadUI passes this same list to RedeemItem::ShowAll each time it draws.
    std::vector<Ref<RedeemItem>> redeemItems;
};

/// Tells how much waiting one diamond skips.
class PopupSpeedUpTimeInfoView : public BaseView {
public:
    void OnBackKey() override { OnClickClose(); }

private:
    void OnCreated() override;
    void OnClickClose();
    HANDLERS(OnClickClose)

    Ref<Label> TxtSpeedUpCost;
    FIELDS(TxtSpeedUpCost)
};

} // namespace ct
