#include "shop/offers/pass_offers.h"

#include "data/shop_records.h"
#include "data/user_data.h"
#include "engine/json/json.h"
#include "online/remote/ab_testing_controller.h"
#include "shop/offers/offers_controller.h"

namespace ct {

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
    return !names.empty() && OffersController::Conditions().IsOfferPassAllConditions(names.front()) ? names.front()
                                                                                                    : "";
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
    const Json remoteData = Json::Parse(ABTestingController::GetEventLDBFakePassValue()).value_or(Json());
    const std::string price = remoteData["Price"].AsText();
    return price.empty() || price == "5$" ? OFFERS_GROUP::EVENT_LDB_FAKE_PASS
                                          : OFFERS_GROUP::EVENT_LDB_FAKE_PASS_CHEAPER;
}

bool OffersControllerEventLDBFakePass::HasActivatedOffersEventLDBFakeFromEventNameType(
    EventNameType eventNameType) const
{
    return eventNameType == EventNameType::Halloween24 && !GetLiveOfferName().empty();
}

} // namespace ct
