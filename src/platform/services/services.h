#pragma once

#include "platform/services/ads.h"
#include "platform/services/analytics.h"
#include "platform/services/attribution.h"
#include "platform/services/consent.h"
#include "platform/services/notifications.h"
#include "platform/services/payment.h"
#include "platform/services/remote_values.h"
#include "platform/services/sign_in.h"
#include "platform/services/store_review.h"

namespace ct::platform {

/// The outside services, as the game sees them. Callbacks come from `Platform::Poll`, in a later frame.
struct Services {
    Consent& consent;
    Ads& ads;
    Attribution& attribution;
    Payment& payment;
    Analytics& analytics;
    RemoteValues& remoteValues;
    SignIn& signIn;
    StoreReview& storeReview;
    Notifications& notifications;
};

/// What plays the services on a desktop. Tests steer them and read what they recorded.
struct StandIns {
    explicit StandIns(Platform& platform);

    Services AsServices();

    AnswerQueue answers;
    ConsentStandIn consent;
    AdsStandIn ads;
    AttributionStandIn attribution;
    PaymentStandIn payment;
    AnalyticsStandIn analytics;
    RemoteValuesStandIn remoteValues;
    SignInStandIn signIn;
    StoreReviewStandIn storeReview;
    NotificationsStandIn notifications;
};

} // namespace ct::platform
