/*
 * Looks a resource's name up in the reward tables of the events, the shop's item slots and the
 * offers, and lists each kind of source at most once. The order is fixed: beginner pass, the two
 * leaderboards, shop item, offer pack. Event tables count only while their event is live, so the
 * answer can change between calls. HasCollectInEvent runs the same search and looks only at the
 * event sources.
 */
#include "core/resources/main_game_find_resource.h"

#include "config/event_tables.h"
#include "config/shop_tables.h"
#include "data/shop_records.h"
#include "data/user_data.h"
#include "events/beginner_pass/event_beginner_manager.h"
#include "events/leaderboard/event_ldb_beginner_manager.h"
#include "events/leaderboard/event_ldb_fake_manager.h"
#include "shop/offers/offers_controller.h"

#include <algorithm>

namespace ct {

namespace {

using enum FIND_RESOURCE_FROM;

/// Whether the name occurs in one of those fields of any row.
template <class Table, class... Field>
bool Mentions(std::string_view name, Field... field)
{
    // The fields are pointers to members, so one template serves tables with different columns.
    // The search ends at the first match.
    return std::ranges::any_of(
        Table::Instance->dataArray(), [&](const auto* row) { return (Contains(row->*field, name) || ...); });
}

template <class Manager, class Milestones, class Rewards>
void SearchLeaderboard(std::string_view name, FIND_RESOURCE_FROM milestone, FIND_RESOURCE_FROM reward,
    std::vector<FIND_RESOURCE_FROM>& sources)
{
    // An event that is only announced gives nothing yet. HasEventLive has to come first, because
    // LiveEvent is dereferenced right after it.
    if (!Manager::HasEventLive() || Manager::LiveEvent()->GetEventStatus(false) == EVENT_STATUS::EVENT_COMING_SOON)
        return;
    if (Mentions<Milestones>(name, &EventMilestoneRow::FreeResourceName, &EventMilestoneRow::PremiumResourceName))
        sources.push_back(milestone);
    if (Mentions<Rewards>(name, &EventRankRewardRow::Rewards))
        sources.push_back(reward);
}

bool IsInBeginnerPass(std::string_view name)
{
    using Row = EventBeginnerConfigLibData;
    return EventBeginnerManager::HasEventLive()
        && Mentions<EventBeginnerConfig>(name, &Row::FreeResourceName, &Row::PaidResourceName);
}

bool IsInStock(std::string_view name)
{
    // The slots hold only ids; an id without a row in the table counts as no match.
    return std::ranges::any_of(UserData::ShopData().ItemSlotIDList, [&](int32_t id) {
        const auto* row = ShopItemConfig::Instance->Index_Index.Find(id);
        return row && Contains(row->SellResourceName, name);
    });
}

} // namespace

std::vector<FIND_RESOURCE_FROM> MainGameFindResource::FindResourceFrom(const GeneralResourceData& resource)
{
    const std::string& name = resource.ResourceName;
    std::vector<FIND_RESOURCE_FROM> sources;
    if (IsInBeginnerPass(name))
        sources.push_back(EVENT_BEGINNER);
    SearchLeaderboard<EventLDBFakeManager, EventLDBFakeMilestoneConfig, EventLDBFakeRewardsConfig>(
        name, EventLDBFake_Milestone, EventLDBFake_Reward, sources);
    SearchLeaderboard<EventLDBBeginnerManager, EventLDBBeginnerMilestoneConfig, EventLDBBeginnerRewardsConfig>(
        name, EventLDBBeginner_Milestone, EventLDBBeginner_Reward, sources);
    if (IsInStock(name))
        sources.push_back(SHOP_ITEM);
    if (std::string offer = OffersController::GetSellingItemFromOfferName(resource); !offer.empty()) {
        sources.push_back(SHOP_PACK);
        // Written only on a find, so a later search without an offer leaves the older name. It
        // belongs to the present result only if that contains SHOP_PACK.
        cacheOfferName = std::move(offer);
    }
    return sources;
}

bool MainGameFindResource::HasCollectInEvent(std::string_view eventName, const GeneralResourceData& resource)
{
    // The name does not tell which manager knows the event, so all three are asked and the highest
    // status counts. This relies on the enum being in order of progress.
    const EVENT_STATUS furthest = std::max({EventBeginnerManager::GetEventStatusFromEventID(eventName),
        EventLDBBeginnerManager::GetEventStatusFromEventName(eventName),
        EventLDBFakeManager::GetEventStatusFromEventName(eventName)});
    const auto isEvent = [](FIND_RESOURCE_FROM source) { return source != SHOP_ITEM && source != SHOP_PACK; };
    return furthest <= EVENT_STATUS::EVENT_COMING_SOON || std::ranges::any_of(FindResourceFrom(resource), isEvent);
}

} // namespace ct
