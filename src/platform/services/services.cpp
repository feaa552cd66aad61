#include "platform/services/services.h"

#include "platform/platform.h"

namespace ct::platform {

// Without a data directory the analytics path stays empty; joining the name to it would put a file
// in the working directory.
StandIns::StandIns(Platform& platform)
    : consent(answers)
    , ads(answers)
    , payment(platform.settings)
    , analytics(answers, platform.dataDir.empty() ? platform.dataDir : platform.dataDir / "analytics.jsonl")
    , remoteValues(answers, platform)
    , signIn(answers, platform.settings)
    , storeReview(answers)
    , notifications(platform)
{
}

Services StandIns::AsServices()
{
    // The references point into this object, which must outlive them.
    return {consent, ads, attribution, payment, analytics, remoteValues, signIn, storeReview, notifications};
}

} // namespace ct::platform
