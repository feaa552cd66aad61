/*
 * Plays a sign-in whose outcome and account come from settings. Begin records the configuration at
 * once but posts the rest, so the settings are read at delivery and a change made in between still
 * counts. What the configuration requests has no effect on the account.
 */
#include "platform/services/sign_in.h"

#include "platform/settings.h"

namespace ct::platform {

void SignInStandIn::Begin(const SignInConfiguration& configuration, std::function<void(SignInResult)> done)
{
    lastConfiguration = configuration;
    answers.Post([this, done] {
        const SignInResult result = Outcome();
        // A cancelled or failed attempt leaves an earlier sign-in standing.
        isSignedIn |= result.status == SignInResult::Status::SignedIn;
        done(result);
    });
}

SignInResult SignInStandIn::Outcome() const
{
    const auto setting = [this](const std::string& key, const std::string& fallback = {}) {
        const std::string value = settings.Get("sign_in." + key);
        return value.empty() ? fallback : value;
    };
    if (setting("outcome") == "cancel")
        return {.status = SignInResult::Status::Cancelled};
    if (setting("outcome") == "fail")
        return {.status = SignInResult::Status::Failed, .error = "the settings make signing in fail"};

    // The other defaults build on this id: with only user_id set, to "p1", the token is "local:p1"
    // and the display name "p1".
    const std::string userId = setting("user_id", "local-player");
    return {.status = SignInResult::Status::SignedIn,
        .account = {.idToken = setting("id_token", "local:" + userId),
            .userId = userId,
            .displayName = setting("display_name", userId),
            .email = setting("email", userId + "@localhost"),
            .pictureUrl = setting("picture_url")}};
}

} // namespace ct::platform
