#pragma once

#include "screens/hud/hud_view.h"

namespace ct {

/// The display over the event map, with the event's currency where the restaurant's shows cash.
class MainEventMapView : public HudView, public SingleInstance<MainEventMapView> {
public:
    Ref<Image> ImgCurrency;
    Ref<Label> TxtCurrency;
    FIELDS(ImgCurrency, TxtCurrency)

    static void PlayEffectAndCollectResource(std::string_view resourceName, int64_t value, Sprite, Vec2 position);

    void RefreshUI() override;

    void OnclickCash();
    void OnclickStaff() { Open("POPUP_STAFF"); }
    void OnClickLeaderBoard();
    void OnClickMileStone() { Open("POPUP_MILESTONE"); }
    void OnClickBackToMapGameplay();
    void OnBackKey() override { OnClickBackToMapGameplay(); }
    HANDLERS(OnclickCash, OnclickStaff, OnClickLeaderBoard, OnClickMileStone, OnClickBackToMapGameplay)

private:
    void OnCreated() override
    {
        HudView::OnCreated();
        BecomeInstance();
    }
    void OnStart() override;
    void OnMessage(std::string_view message, const Payload& data) override;
    Counter CounterOf(std::string_view resourceName) const override;
    void GoHome();

    bool isLeaving = false;
};

/// A view that only shows what its template holds.
class LogoView : public BaseView { };

} // namespace ct
