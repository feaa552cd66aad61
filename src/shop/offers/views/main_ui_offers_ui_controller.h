#pragma once

#include "common/widgets/time_counter.h"

namespace ct {

/// The display's offer button, `<offer-button>`. It shows the starter pack while that is live, and otherwise one
/// offer after another.
class MainUIOffersUIController : public Component {
public:
    void ProcessReloadPackages(bool isForce);
    /// These two reload as soon as no popup is open. Forcing picks another offer.
    void ReloadPackages(bool isForce) { StartToCheckUIReload(isForce); }
    void StartToCheckUIReload(bool isForce);
    void ReloadWhenPurchaseSuccess(std::string_view offerName);

private:
    enum class SHOWING { NONE, STATER_PACKAGE, OTHER_OFFER };

    void OnCreated() override;
    void OnUpdate() override;

    void OnClickBtnStaterPackage();
    void OnClickOffer();
    HANDLERS(OnClickBtnStaterPackage, OnClickOffer)

    void CheckGate();
    bool LoadingStarterPackage();
    std::string LoadOtherOffer(bool isForce);
    std::string PickOtherOffer() const;
    void ReplayIconEntrance();
    void CallbackTimeCounter();
    Routine RefreshUI();

    Ref<Node> ObjStarterPackage;
    Ref<TimeCounter> TimeCounterExpiredIn;
    Ref<Node> ObjOtherOffers;
    Ref<Image> ImgOfferIcon;
    Ref<TimeCounter> OtherOffersTimeCounterExpiresIn;
    float totalTimeToRefresh = 180;
    FIELDS(ObjStarterPackage, TimeCounterExpiredIn, ObjOtherOffers, ImgOfferIcon, OtherOffersTimeCounterExpiresIn,
        totalTimeToRefresh)

    std::string currentOfferName;
    std::string lastimeOfferName;
    SHOWING currentShowing = SHOWING::NONE;
    float startTimeToWait = 0;
    float startTimeToReload = 0; // none is pending unless it is above 0
    bool isReloadForce = false;
    bool isActive = false;
    double nextGateCheck = 0;
};

} // namespace ct
