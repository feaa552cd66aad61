/*
 * Works out the player's country tier and lays that tier's group of tables over the live ones. At
 * the start a routine looks up the country code unless the save already has one, then sorts it by
 * the lists in the remote country segments value. Those lists may still be cached or default ones,
 * so the sorting and the override are repeated when this run's remote values arrive, unless a game
 * is under way by then.
 */
#include "online/remote/country_segments_controller.h"

#include "core/main_game.h"
#include "core/scene_link.h"
#include "data/parameter_records.h"
#include "data/user_data.h"
#include "engine/templates/component_type.h"
#include "online/remote/ab_override_config_controller.h"
#include "online/remote/ab_testing_controller.h"
#include "online/server/request.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/unicode.h"
#include "progression/tutorial/tutorial_manager.h"

namespace ct {

REGISTER_COMPONENT(CountrySegmentsController, Component)

namespace {

constexpr int kLookUpTries = 3;

/// Empty for a failed look-up.
std::string CountryCodeIn(const Request& lookUp)
{
    const Json geoData = Json::Parse(lookUp.State == RequestState::Finished ? lookUp.Response : "").value_or(Json());
    // Lowered because TierOf compares the code exactly with the entries of the lists.
    return geoData["success"].AsBool() ? platform::ToLower(geoData["country_code"].AsText()) : "";
}

CountryTier TierOf(const std::string& countryCode)
{
    const std::optional<Json> remoteData = Json::Parse(ABTestingController::GetCountrySegmentsValue());
    if (!remoteData || !remoteData->IsObject()) {
        Log::Error("[CountrySegmentsController] The country segments cannot be read");
        return CountryTier::Others;
    }
    // The first list that has the code wins, so a code in both the "tier1" and "tier3" lists gives
    // Tier1. A code in no list falls through to Others.
    for (const CountryTier tier : {CountryTier::Tier1, CountryTier::Tier2, CountryTier::Tier3}) {
        const Json& codes = (*remoteData)["countrySegments"][platform::ToLower(ToString(tier))];
        if (std::ranges::count(codes.Items(), Json(countryCode)) > 0)
            return tier;
    }
    return CountryTier::Others;
}

} // namespace

Routine CountrySegmentsController::Detect()
{
    // A saved code skips the loop altogether. A failed try leaves the code empty and the next
    // follows without a pause, up to three requests in one launch.
    for (int failCount = 0; UserData::SingleParams().countryCode.empty() && failCount < kLookUpTries; ++failCount) {
        Request lookUp(MethodType::Get, platform::Current().settings.Get("geolocation.url"));
        co_await lookUp.SendRequest();
        if (const std::string code = CountryCodeIn(lookUp); !code.empty()) {
            UserData::SingleParams().countryCode = code;
            Log::Error("Debug thoi: CountryCode = {}", code);
        }
    }
    // Without a code nothing is saved, so the next launch looks again.
    if (const std::string& code = UserData::SingleParams().countryCode; code.empty())
        DetectDefault();
    else
        DetectCountryTier(code);
    // Reached after a failed look-up too, in which case the tables of Tier1 are applied.
    OverrideConfig();
}

void CountrySegmentsController::DetectCountryTier(const std::string& countryCode)
{
    currentCountryTier = TierOf(countryCode);
    // When OnRemoteValuesArrived comes back through here, the values already count as updated, so
    // no second callback is registered.
    if (!ABTestingController::IsAlreadyUpdateData())
        ABTestingController::Instance->AddCallbackWhenUpdateDone(this, [this] { OnRemoteValuesArrived(); });
}

// A player in the middle of a game keeps the tables that it began with.
void CountrySegmentsController::OnRemoteValuesArrived()
{
    if (SceneLink::Exists() && MainGame::Tutorial().IsCompleteMainTutorial())
        return;
    // The tier has to be sorted anew first, because OverrideConfig builds the group's name from
    // it.
    DetectCountryTier(UserData::SingleParams().countryCode);
    OverrideConfig();
}

void CountrySegmentsController::OverrideConfig() const
{
    // Tier2 gives the group "OverrideConfigStackTier2".
    ABOverrideConfigController::OverrideConfigFromGroupName("OverrideConfigStack" + ToString(currentCountryTier));
}

} // namespace ct
