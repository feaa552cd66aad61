#pragma once

#include "common/build_info.h"
#include "engine/scene/component.h"
#include "platform/services/sign_in.h"

#include <optional>

namespace ct {

/// The client id that a build flavour signs in for.
struct GoogleSignInData {
    BUILD_FLAVOR_TYPE BuildFlavorType = BUILD_FLAVOR_TYPE::DEV;
    std::string WebClientId;
};

/// Asks the identity provider who is playing. Logging in to the game server with that identity is the caller's job.
class GoogleSignInController : public Component, public SingleInstance<GoogleSignInController> {
public:
    /// Calls back once, on the main loop. A later call takes the place of one that is still waiting.
    void SignIn(std::function<void(bool signedIn)> outcome);
    const std::optional<platform::SignInAccount>& GetLastGoogleSignInUser() const { return user; }
    void OnSignOut();
    void OnDisconnect();
    /// Empty when no row is for this build's flavour.
    std::string GetWebClientID() const;

    /// From the settings, one row for each flavour that has a client id.
    std::vector<GoogleSignInData> GoogleSignInDataList;

private:
    void OnCreated() override;
    void OnStart() override;
    void OnAuthenticationFinished(const platform::SignInResult& result);

    platform::SignInConfiguration configuration;
    std::function<void(bool)> callback;
    std::optional<platform::SignInAccount> user;
};

} // namespace ct
