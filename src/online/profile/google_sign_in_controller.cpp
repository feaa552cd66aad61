/*
 * Runs the Google sign-in and reports its outcome to the caller. On creation it collects a client
 * id for each build flavor that has one in the settings, and at start it picks the running
 * flavor's id for the configuration. SignIn stores the caller's callback and begins the request;
 * OnAuthenticationFinished keeps the account on success and answers the callback.
 */
#include "online/profile/google_sign_in_controller.h"

#include "engine/templates/component_type.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/services/services.h"
#include "platform/unicode.h"

namespace ct {

REGISTER_COMPONENT(GoogleSignInController, Component)

void GoogleSignInController::OnCreated()
{
    BecomeInstance();
    for (const EnumTable::Member& flavor : EnumTable::Of<BUILD_FLAVOR_TYPE>().Members()) {
        // A flavor named Foo is looked up as "sign_in.foo_client_id"; flavors with no such setting
        // get no row.
        const std::string clientId
            = platform::Current().settings.Get("sign_in." + platform::ToLower(flavor.name) + "_client_id");
        if (!clientId.empty())
            GoogleSignInDataList.push_back({static_cast<BUILD_FLAVOR_TYPE>(flavor.value), clientId});
    }
}

void GoogleSignInController::OnStart()
{
    Log::Info("Google SignIn Controller");
    // Relies on the rows that OnCreated has gathered.
    configuration = {.webClientId = GetWebClientID(), .requestIdToken = true};
}

std::string GoogleSignInController::GetWebClientID() const
{
    const auto row
        = std::ranges::find(GoogleSignInDataList, BuildInfo::BuildFlavorType, &GoogleSignInData::BuildFlavorType);
    // A flavor without a row gives an empty id rather than an error.
    return row == GoogleSignInDataList.end() ? "" : row->WebClientId;
}

void GoogleSignInController::SignIn(std::function<void(bool)> outcome)
{
    Log::Info("Calling SignIn");
    callback = std::move(outcome);
    // A copy, so the flags set for this request leave the stored configuration alone.
    platform::SignInConfiguration active = configuration;
    active.useGameSignIn = active.requestEmail = active.requestIdToken = active.requestProfile = true;
    platform::Current().services->signIn.Begin(active, [self = Ref(this)](platform::SignInResult result) {
        if (self)
            Guarded(self, [&] { self->OnAuthenticationFinished(result); });
    });
}

void GoogleSignInController::OnAuthenticationFinished(const platform::SignInResult& result)
{
    using enum platform::SignInResult::Status;
    switch (result.status) {
    case Failed:
        if (result.error.empty())
            Log::Warning("Got Unexpected Exception?!?");
        else
            Log::Error("Got Error: Failed {}", result.error);
        break;
    case Cancelled: Log::Info("Canceled"); break;
    case SignedIn:
        Log::Info("Welcome: {}!", result.account.displayName);
        // Set on success only; a failed or cancelled attempt leaves the earlier account in place.
        user = result.account;
        break;
    }
    // Emptied before it is run, so it answers once and may itself call SignIn with a new callback.
    // Cancelling reports false, just as failing does.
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
