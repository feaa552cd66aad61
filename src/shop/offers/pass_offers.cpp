/*
 * Finds the offer that sells an event's pass, through one set of methods shared by the pass
 * classes. They ask the virtual GetOfferGroup which group to search, so a pass with other offers
 * overrides only that. GetLiveOfferName refreshes the live offers before reading them, while
 * CalculateOffers works from the state as it stands.
 */
#include "shop/offers/pass_offers.h"

#include "data/shop_records.h"
#include "data/user_data.h"
#include "engine/base/run_static.h"
#include "engine/json/json.h"
#include "online/remote/ab_testing_controller.h"
#include "platform/log.h"
#include "shop/offers/offers_controller.h"

namespace ct {

// The pass is asked about on every look at the offers, so each bad remote value is told once.
static RunStatic<std::string> lastUnreadablePrice;

std::string OffersControllerEventPass::GetLiveOfferName() const
{
    OffersController::CheckAndGenerateOffers();
    return CalculateOffers(false);
}

std::string OffersControllerEventPass::CalculateOffers(bool isNew) const
{
    return isNew ? OfferFamily::FirstNew(GetOfferGroup()) : OfferFamily::FirstLive(GetOfferGroup());
}

std::string OffersControllerEventPass::GetMainPackageName() const
{
    const std::vector<std::string> names = OffersController::GetOfferDataDictionaryByGroup(GetOfferGroup()).Keys();
    if (names.empty()) {
        Log::Error("[OffersControllerEventPass] No offer of {} is on sale", GetOfferGroup());
        return {};
    }
    // Keys are in table order, so the front one is the group's first offer. If its conditions fail
    // the result is empty; later offers are not tried.
    return OffersController::Conditions().IsOfferPassAllConditions(names.front()) ? names.front() : "";
}

bool OffersControllerEventPass::IsNoExpiredType(std::string_view offerName) const
{
    return OffersController::Conditions().IsOfferNoExpiredType(offerName);
}

int64_t OffersControllerEventPass::GetRemainSeconds(std::string_view offerName) const
{
    return OffersController::GetRemainSeconds(offerName);
}

void OffersControllerEventPass::ClearAllPackages() const
{
    for (const std::string& name : OfferFamily::AllLive(GetOfferGroup()))
        UserData::OffersUserData().LiveOffersDictionary.Remove(name);
}

OFFERS_GROUP OffersControllerEventLDBFakePass::GetOfferGroup() const
{
    const std::string value = ABTestingController::GetEventLDBFakePassValue();
    const Json remoteData = Json::Parse(value).value_or(Json());
    // The exchange comes last, so only unreadable values are remembered. The same bad value twice
    // in a row logs once, and a different one logs again.
    if (!value.empty() && !remoteData.IsObject() && std::exchange(*lastUnreadablePrice, value) != value)
        Log::Warning("[OffersControllerEventLDBFakePass] The pass's price is not readable: {}", value);
    const std::string price = remoteData["Price"].AsText();
    // The price is compared as text. A missing price or "5$" selects the normal group, and other
    // text such as "3$" the cheaper one.
    return price.empty() || price == "5$" ? OFFERS_GROUP::EVENT_LDB_FAKE_PASS
                                          : OFFERS_GROUP::EVENT_LDB_FAKE_PASS_CHEAPER;
}

bool OffersControllerEventLDBFakePass::HasActivatedOffersEventLDBFakeFromEventNameType(
    EventNameType eventNameType) const
{
    // For other events the answer is false at once, without refreshing the offers.
    return eventNameType == EventNameType::Halloween24 && !GetLiveOfferName().empty();
}

} // namespace ct
