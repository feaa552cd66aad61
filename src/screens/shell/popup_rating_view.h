#pragma once

#include "framework/views/base_view.h"

namespace ct {

class DelayAppearEffect;

/// One of the five stars.
class StarRating : public Component {
public:
    int32_t Star = 0;
    Ref<Node> StarOff;
    Ref<Node> StarOn;
    FIELDS(Star, StarOff, StarOn)
};

/// Asks for one to five stars, then hands over to the store's own review dialog or to its page.
class PopupRatingView : public BaseView {
public:
    std::vector<Ref<StarRating>> StarRatingList;
    Ref<ct::DelayAppearEffect> DelayAppearEffect;
    FIELDS(StarRatingList, DelayAppearEffect)

    /// Launches the review without saving a rating.
    void RequestRatingAPI();

    void OnClickStar(int32_t star);
    void OnClickRate();
    void OnClickLater();
    void OnBackKey() override { OnClickLater(); }
    HANDLERS(OnClickStar, OnClickRate, OnClickLater)

private:
    /// The fewest stars that lead to the review dialog, and what is chosen at first.
    static constexpr int32_t kHappyStars = 4;

    void OnStart() override;
    void LoadUI();
    Routine InitReview(bool force);
    Routine LaunchReview();
    void RequestRatingWeb();

    int32_t starSelect = kHappyStars;
    bool hasReviewInfo = false;
    RoutineHandle coroutineReview;
    RoutineHandle launching;
};

} // namespace ct
