#pragma once

#include "core/display_link.h"
#include "engine/render/sprite.h"
#include "framework/views/base_view.h"

#include <set>

namespace ct {

class Animator;
class Box;
class EventBannerPositionController;
class Image;
class Label;

/// What the displays of the restaurant and of the event map have in common: counters that resources fly to, the
/// event banners, the short cut to a waiting visitor, and the buttons that both have. While it is the display of the
/// map shown, it answers the rules' questions about those.
class HudView : public BaseView, public CollectEffect, public VisitorHint {
public:
    Ref<Label> TxtGem;
    Ref<Animator> AnimCash;
    Ref<Animator> AnimDiamond;
    Ref<Node> ObjVisitor;
    Ref<Image> ImageVisitor;
    /// Where the helping hand goes when it points into the restaurant, and when it points at the display.
    Ref<Node> UIEffectLayerScene;
    Ref<Node> UIEffectLayerUI;
    Ref<ct::EventBannerPositionController> EventBannerPositionController;
    std::string CounterClip;
    FIELDS(TxtGem, AnimCash, AnimDiamond, ObjVisitor, ImageVisitor, UIEffectLayerScene, UIEffectLayerUI,
        EventBannerPositionController, CounterClip)

    /// The display of whichever map is shown; empty when there is none.
    static Ref<HudView> Current();

    virtual void RefreshUI() = 0;
    void OnUIEvent(std::string_view viewName, std::string_view message, const Payload& eventData) final;
    bool HasVisitorHint() const;
    /// Flies what has already been granted from a screen point to its counter, if this display has one.
    void FlyToCounter(std::string_view resourceName, int64_t value, Sprite sprite, Vec2 position);
    void PlayCollectEffect(std::string_view resourceName, int64_t value, Sprite sprite, Vec2 position) override;
    bool IsVisitorHintShown() const override;

    /// A click, then that action.
    void Open(const std::string& actionName);
    void OnclickStore() { Open("POPUP_STORE"); }
    void OnclickMenu() { Open("POPUP_MENU"); }
    void OnclickDiamondBtn();
    void OnClickAdsCampaign();
    void OnClickBtnVisitor();
    HANDLERS(Open, OnclickStore, OnclickMenu, OnclickDiamondBtn, OnClickAdsCampaign, OnClickBtnVisitor)

protected:
    struct Counter {
        Ref<Box> Target;
        Ref<Animator> Bounce;
    };

    static void PlayClick();

    /// Gets this view's messages, except "REFRESH_UI" and "VISITOR_ADS".
    virtual void OnMessage(std::string_view message, const Payload& data) = 0;
    /// Empty for a resource that has none. Here: cash and diamonds.
    virtual Counter CounterOf(std::string_view resourceName) const;

    void OnCreated() override;
    /// Hides the visitor's short cut and follows the player's resources from now on.
    void OnStart() override;
    void OnDestroyed() override;

    /// A counter stands still while its resource is in the air, so that it changes on arrival.
    void RefreshCounters(Label& money, std::string_view moneyName);
    void CheckVisitorWatchAdsUI();
    void ShowDiamondShop();
    void ShowAdsCampaign();

private:
    Routine FocusVisitor();

    std::set<std::string, std::less<>> playingEffectList;
};

} // namespace ct
