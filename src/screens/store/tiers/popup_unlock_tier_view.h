#pragma once

#include "framework/views/base_view.h"

namespace ct {

class Label;
class TierBenefits;
class TierMedal;

/// Celebrates the tier that the restaurant has just reached.
class PopupUnlockTierView : public BaseView {
public:
    Ref<Label> TxtLevelUpTitle;
    Ref<Label> TxtUnlockTier;
    Ref<TierMedal> Medal;
    Ref<TierBenefits> Benefits;
    FIELDS(TxtLevelUpTitle, TxtUnlockTier, Medal, Benefits)

    void OnBackKey() override;

private:
    void OnStart() override;
};

} // namespace ct
