// What the shop and the offers take for granted in their tables.
#include "data/general_resource_data.h"
#include "engine/base/strings.h"
#include "playtest/check/tables/all_tables.h"
#include "playtest/check/tables/table_set.h"

#include <algorithm>

namespace ct::check {
namespace {

using enum OFFERS_GROUP;
using Offer = OffersInfoConfigLibData;
using Goods = std::vector<GeneralResourceData>;

bool Is(const Offer& offer, OFFERS_GROUP group)
{
    // The table keeps the group as text, so it is compared with the name of the enum member.
    return offer.OfferGroup == ToString(group);
}

bool IsOnSale(const TableSet& tables, const Offer& offer)
{
    return tables.Get<OffersSellingConfig>().Index_OfferName.Contains(offer.OfferName);
}

Goods GoodsOf(const TableSet& tables, const Offer& offer)
{
    Goods goods;
    // The goods of an offer come from its own rows and from the sets those rows name, joined in
    // one list. A good found twice stays in it twice.
    for (const auto* row : tables.Get<OffersRewardConfig>().Group_OfferName.Find(offer.OfferName)) {
        // A row without a resource name adds nothing itself, but its set is still looked up, so a
        // row may give a good, a set or both.
        if (!row->ResourceName.empty())
            goods.emplace_back(row->ResourceGroup, row->ResourceName, row->ResourceValue);
        for (const auto* member : tables.Get<OffersRewardSetConfig>().Group_SetName.Find(row->SetName))
            goods.emplace_back(member->ResourceGroup, member->ResourceName, member->ResourceValue);
    }
    return goods;
}

void CheckGoods(const TableSet& tables, const Offer& offer)
{
    static const std::set<std::string> kInStarterPopup{
        "Cash", "Diamond", "VIPPoints", "DishElementNo1", "DishElementNo2", "DishElementNo3"};
    const std::string& name = offer.OfferName;
    const Goods goods = GoodsOf(tables, offer);
    // The comparison is strict, so a pack without any goods fails as well: 0 is not below 0. One
    // VIP entry among three goods passes, one alone does not.
    tables.Expect(std::ranges::count(goods, "VIPPoints", &GeneralResourceData::ResourceName) < std::ssize(goods),
        "{} holds nothing but VIP points, and so counts as owned", name);
    for (const GeneralResourceData& good : goods) {
        // The list of names binds the starter offer only; other offers may hold anything here.
        tables.Expect(!Is(offer, OFFER_STARTER) || kInStarterPopup.contains(good.ResourceName),
            "the starter popup cannot show {}", good.ResourceName);
        // What follows concerns furniture alone.
        if (good.Group() != RESOURCE_GROUP::Facility)
            continue;
        // The slot follows the '#', so "Name#3" is looked up as "Name".
        const auto* model
            = tables.Get<FacilityConfigs>().Index_FacilityName.Find(Split(good.ResourceName, '#').front());
        tables.Expect(offer.PopupWeight == 0, "{} holds furniture, so it may have no popup weight", name);
        // A model that is not found passes here, since CheckResources already reports it as no
        // resource. A known one must belong to at least one set, and none of its sets may be the
        // Default one.
        tables.Expect(!model || (!model->FacilitySetNames.empty() && !Contains(model->FacilitySetNames, "Default")),
            "{} would never reach the city: it is of no set of its own", good.ResourceName);
    }
}

void CheckOffers(const TableSet& tables)
{
    // This carries over from row to row, so the order of the offers matters to the check below.
    bool hasWeightedStandingPack = false;
    for (const Offer* offer : tables.Rows<OffersInfoConfig>()) {
        const std::string& name = offer->OfferName;
        // A negative live time marks an offer that does not run out; the checks below build on
        // this sign.
        const bool isStanding = offer->LiveTimeInHours < 0;
        // The goods are gathered once for each offer and kept inside the lambda, which is asked
        // about several groups.
        const auto holds = [goods = GoodsOf(tables, *offer)](RESOURCE_GROUP group) {
            return std::ranges::count(goods, group, &GeneralResourceData::Group) > 0;
        };
        CheckGoods(tables, *offer);
        tables.Expect(
            ExactMember<PackGroupType>(offer->ShopPackGroup).has_value(), "{} is in no group of the shop", name);
        tables.Expect(
            isStanding || !offer->OfferGroup.starts_with("EVENT_"), "the pass {} would expire for good", name);
        // This is asked before the flag is updated, so a pack cannot vouch for itself. If
        // furniture is in the second offer and the first fitting pack is the third, the second is
        // reported.
        tables.Expect(hasWeightedStandingPack || !holds(RESOURCE_GROUP::Facility),
            "the popup could pick {}: no weighted standing pack comes before it", name);
        // To count, a pack must be of the plain OFFERS group, standing, weighted, on sale, with
        // consumables in it and without any trigger condition. Once one such pack is found, the
        // flag stays set.
        hasWeightedStandingPack |= Is(*offer, OFFERS) && isStanding && offer->PopupWeight > 0
            && IsOnSale(tables, *offer) && holds(RESOURCE_GROUP::Consumables)
            && !tables.Get<OffersTriggerConditionConfig>().Group_OfferName.Contains(name);
    }
    for (const std::string_view name : {"OfferPackSkipAds", "OfferPackTrainingSmall", "OfferPackCookSmall"}) {
        const Offer* offer = tables.Get<OffersInfoConfig>().Index_OfferName.Find(name);
        // The pointer is tested first, so a missing offer is reported like one that expires or is
        // not sold.
        tables.Expect(
            offer && offer->LiveTimeInHours < 0 && IsOnSale(tables, *offer), "{} has to be a standing pack", name);
    }
    for (const OFFERS_GROUP group : {OFFER_STARTER, OFFERS_SKIP_ADS, OFFER_OUTFIT_SET, EVENT_BEGINNER_PASS,
             EVENT_LDB_FAKE_PASS, EVENT_LDB_FAKE_PASS_CHEAPER}) {
        // One offer on sale is enough for a group. A group without offers is reported too, as
        // any_of over nothing is false.
        tables.Expect(std::ranges::any_of(tables.Get<OffersInfoConfig>().Group_OfferGroup.Find(group),
                          [&](const Offer* offer) { return IsOnSale(tables, *offer); }),
            "nothing of {} is on sale", group);
    }
    for (const std::string_view city : tables.Get<WorldMapConfig>().Group_MapName.Keys())
        tables.Expect(
            tables.Get<OffersDecorationConfig>().Group_MapName.Contains(city), "{} has no decoration set", city);
    for (const auto* row : tables.Rows<OffersDecorationConfig>()) {
        // An offer that is not found passes here; only one that exists in another group is
        // reported.
        const Offer* offer = tables.Get<OffersInfoConfig>().Index_OfferName.Find(row->OfferName);
        tables.Expect(!offer || Is(*offer, OFFER_DECORATION_SET), "{} is no decoration set", row->OfferName);
    }
}

bool IsSoundValue(const TableSet& tables, OfferTriggerCondition condition, const std::string& value)
{
    using enum OfferTriggerCondition;
    const GameDesign& design = tables.Design;
    switch (condition) {
    // Quests and offers are looked up in the given tables, while the unlock conditions for staff,
    // dishes and furniture turn to the base design.
    case IsFinishProgressionQuestStep: return tables.Get<ProgressionQuestConfig>().Index_QuestName.Contains(value);
    case IsOfferNameExpired:
    case IsPurchasedOfferName: return tables.Get<OffersInfoConfig>().Index_OfferName.Contains(value);
    // An event's map has staff, dishes and furniture of its own.
    case IsUnlockedStaffName: return Tables::FindIn<StaffConfigs>(design.Base.Tables)->Index_StaffName.Contains(value);
    case IsUnlockedDishName: return Tables::FindIn<MenuConfigs>(design.Base.Tables)->Index_MenuName.Contains(value);
    case IsUnlockedFacilityName:
        return Tables::FindIn<FacilityConfigs>(design.Base.Tables)->Index_FacilityName.Contains(value);
    default:
        // The need for a number is read from the condition's own name, with one exception named
        // outright. A new condition with "Atleast" in its name is covered without a change here;
        // other conditions accept any text.
        const bool needsNumber
            = Contains(ToString(condition), "Atleast") || condition == IsMileStoneEventBeginnerCompleted;
        // The optional is tested for holding a number, not for its value, so "0" is sound and
        // "ten" is not.
        return !needsNumber || ParseNumber<int32_t>(value);
    }
}

void CheckConditions(const TableSet& tables)
{
    for (const auto* row : tables.Rows<OffersTriggerConditionConfig>()) {
        const auto condition = ExactMember<OfferTriggerCondition>(row->ConditionName);
        // A condition name that is no member of the enum is passed over, because there is no rule
        // to hold its value against.
        tables.Expect(!condition || IsSoundValue(tables, *condition, row->ConditionValue), "{}: {} cannot be \"{}\"",
            row->OfferName, row->ConditionName, row->ConditionValue);
    }
}

void CheckDiamondPacks(const TableSet& tables)
{
    // Adds up one resource over all rows of a reward group, since it may be spread over several. A
    // value that is no number counts as 0, and so does a group without that resource.
    const auto amount = [&](const std::string& group, std::string_view resource) {
        int64_t sum = 0;
        for (const auto* row : tables.Get<ShopCurrencyRewardsConfig>().Group_GroupName.Find(group))
            sum += row->ResourceName == resource ? ParseNumber<int32_t>(row->ResourceValue).value_or(0) : 0;
        return sum;
    };
    // The free pack is kept as a pointer so that the loop can tell it apart. If it is missing,
    // that is reported once and every pack is held to the bonus rule.
    const auto* gift = tables.Get<ShopCurrencyConfig>().Index_PackName.Find("Shop.Diamond.Free");
    tables.Expect(gift && amount(gift->MainRewardGroupName, "Diamond") > 0, "Shop.Diamond.Free gives no diamonds");
    for (const auto* pack : tables.Rows<ShopCurrencyConfig>()) {
        // Equal amounts are what doubles the diamonds: a main reward of 80 needs a bonus of 80,
        // which makes 160. A pack without diamonds passes with 0 on both sides, as long as its
        // bonus has no VIP points.
        tables.Expect(pack == gift
                || (amount(pack->BonusRewardGroupName, "Diamond") == amount(pack->MainRewardGroupName, "Diamond")
                    && amount(pack->BonusRewardGroupName, "VIPPoints") == 0),
            "the bonus of {} has to double its diamonds, and hold no VIP points", pack->PackName);
    }
}

void CheckShelfGoods(const TableSet& tables)
{
    std::set<std::string> names;
    for (const int32_t pool : {1, 2}) {
        // Only names new to the set raise its size, so goods shared with the first pool do not
        // count for the second. If pool 1 sells A, B and C and pool 2 sells C, D and E, the size
        // goes from 3 to 5 and pool 2 is reported.
        const size_t before = names.size();
        for (const auto* item : tables.Get<ShopItemConfig>().Group_PoolID.Find(pool))
            names.insert(item->SellResourceName);
        tables.Expect(names.size() >= before + 3, "pool {} of the shelf needs three goods of its own", pool);
    }
    // Asked after the loop, when the set holds the names of both pools.
    for (const char* name : {"FlavorFlour02", "FlavorCheese02"})
        tables.Expect(!names.contains(name), "the shelf sells {}, which strands the tutorial in the shop", name);
}

void CheckShelfPrices(const TableSet& tables)
{
    const auto& params = tables.Get<ShopItemSingleParamsConfig>().Index_Key;
    const auto* limit = params.Find("TotalTimesCanBuyPerSlot");
    // The limit is dereferenced below, so a missing row ends the check. The reset list is only
    // tested for being there.
    if (!tables.Expect(limit && params.Contains("DiamondResetList"), "ShopItemSingleParamsConfig lacks a row"))
        return;
    for (const int32_t group : {2, 3}) {
        const auto prices = tables.Get<ShopItemPriceConfig>().Group_PriceGroupID.Find(group);
        // Purchases are counted from 1 up to and including the limit: with a limit of 3, each
        // group needs a price for 1, 2 and 3. Raising the limit therefore calls for new price rows
        // in both groups.
        for (int32_t number = 1; number <= limit->ValueInt; ++number) {
            tables.Expect(std::ranges::count(prices, number, &ShopItemPriceConfigLibData::BuyTimes) > 0,
                "price group {} has no price for purchase {}", group, number);
        }
    }
    for (const auto* price : tables.Rows<ShopItemPriceConfig>()) {
        // An IAP price names a pack, not a resource, so it must have a row in the IAP table. This
        // covers rows that CheckPrices in resources.cpp leaves out.
        tables.Expect(price->PriceType != ToString(ShopItemPriceType::IAP)
                || tables.Get<ShopItemIAPConfig>().Index_PackName.Contains(price->PriceResourceName),
            "ShopItemIAPConfig needs a row for {}", price->PriceResourceName);
    }
}

void CheckLadder(const TableSet& tables)
{
    const auto levels = tables.Rows<ShopCumulativeConfig>();
    // Both ends are included, so 6 and 10 levels pass while 5 and 11 are reported.
    tables.Expect(
        levels.size() >= 6 && levels.size() <= 10, "the VIP ladder has {} levels, not about 8", levels.size());
    for (const auto* bonus : tables.Rows<CumulativeTimeBoostBonusConfig>()) {
        // The rule goes one way: every bonus needs its level, but a level may do without a bonus.
        tables.Expect(std::ranges::count(levels, bonus->Level, &ShopCumulativeConfigLibData::Level) > 0,
            "the speed-up bonus of level {} belongs to no level of the VIP ladder", bonus->Level);
    }
}

// The plus buttons of the clovers tab and of the boosters lead to these groups of the packs tab.
void CheckGroupsLedTo(const TableSet& tables)
{
    for (const auto& [name, group] :
        {std::pair{"OfferPackTrainingSmall", PackGroupType::Book}, {"OfferPackCookSmall", PackGroupType::Cookie}}) {
        const Offer* offer = tables.Get<OffersInfoConfig>().Index_OfferName.Find(name);
        // A missing offer passes here, because CheckOffers already asks for both names; only the
        // group is left to check.
        tables.Expect(!offer || offer->ShopPackGroup == ToString(group), "{} has to be in the {} group", name, group);
    }
    tables.Expect(std::ranges::any_of(tables.Rows<OffersInfoConfig>(),
                      [&](const Offer* offer) {
                          // All three conditions must meet in one pack: a pack that expires cannot
                          // make up for a standing one that is not on sale.
                          return offer->ShopPackGroup == ToString(PackGroupType::Boosters) && IsOnSale(tables, *offer)
                              && offer->LiveTimeInHours < 0;
                      }),
        "no standing pack is on sale in the Boosters group");
}

} // namespace

void CheckShopRules(const TableSet& tables)
{
    // The checks share one signature and pass nothing to each other, so their order only decides
    // the order of the reports. A new check runs once it is added to this list.
    for (const auto check : {CheckOffers, CheckConditions, CheckDiamondPacks, CheckShelfGoods, CheckShelfPrices,
             CheckLadder, CheckGroupsLedTo})
        check(tables);
    // At least one redeem row must take the clover, or it would have no use there.
    tables.Expect(tables.Get<RedeemItemConfigs>().Group_RedeemByResourceName.Contains(REDEEM_BY::FourLeafClover),
        "clovers buy nothing");
}

} // namespace ct::check
