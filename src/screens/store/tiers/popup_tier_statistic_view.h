/*
 * Declares a view that fills its medal and labels in OnCreated and keeps no figures of its own, so
 * whatever is on screen is the state at the moment of creation.
 */
#pragma once

#include "framework/views/base_view.h"

namespace ct {

class Label;
class TierMedal;

/// The restaurant's figures, with tier, staff and furniture taken together.
class PopupTierStatisticView : public BaseView {
public:
    Ref<TierMedal> Medal;
    Ref<Label> TxtRestaurantBillIncome;
    Ref<Label> TxtIncomingCustomers;
    Ref<Label> TxtOfflineIncome;
    Ref<Label> TxtCurrentIncome;
    Ref<Label> TxtSinkCapacity;
    Ref<Label> TxtWashingSpeed;
    FIELDS(Medal, TxtRestaurantBillIncome, TxtIncomingCustomers, TxtOfflineIncome, TxtCurrentIncome, TxtSinkCapacity,
        TxtWashingSpeed)

    void OnBackKey() override;

private:
    void OnCreated() override;
};

} // namespace ct
