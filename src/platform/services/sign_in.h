#pragma once

#include "platform/services/answer_queue.h"

#include <string>

namespace ct::platform {

class Settings;

struct SignInAccount {
    std::string idToken;
    std::string userId;
    std::string displayName;
    std::string email;
    std::string pictureUrl;
};

/// What a sign-in asks the identity provider for.
struct SignInConfiguration {
    std::string webClientId; ///< whom the id token is for
    bool requestIdToken = false;
    bool useGameSignIn = false;
    bool requestEmail = false;
    bool requestProfile = false;
};

struct SignInResult {
    enum class Status { SignedIn, Cancelled, Failed };
    Status status = Status::Failed;
    SignInAccount account;
    std::string error;
};

/// The player's account with an identity provider.
class SignIn {
public:
    virtual ~SignIn() = default;

    /// `done` is called once, on the main loop, never inside this call.
    virtual void Begin(const SignInConfiguration& configuration, std::function<void(SignInResult)> done) = 0;
    virtual void SignOut() = 0;
    /// Also revokes what the player granted.
    virtual void Disconnect() = 0;
};

/// Gives the identity that the [sign_in] settings name, or a local one; sign_in.outcome makes it cancel or fail.
class SignInStandIn final : public SignIn {
public:
    bool isSignedIn = false;
    SignInConfiguration lastConfiguration;

    SignInStandIn(AnswerQueue& answers, const Settings& settings)
        : answers(answers)
        , settings(settings)
    {
    }

    void Begin(const SignInConfiguration& configuration, std::function<void(SignInResult)> done) override;
    void SignOut() override { isSignedIn = false; }
    void Disconnect() override { SignOut(); }

private:
    SignInResult Outcome() const;

    AnswerQueue& answers;
    const Settings& settings;
};

} // namespace ct::platform
