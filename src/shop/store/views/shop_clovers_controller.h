/*
 * Declares the tab whose single fill routine serves both enabling and the callback from its rows.
 */
#pragma once

#include "shop/store/views/redeem_item.h"

namespace ct {

/// The shop's tab of trades for clovers.
class ShopCloversController : public Component {
public:
    void RefreshUI() { LoadingUI(); }

private:
    // Enabling runs the full fill, so balances that changed while the tab was hidden are read
    // afresh.
    void OnEnabled() override { LoadingUI(); }
    void OnClickTrainingBookPlus();
    void OnClickYummyCookiePlus();
    HANDLERS(OnClickTrainingBookPlus, OnClickYummyCookiePlus)

    void LoadingUI();

    Ref<Label> TxtFourLeafClover;
    Ref<Label> TxtTrainingBook;
    Ref<Label> TxtYummyCookie;
    Ref<Node> ObjTrainingBookPlus;
    Ref<Node> ObjYummyCookiePlus;
    Ref<RedeemItem> RowPattern;
    // Passed to ShowAll, where it picks which payment's trades are listed.
    REDEEM_BY redeemBy = REDEEM_BY::FourLeafClover;
    FIELDS(TxtFourLeafClover, TxtTrainingBook, TxtYummyCookie, ObjTrainingBookPlus, ObjYummyCookiePlus, RowPattern,
        redeemBy)

    std::vector<Ref<RedeemItem>> redeemItems;
};

} // namespace ct
