#include "online/profile/google_sign_in_controller.h"

#include "common/build_info.h"
#include "engine/templates/component_type.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/services/services.h"
#include "platform/unicode.h"

namespace ct {

REGISTER_COMPONENT(GoogleSignInController, Component)

void GoogleSignInController::OnStart()
{
    Log::Info("Google SignIn Controller");
}

std::string GoogleSignInController::GetWebClientID()
{
    return platform::Current().settings.Get(
        "sign_in." + platform::ToLower(ToString(BuildInfo::BuildFlavorType)) + "_client_id");
}

void GoogleSignInController::SignIn(std::function<void(bool)> outcome)
{
    Log::Info("Calling SignIn");
    callback = std::move(outcome);
    platform::Current().services->signIn.Begin(GetWebClientID(), [self = Ref(this)](platform::SignInResult result) {
        if (self)
            Guarded(self, [&] { self->OnAuthenticationFinished(result); });
    });
}

void GoogleSignInController::OnAuthenticationFinished(const platform::SignInResult& result)
{
    using enum platform::SignInResult::Status;
    switch (result.status) {
    case Failed: Log::Error("Got Error: {}", result.error); break;
    case Cancelled: Log::Info("Canceled"); break;
    case SignedIn:
        Log::Info("Welcome: {}!", result.account.displayName);
        user = result.account;
        break;
    }
    if (const auto waiting = std::exchange(callback, nullptr))
        waiting(result.status == SignedIn);
}

void GoogleSignInController::OnSignOut()
{
    Log::Info("Calling SignOut");
    platform::Current().services->signIn.SignOut();
}

void GoogleSignInController::OnDisconnect()
{
    Log::Info("Calling Disconnect");
    platform::Current().services->signIn.Disconnect();
}

} // namespace ct
