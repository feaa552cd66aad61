#pragma once

#include "engine/scene/component.h"
#include "platform/services/sign_in.h"

#include <optional>

namespace ct {

/// Asks the identity provider who is playing. Logging in to the game server with that identity is the caller's job.
class GoogleSignInController : public Component, public SingleInstance<GoogleSignInController> {
public:
    /// A later call takes the place of one that is still waiting.
    void SignIn(std::function<void(bool signedIn)> outcome);
    const std::optional<platform::SignInAccount>& GetLastGoogleSignInUser() const { return user; }
    void OnSignOut();
    void OnDisconnect();
    static std::string GetWebClientID();

private:
    void OnCreated() override { BecomeInstance(); }
    void OnStart() override;
    void OnAuthenticationFinished(const platform::SignInResult& result);

    std::function<void(bool)> callback;
    std::optional<platform::SignInAccount> user;
};

} // namespace ct
