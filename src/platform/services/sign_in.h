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

    /// Asks for the id token, the e-mail address and the profile.
    virtual void Begin(const std::string& clientId, std::function<void(SignInResult)> done) = 0;
    virtual void SignOut() = 0;
    /// Also revokes what the player granted.
    virtual void Disconnect() = 0;
};

/// Gives the identity that the [sign_in] settings name, or a local one; sign_in.outcome makes it cancel or fail.
class SignInStandIn final : public SignIn {
public:
    bool isSignedIn = false;
    std::string lastClientId;

    SignInStandIn(AnswerQueue& answers, const Settings& settings)
        : answers(answers)
        , settings(settings)
    {
    }

    void Begin(const std::string& clientId, std::function<void(SignInResult)> done) override;
    void SignOut() override { isSignedIn = false; }
    void Disconnect() override { SignOut(); }

private:
    SignInResult Outcome() const;

    AnswerQueue& answers;
    const Settings& settings;
};

} // namespace ct::platform
