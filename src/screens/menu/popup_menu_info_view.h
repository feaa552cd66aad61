/*
 * Declares the view of a single dish and its upgrade. InitData sets the two table rows and the
 * costs, which the drawing methods and the click handlers then share. The handlers rely on those
 * rows, so a dish must have been loaded before they run.
 */
#pragma once

#include "core/rules/game_data_menu.h"
#include "framework/views/base_view.h"
#include "screens/shell/message_info.h"

namespace ct {

// Declaring these by name is enough for the references below and spares users of this header their
// includes.
class Image;
class Label;
class StatLine;
class TierStarController;

/// Shows the dish named in the slot POPUP_MENU_INFO, or else the last one shown, and raises it a star.
class PopupMenuInfoView : public BaseView {
public:
    Ref<Image> ImgDishes;
    Ref<Label> TxtFoodName;
    Ref<Label> TxtFoodDes;
    // The member bears the name of its type, so the type is written with ct:: to keep the two
    // apart inside the class.
    Ref<ct::TierStarController> TierStarController;
    // Exactly one of the two backgrounds is active after LoadUI, by whether a next star exists.
    Ref<Node> ObjBGClassic;
    Ref<Node> ObjBGClassicMax;
    Ref<Node> ObjUpgradeEffect;
    Ref<Label> TxtCost;
    Ref<Label> TxtSold;
    Ref<StatLine> PriceLine;
    Ref<StatLine> CookTimeLine;
    // Shown only while PurchaseReports::IsOnRestaurantMap holds.
    Ref<StatLine> ObjRating;
    Ref<Node> ObjUpgrade;
    Ref<Image> ImgCash;
    Ref<Label> TxtCash;
    /// The cookies that some stars cost besides the cash.
    Ref<Node> ObjUpgradeTier;
    Ref<Label> TxtYummyCookie;
    // Takes the place of ObjUpgrade while a next star exists but its tier is not passed.
    Ref<Node> ObjRequireTier;
    Ref<Label> TxtRequiredTier;
    FIELDS(ImgDishes, TxtFoodName, TxtFoodDes, TierStarController, ObjBGClassic, ObjBGClassicMax, ObjUpgradeEffect,
        TxtCost, TxtSold, PriceLine, CookTimeLine, ObjRating, ObjUpgrade, ImgCash, TxtCash, ObjUpgradeTier,
        TxtYummyCookie, ObjRequireTier, TxtRequiredTier)

    void InitData(std::string_view name);
    void OnUIEvent(std::string_view viewName, std::string_view message, const Payload& eventData) override;
    void OnBackKey() override { OnClickClose(); }

    void OnClickClose();
    void OnClickUpgrade();
    void OnClickLink();
    void OnClickAddCookie();
    void OnClickHintCookie();
    void ShowPopupRequireResource(const std::string& resourceName);
    HANDLERS(OnClickClose, OnClickUpgrade, OnClickLink, OnClickAddCookie, OnClickHintCookie, ShowPopupRequireResource)

private:
    void OnCreated() override;
    void LoadUI();
    void LoadUpgradeUI(const MenuLevelConfigsLibData& next);
    GeneralResourceData MainCost() const;
    void OfferCookies();
    void ActionResult(const MessageInvoke& result);
    void OpenShop(std::string_view tabName);
    void OpenCookiePacks();

    // Both rows point into the game's tables and are not owned here. Either may be null after a
    // failed lookup.
    const MenuConfigsLibData* configData = nullptr;
    const MenuLevelConfigsLibData* configLevelData = nullptr;
    // Keyed by resource name, and valid for the star in configLevelData only.
    GameDataMenu::Costs generalResourceDataDict;
};

} // namespace ct
