/*
 * Keeps the player's offers in two maps of the user data, live and expired, and moves them from
 * the first to the second. CheckAndGenerateOffers clears out what has ended, then gathers new
 * names from the sub-controllers and the general offers and starts their clocks. The shop and the
 * popup choose from the live map, which the shop's query refreshes first. Remaining time is not
 * stored but worked out from the start time and the table. Goods are read from the reward tables
 * when asked for.
 */
#include "shop/offers/offers_controller.h"

#include "common/g_utils.h"
#include "config/offer_tables.h"
#include "core/clock/time_controller.h"
#include "core/main_game.h"
#include "core/resources/main_game_replace_resource.h"
#include "core/utils/main_game_utils.h"
#include "data/shop_records.h"
#include "data/user_data.h"
#include "engine/base/run_static.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "framework/enum_helpers.h"
#include "platform/log.h"
#include "progression/tutorial/tutorial_manager.h"

#include <algorithm>

namespace ct {

REGISTER_COMPONENT(OffersController, Component)

namespace {

using enum OFFERS_GROUP;

// Total play time, 1800 seconds, up to which the popup prefers the starter pack.
constexpr int32_t kStarterPackFirstSeconds = 30 * 60;
constexpr int64_t kSecondsPerHour = 3600;

// Set by the first sweep for withdrawn offers, so that later calls skip it.
RunStatic<bool> alreadyCheckAndRemoveOffer;
// Frame of the last shop query, so that several queries in one frame refresh the offers once.
RunStatic<int64_t> lastFrameGetOffers;

// One instance for each class, shared by all callers. The cache inside the conditions depends on
// that.
template <class Rule>
RunStatic<Rule> subController;

RecordMap<OffersShowOneData>& Live()
{
    return UserData::OffersUserData().LiveOffersDictionary;
}

RecordMap<OffersShowOneData>& Expired()
{
    return UserData::OffersUserData().ExpiredOffersDictionary;
}

OFFERS_GROUP GroupOf(const OffersController::Offer& offer)
{
    return EnumHelpers<OFFERS_GROUP>::Convert(offer.OfferGroup);
}

// GetAllLiveOffersForShop leaves these groups out.
bool IsPass(OFFERS_GROUP group)
{
    return group == EVENT_BEGINNER_PASS || group == EVENT_LDB_FAKE_PASS || group == EVENT_LDB_FAKE_PASS_CHEAPER;
}

bool IsOnSale(std::string_view offerName)
{
    return OffersSellingConfig::Instance->Index_OfferName.Contains(offerName);
}

// Does nothing for an offer that is not live. The shared pointer lets the same record enter the
// expired map before it leaves the live one.
void Expire(std::string_view offerName, int64_t endTimestamp)
{
    const std::shared_ptr<OffersShowOneData> show = Live().Get(offerName);
    if (!show)
        return;
    // If the offer is already in the expired map, the record there keeps its end time and just the
    // live entry goes.
    if (Expired().TryAdd(offerName, show))
        show->EndShowTimestamp = endTimestamp;
    Live().Remove(offerName);
}

} // namespace

OffersControllerConditions& OffersController::Conditions()
{
    return *subController<OffersControllerConditions>;
}

// Each accessor has the same name as its class and hides it inside OffersController, so the type
// has to be written with `ct::`.
#define SUB_CONTROLLER(Class)                                                                                          \
    ct::Class& OffersController::Class()                                                                               \
    {                                                                                                                  \
        return *subController<ct::Class>;                                                                              \
    }
SUB_CONTROLLER(OffersControllerStarterPack)
SUB_CONTROLLER(OffersControllerSkipAdsPack)
SUB_CONTROLLER(OffersControllerDecorationSetPack)
SUB_CONTROLLER(OffersControllerOutfitSetPack)
SUB_CONTROLLER(OffersControllerEventBeginnerPass)
SUB_CONTROLLER(OffersControllerEventLDBBeginnerPass)
SUB_CONTROLLER(OffersControllerEventLDBFakePass)
#undef SUB_CONTROLLER

void OffersController::OnStart()
{
    if (MainGame::Tutorial().IsCompleteMainTutorial())
        return CheckAndGenerateOffers();
    // Until the main tutorial is done, generation waits for its end. The callback holds a Ref and
    // tests it, because the component may be gone by then.
    MainGame::Tutorial().AddFinishCallbackAction([self = Ref(this)] {
        if (self)
            CheckAndGenerateOffers();
    });
}

void OffersController::CheckAndGenerateOffers()
{
    // Must come first: an offer that has just run out is then in the expired map, and IsUnseen
    // keeps it from starting again.
    CheckAndProcessExpiredOffers();
    for (const std::string& name : GetFullListLiveOffersFromNew()) {
        // A name may be live already. Skipping it preserves its start time; a new one would
        // restart its clock.
        if (IsLive(name))
            continue;
        if (Expired().Contains(name)) {
            Log::Error("Khong biet sao trong danh sach expired lai co Live offerName = {}", name);
            continue;
        }
        OffersShowOneData& show = Live().GetOrAdd(name);
        show.OfferName = name;
        show.StartShowTimestamp = TimeController::GetTimestampFromRealTime();
    }
}

void OffersController::CheckAndProcessExpiredOffers()
{
    // Withdrawn offers go first. GetRemainSeconds gives -1 for an offer without a table row, so
    // the next step would move it to the expired map instead of dropping it.
    ProcessCheckRemoveOffer();
    ProcessOffersExpiredTime();
    ProcessOffersReplacedAll();
    OffersControllerStarterPack().CheckAndProcessExpiredOffers();
    OffersControllerDecorationSetPack().CheckAndProcessExpiredOffers();
}

void OffersController::ProcessCheckRemoveOffer()
{
    // exchange sets the flag and returns its old value, so the sweep runs on the first call and is
    // skipped afterwards.
    if (std::exchange(*alreadyCheckAndRemoveOffer, true))
        return;
    // Withdrawn means without a row, in the UNUSED group, or absent from the selling table. Such
    // offers leave both maps, so one that returns to the tables counts as unseen.
    const auto isWithdrawn = [](const std::string& name, const auto&) {
        const Offer* offer = GetOfferDataByName(name);
        return !offer || GroupOf(*offer) == UNUSED || !IsOnSale(name);
    };
    Live().RemoveIf(isWithdrawn);
    Expired().RemoveIf(isWithdrawn);
}

void OffersController::ProcessOffersExpiredTime()
{
    for (const std::string& name : Live().Keys()) {
        const int64_t remain = GetRemainSeconds(name);
        // The end is set to when time ran out, not to when it was noticed. Started at 1000 for one
        // hour and checked at 5000, an offer has -400 seconds left and ended at 4600. Offers
        // without a time limit also come out negative, hence the exception for them.
        if (Expired().Contains(name) || (remain <= 0 && !Conditions().IsOfferNoExpiredType(name)))
            Expire(name, SaturatingAdd(TimeController::GetTimestampFromRealTime(), remain));
    }
}

void OffersController::ProcessOffersReplacedAll()
{
    // These are dropped without an entry among the expired, so they count as unseen again. For
    // general offers, IsWorthShowing prevents their return.
    Live().RemoveIf([](const std::string& name, const auto&) { return Conditions().IsOfferReplaceAllResource(name); });
}

OffersController::Names OffersController::GetFullListLiveOffersFromNew()
{
    Names names{OffersControllerStarterPack().CalculateOffers(true),
        OffersControllerSkipAdsPack().GetLiveSkipAdsPackOfferNameFromNew()};
    std::ranges::move(OffersControllerDecorationSetPack().CalculateOffers(true), std::back_inserter(names));
    std::ranges::move(
        OffersControllerOutfitSetPack().GetLiveOutfitPackFromAdditionalOffer(), std::back_inserter(names));
    names.push_back(OffersControllerEventBeginnerPass().GetLiveEventBeginnerPassOfferNameFromNew());
    names.push_back(OffersControllerEventLDBFakePass().GetLiveEventLDBFakePassOfferNameFromNew());
    // Blank names are removed here in one go, so that none becomes a live entry.
    std::erase(names, "");

    for (const Offer* offer : OffersInfoConfig::Instance->dataArray()) {
        const std::string& name = offer->OfferName;
        // Other groups are left to their sub-controllers above; this loop takes the general offers
        // and those of unknown group.
        const bool isGeneral = GroupOf(*offer) == OFFERS || GroupOf(*offer) == UNKNOWN;
        if (isGeneral && IsUnseen(name) && IsOnSale(name) && Conditions().IsWorthShowing(name))
            names.push_back(name);
    }
    return names;
}

void OffersController::MoveOfferFromLiveToExpired(std::string_view offerName)
{
    // Ends the offer now, however much time it had left.
    Expire(offerName, TimeController::GetTimestampFromRealTime());
}

OffersController::Names OffersController::GetAllLiveOffersForShop()
{
    if (std::exchange(*lastFrameGetOffers, Time::Frame()) != Time::Frame())
        CheckAndGenerateOffers();
    Names names;
    // Goes through the table and not the live map, so the result has the table's order and each
    // name in it has a row.
    for (const Offer* offer : OffersInfoConfig::Instance->dataArray()) {
        if (IsLive(offer->OfferName) && !IsPass(GroupOf(*offer)))
            names.push_back(offer->OfferName);
    }
    return names;
}

std::string OffersController::GetOfferNameForPopup()
{
    // At exactly 1800 seconds the starter pack still comes first. If none is live, the weighted
    // choice below is used.
    if (MainGame::Utils().GetTotalSecondsPlayGame() <= kStarterPackFirstSeconds) {
        if (std::string starter = OffersControllerStarterPack().GetLiveStarterPackOfferName(); !starter.empty())
            return starter;
    }
    OrderedMap<std::string, float> weights;
    for (const std::string& name : GetAllLiveOffersForShop()) {
        // Can be dereferenced without a test, as the names come from table rows.
        const Offer& offer = *GetOfferDataByName(name);
        if (GroupOf(offer) != UNUSED && GroupOf(offer) != OFFERS_SKIP_ADS)
            weights.Set(name, static_cast<float>(offer.PopupWeight));
    }
    return GUtils::GetIDWithWeight(weights);
}

std::string OffersController::GetSellingItemFromOfferName(const GeneralResourceData& item)
{
    return FirstThatSells(GetAllLiveOffersForShop(), item);
}

std::string OffersController::FirstThatSells(const Names& offerNames, const GeneralResourceData& item)
{
    for (const std::string& name : offerNames) {
        for (const GeneralResourceData& good : GetResourcesList(name, true)) {
            // Amounts are not compared: an offer with 10 of the item matches a request for 500.
            // The order of `offerNames` decides between several matches.
            if (good.ResourceGroup == item.ResourceGroup && good.ResourceName == item.ResourceName)
                return name;
        }
    }
    return {};
}

bool OffersController::IsLive(std::string_view offerName)
{
    return Live().Contains(offerName);
}

bool OffersController::IsUnseen(std::string_view offerName)
{
    return !IsLive(offerName) && !Expired().Contains(offerName);
}

int64_t OffersController::GetRemainSeconds(std::string_view offerName)
{
    const OffersShowOneData* show = Live().Find(offerName);
    const Offer* offer = GetOfferDataByName(offerName);
    // -1 looks the same as time that ran out a second ago, so callers who need the difference ask
    // IsLive.
    if (!show || !offer)
        return -1;
    // Start plus duration minus now: started at 10000 for 2 hours, at 12000 there are 10000 +
    // (7200 - 12000) = 5200 seconds left. The saturating sum stops at the type's limits instead of
    // overflowing.
    return SaturatingAdd<int64_t>(show->StartShowTimestamp,
        offer->LiveTimeInHours * kSecondsPerHour - TimeController::GetTimestampFromRealTime());
}

const OffersController::Offer* OffersController::GetOfferDataByName(std::string_view offerName)
{
    return OffersInfoConfig::Instance->Index_OfferName.Find(offerName);
}

std::vector<const OffersController::Offer*> OffersController::GetOfferDataListByGroup(OFFERS_GROUP group)
{
    return GetOfferDataDictionaryByGroup(group).Values();
}

OfferDictionary OffersController::GetOfferDataDictionaryByGroup(OFFERS_GROUP group)
{
    OfferDictionary offers;
    for (const Offer* offer : OffersInfoConfig::Instance->Group_OfferGroup.Find(group)) {
        // Rows missing from the selling table are left out, and so from the lists built on this
        // one.
        if (IsOnSale(offer->OfferName))
            offers.TryAdd(offer->OfferName, offer);
    }
    return offers;
}

OffersController::Resources OffersController::GetResourcesList(std::string_view offerName, bool isRemoveDuplicate)
{
    const auto rows = OffersRewardConfig::Instance->Group_OfferName.Find(offerName);
    if (rows.empty())
        Log::Error("[OffersController] {} holds nothing", offerName);
    Resources goods;
    for (const auto* row : rows) {
        // A row may carry a good of its own, a set, or both.
        if (!row->ResourceGroup.empty() && !row->ResourceName.empty())
            goods.emplace_back(row->ResourceGroup, row->ResourceName, row->ResourceValue);
        if (row->SetName.empty())
            continue;
        for (const auto* member : OffersRewardSetConfig::Instance->Group_SetName.Find(row->SetName)) {
            GeneralResourceData good(member->ResourceGroup, member->ResourceName, member->ResourceValue);
            // Duplicates are looked for only when a set's member is added. A row with A and a set
            // of A and B gives A, B with the flag and A, A, B without it. Goods from the rows
            // themselves are not checked.
            if (!isRemoveDuplicate || std::ranges::count(goods, good) == 0)
                goods.push_back(std::move(good));
        }
    }
    return goods;
}

OffersController::Resources OffersController::GetListReplacedResources(std::string_view offerName, bool isCheckClaimed)
{
    // Duplicates in sets are removed whatever the flag says; it just picks the substitution rule.
    const Resources goods = GetResourcesList(offerName, true);
    return isCheckClaimed ? MainGame::ReplaceResource().ReplaceResourceListCheckClaimed(goods)
                          : MainGame::ReplaceResource().ReplaceResourceListNoCheckClaimed(goods);
}

} // namespace ct
