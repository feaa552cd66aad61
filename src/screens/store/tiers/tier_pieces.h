#pragma once

#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"
#include "engine/ui/widgets/slider.h"

namespace ct {

class TierStarController;
struct TierLibData;

/// A tier's medal, with its level and stars.
class TierMedal : public Component {
public:
    Ref<Image> ImgMedal;
    Ref<Label> TxtLevel;
    Ref<ct::TierStarController> TierStarController;
    Color ColorUnreached;
    FIELDS(ImgMedal, TxtLevel, TierStarController, ColorUnreached)

    void Show(const TierLibData& tier, bool isMax);
    /// An unreached medal is a silhouette without stars.
    void SetReached(bool isReached);
};

/// What a tier brings. A line whose figure is 0 is left out, the offline line only when asked.
class TierBenefits : public Component {
public:
    Ref<Node> ObjRestaurantBillIncome;
    Ref<Label> TxtRestaurantBillIncome;
    Ref<Node> ObjIncomingCustomers;
    Ref<Label> TxtIncomingCustomers;
    Ref<Node> ObjOfflineIncome;
    Ref<Label> TxtOfflineIncome;
    FIELDS(ObjRestaurantBillIncome, TxtRestaurantBillIncome, ObjIncomingCustomers, TxtIncomingCustomers,
        ObjOfflineIncome, TxtOfflineIncome)

    void Show(const TierLibData& tier, bool isOfflineAlwaysShown = false);
};

/// How far one of the three ratings has come towards a tier.
class TierRatingLine : public Component {
public:
    Ref<Label> TxtRating;
    Ref<Label> TxtRed;
    Ref<Label> TxtGreen;
    Ref<Slider> SliderRating;
    FIELDS(TxtRating, TxtRed, TxtGreen, SliderRating)

    /// Answers the share that is met, from 0 to 1.
    float Show(int64_t held, int32_t need);
};

} // namespace ct
