/*
 * Plays a consent service by moving one status along, from an update to a form. The status changes
 * only when the answer queue delivers, so CanRequestAds gives its old answer until then.
 */
#include "platform/services/consent.h"

namespace ct::platform {

void ConsentStandIn::Update(bool, Done done)
{
    answers.Post([this, done] {
        // Obtained outlasts further updates; only Reset takes it back.
        if (!updateError && status != ConsentStatus::Obtained)
            status = isRequired ? ConsentStatus::Required : ConsentStatus::NotRequired;
        done(updateError);
    });
}

void ConsentStandIn::ShowFormIfRequired(Done done)
{
    answers.Post([this, done] {
        if (!formError && status == ConsentStatus::Required)
            status = ConsentStatus::Obtained;
        done(formError);
    });
}

bool ConsentStandIn::CanRequestAds() const
{
    return status == ConsentStatus::NotRequired || (status == ConsentStatus::Obtained && playerAgrees);
}

} // namespace ct::platform
