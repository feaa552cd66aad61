// The stages form one road, every city has what it needs, and nothing on the way is out of reach.
#include "playtest/check/tables/all_tables.h"
#include "playtest/check/tables/market.h"
#include "playtest/check/tables/names.h"

#include <algorithm>

namespace ct::check {
namespace {

// A tier belongs to a city when one of the city's stages has its type as TierLimit. Callers take
// the front as the city's first tier and the back as its last, so they depend on the order of the
// Tier table, which CheckTiers checks.
std::vector<const TierLibData*> TiersOf(const City& city)
{
    const auto stages = city.Tables.Get<WorldMapConfig>().Group_MapName.Find(city.Name);
    return city.Tables.Get<Tier>().Query([&](const TierLibData& tier) {
        return std::ranges::count(stages, tier.TierType, &WorldMapConfigLibData::TierLimit) > 0;
    });
}

void CheckTiers(const TableSet& tables)
{
    const TierLibData* before = nullptr;
    for (const auto* tier : tables.Rows<Tier>()) {
        // Equal values are allowed, falling ones are not. An unknown TierType gives an empty
        // optional, which compares below every known type, so it is reported when it follows a
        // known one.
        tables.Expect(!before
                || (tier->FacilityRating >= before->FacilityRating && tier->ServiceRating >= before->ServiceRating
                    && tier->MenuRating >= before->MenuRating
                    && FindEnum<TIER_TYPE>(tier->TierType) >= FindEnum<TIER_TYPE>(before->TierType)),
            "{} lies below the tier before it", tier->TierName);
        tables.Expect(
            std::ranges::count(tables.Rows<WorldMapConfig>(), tier->TierType, &WorldMapConfigLibData::TierLimit) > 0,
            "no stage has the tiers of {}", tier->TierType);
        before = tier;
    }
}

void CheckStages(const TableSet& tables)
{
    // The order of the rows is the road itself: each stage is compared with the row after it.
    const auto stages = tables.Rows<WorldMapConfig>();
    for (size_t place = 0; place < stages.size(); ++place) {
        const WorldMapConfigLibData& stage = *stages[place];
        // The reward ID must be the map and the stage joined by an underscore, so map "A" with
        // stage "2" needs "A_2".
        const std::string key = stage.MapName + "_" + stage.StageName;
        tables.Expect(stage.RewardLevelUpID == key, "{} has another RewardLevelUpID", key);
        // The last row has no successor, so it must name no next map, and the loop moves on before
        // it reads past the end. With five stages, places 0 to 3 are compared with the next row
        // and place 4 ends here.
        if (place + 1 == stages.size()) {
            tables.Expect(stage.NextMapName.empty(), "the last stage leads on");
            continue;
        }
        const WorldMapConfigLibData& next = *stages[place + 1];
        // The index has to rise strictly, while the tier limit may stay the same over several
        // stages.
        tables.Expect(stage.NextMapName == next.MapName && stage.NextStageName == next.StageName
                && stage.Index < next.Index
                && FindEnum<TIER_TYPE>(stage.TierLimit) <= FindEnum<TIER_TYPE>(next.TierLimit),
            "{} does not lead to the stage after it", key);
    }
}

void CheckOfferedKind(const TableSet& tables, const WorldMapResourceConfigLibData& offer)
{
    const auto models = tables.Get<FacilityConfigs>().Group_FacilityType.Find(offer.ResourceType);
    tables.Expect(std::ranges::count(models, 1, &FacilityConfigsLibData::IsDefault) > 0, "{} has no default model",
        offer.ResourceType);
    tables.Expect(!offer.SlotIndexList.empty(), "{} has no slots", offer.ResourceType);

    // The market is taken at the last tier of these tables, so a thing counts as out of reach only
    // when it cannot be had even at the end.
    const Market market(tables, *tables.Rows<Tier>().back());
    for (const auto* model : models) {
        // Only models of the Default set must be available in every offered slot. Any other model
        // gets an empty list and is passed over.
        for (const int32_t slot :
            Contains(model->FacilitySetNames, "Default") ? offer.SlotIndexList : std::vector<int32_t>()) {
            tables.Expect(market.FacilityStar(model->FacilityName, slot) > 0, "{} cannot be had in slot {}",
                model->FacilityName, slot);
            for (const auto* level : tables.Get<FacilityLevelConfigs>().Group_FacilityName.Find(model->FacilityName)) {
                const std::string& required = level->RequiredFacilityName;
                // A level that names another facility needs at least one star of it, whatever the
                // row says: a required star of 0 is raised to 1, and 3 stays 3. The other facility
                // must be had in the same slot number.
                tables.Expect(
                    required.empty() || market.FacilityStar(required, slot) >= std::max(level->RequiredFacilityStar, 1),
                    "{} at star {} needs {} in slot {}, which cannot be had there", model->FacilityName, level->Star,
                    required, slot);
            }
        }
    }
}

void CheckPostsAreStaffed(const City& city, const Market& market)
{
    // The jobs of everyone who can be hired are pooled, so one member of staff may cover several
    // posts. CheckCity passes the market of the city's last tier, so a post may stay empty until
    // then.
    std::set<std::string> jobs;
    for (const auto* member : city.Tables.Rows<StaffConfigs>()) {
        if (market.CanHire(member->StaffName))
            jobs.insert(member->ServesType.begin(), member->ServesType.end());
    }
    for (const char* job :
        {"TakeOrder", "CleanTable", "ServeDishes", "WashDishes", "Cashier", "CookFood", "CookPizza", "CookAppetizers"})
        city.Tables.Expect(jobs.contains(job), "nobody in {} does {}", city.Name, job);
}

void CheckRoomsOpenInTime(const City& city)
{
    const TableSet& tables = city.Tables;
    for (const auto* stage : tables.Get<WorldMapConfig>().Group_MapName.Find(city.Name)) {
        // The stage is judged at the last tier of its own limit, not of the city, so a room must
        // be within reach before the stage is over.
        const auto tiers = tables.Get<Tier>().Group_TierType.Find(stage->TierLimit);
        // A stage that unlocks nothing has nothing to prove, and without a tier there would be no
        // back to build the market from.
        if (stage->RequirementUnlock.empty() || tiers.empty())
            continue;
        const Market market(tables, *tiers.back());
        const auto canBeOpened = [&](const FacilityGroupViewConfigsLibData* place) {
            const auto models = tables.Get<FacilityConfigs>().Group_FacilityType.Find(place->FacilityType);
            // A room is opened by its first table: slot 301 leaves 1 and counts, slot 302 leaves 2
            // and does not. One default model that can be had there is enough.
            return Contains(place->FacilityType, "Table") && place->SlotIndex % 100 == 1
                && std::ranges::any_of(models, [&](const auto* model) {
                       return model->IsDefault == 1 && market.FacilityStar(model->FacilityName, place->SlotIndex) > 0;
                   });
        };
        // One such place in the group is enough. A requirement that matches no place at all is
        // reported too, because any_of over nothing is false.
        tables.Expect(
            std::ranges::any_of(
                tables.Get<FacilityGroupViewConfigs>().Group_GroupView.Find(stage->RequirementUnlock), canBeOpened),
            "{} cannot be opened in {}.{}", stage->RequirementUnlock, city.Name, stage->StageName);
    }
}

/// For the worst arrival: a facility rating of exactly the city's first threshold.
void CheckTiersCanBeReached(const City& city, const std::vector<const TierLibData*>& tiers)
{
    const auto all = city.Tables.Rows<Tier>();
    for (const TierLibData* tier : tiers) {
        // The search compares pointers, so the tiers must come from the same tables, as those from
        // TiersOf do. It runs over all tiers, so the last tier of a city is measured against the
        // first of the next one; only the very last tier has no follower.
        const auto following = std::ranges::find(all, tier) + 1;
        if (following == all.end())
            continue;
        const TierLibData& next = **following;
        // The market is that of the tier being left, since the next threshold has to be met with
        // what is on offer before it.
        const Market market(city.Tables, *tier);
        const auto expect = [&](std::string_view rating, int64_t most, int32_t needed) {
            city.Tables.Expect(most >= needed, "{} cannot be reached: it needs a {} rating of {}, and {} offers {}",
                next.TierName, rating, needed, tier->TierName, most);
        };
        // Only the facility rating starts from a carried amount. With a first threshold of 100 and
        // 250 on offer, a next threshold of 340 passes and 360 is reported. Service and menu count
        // what the market offers alone.
        expect("facility", tiers.front()->FacilityRating + market.FacilityRating(), next.FacilityRating);
        expect("service", market.ServiceRating(), next.ServiceRating);
        expect("menu", market.MenuRating(), next.MenuRating);
    }
}

/// Needs no purchase, no video and nothing that can run out.
bool CanAlwaysBeRepeated(std::string_view codeName)
{
    using enum PROGRESS_QUEST_CODE;
    constexpr std::array kCodes{TAKE_ORDER, SERVE_PIZZA, SERVE_DISHES, BILL, CLEAN_TABLE, SERVE_TABLE, INCREASE_PROFIT,
        CLAIM_CAT_REWARD, CREATE_NEW_DISH, SERVE_VISITOR};
    // A name that is no quest code gives an empty optional, which equals none of the codes, so the
    // answer is false.
    return std::ranges::count(kCodes, FindEnum<PROGRESS_QUEST_CODE>(codeName)) > 0;
}

bool CanBeDone(const QuestRow& quest, const City& city)
{
    const auto tiers = TiersOf(city);
    if (tiers.empty())
        return false;
    // The last tier of the city decides, so a quest counts as possible even if it has to wait
    // until then.
    const Market market(city.Tables, *tiers.back());

    using enum PROGRESS_QUEST_CODE;
    // An unknown code name becomes UNKNOWN and falls to the default case, where
    // CanAlwaysBeRepeated refuses it.
    switch (FindEnum<PROGRESS_QUEST_CODE>(quest.CodeName).value_or(UNKNOWN)) {
    case GRAND_NEW_OPEN:
    case UNLOCK_FACILITY:
    case UPGRADE_FACILITY:
        // The parameter holds model and slot in one name, and the quantity is the star to be
        // reached in that slot.
        return market.FacilityStar(ModelOf(quest.QuestNameParam), SlotOf(quest.QuestNameParam)) >= quest.Quantity;
    // The quest names one member of staff, so a quantity other than 1 could not be met.
    case UNLOCK_STAFF: return quest.Quantity == 1 && market.CanHire(quest.QuestNameParam);
    case UPGRADE_SERVICE_RATING: return market.ServiceRating() >= quest.Quantity;
    case UPGRADE_MENU_RATING: return market.MenuRating() >= quest.Quantity;
    case UPGRADE_YOUR_RESTAURANT: return true; // passed over at the top tier
    default: return CanAlwaysBeRepeated(quest.CodeName);
    }
}

void CheckTopChestIsFree(const TableSet& tables)
{
    int32_t points = 0;
    for (const auto* task : tables.Rows<DailyQuestConfig>()) {
        // Tasks that need the shop, a video or a booster add nothing to the sum. With free tasks
        // worth 20 and 30 and a video worth 10, the sum is 50, and a chest at 60 is reported.
        const bool isFree = !task->QuestName.starts_with("BUY_") && task->QuestName != "WATCH_ADS"
            && task->QuestName != "USE_BOOSTER";
        points += isFree ? task->QuestPoints : 0;
    }
    for (const auto* chest : tables.Rows<DailyQuestMilestonesConfig>())
        tables.Expect(chest->QuestPoints <= points, "daily chest {} needs the shop or a video", chest->MilestoneID);
}

} // namespace

void CheckRoad(const TableSet& base)
{
    CheckTiers(base);
    CheckStages(base);
    // The index rises along the road, as CheckStages expects, so the last stage's index asks
    // whether a kind of dish is open at the very end.
    for (const std::string_view kind : base.Get<MenuConfigs>().Group_MenuType.Keys())
        base.Expect(IsDishKindOpenAt(base, kind, base.Rows<WorldMapConfig>().back()->Index), "no stage opens {}", kind);
    // An endless quest must be of a repeatable code. Kinds that CanBeDone accepts through the
    // market, such as UNLOCK_STAFF, are refused here.
    for (const auto* quest : base.Rows<ProgressionQuestEndlessGroupConfig>())
        base.Expect(
            CanAlwaysBeRepeated(quest->CodeName), "the endless quest {} cannot always be done", quest->QuestName);
    CheckTopChestIsFree(base);
}

void CheckRestaurant(const TableSet& tables)
{
    std::set<std::string_view> groups;
    for (const auto* offer : tables.Rows<WorldMapResourceConfig>()) {
        const std::string &group = offer->ResourceGroup, &name = offer->ResourceType;
        // The group is noted before its row is judged, so a wrong name is reported once and not
        // again as a missing group below.
        groups.insert(group);
        if (group == "Facility") {
            CheckOfferedKind(tables, *offer);
            continue;
        }
        // Staff and customers are offered by name, but dishes by their type. A group other than
        // these and Facility matches no branch and is reported.
        tables.Expect((group == "Staff" && tables.Get<StaffConfigs>().Index_StaffName.Contains(name))
                || (group == "Customer" && tables.Get<CustomerConfigs>().Index_CustomerName.Contains(name))
                || (group == "Menu" && tables.Get<MenuConfigs>().Group_MenuType.Contains(name)),
            "WorldMapResourceConfig: there is no {} called {}", group, name);
    }
    for (const char* group : {"Facility", "Staff", "Customer", "Menu"})
        tables.Expect(groups.contains(group), "{} offers nothing of the group {}", tables.Top.Folder, group);
}

void CheckCity(const City& city)
{
    const auto tiers = TiersOf(city);
    // The calls below take the front and the back of the tiers, so a city without any stops here.
    if (!city.Tables.Expect(!tiers.empty(), "{} has no tiers", city.Name))
        return;
    CheckPostsAreStaffed(city, Market(city.Tables, *tiers.back()));
    CheckRoomsOpenInTime(city);
    CheckTiersCanBeReached(city, tiers);
}

/// Flying does not wait for quests, so one that can be done in a city must stay possible in every later one.
void CheckQuestsCanBeDone(const std::vector<City>& cities)
{
    if (cities.empty())
        return;
    // The quests are read from the first city's tables alone, but each is tried against the tables
    // and tiers of every city it concerns.
    const TableSet& base = cities.front().Tables;
    auto earliest = cities.begin();
    for (const auto* quest : base.Rows<ProgressionQuestConfig>()) {
        // The search starts at the city where the quest before was first possible, as quests are
        // taken in row order. If one quest first works in the second city, the next is not looked
        // for in the first, even if it could be done there.
        const auto first
            = std::find_if(earliest, cities.end(), [&](const City& city) { return CanBeDone(*quest, city); });
        // A quest that fails everywhere leaves `earliest` where it was, so the quests after it are
        // still judged from the right city.
        if (!base.Expect(first != cities.end(), "the quest {} cannot be done", quest->QuestName))
            continue;
        earliest = first;
        for (auto later = first + 1; later != cities.end(); ++later)
            later->Tables.Expect(
                CanBeDone(*quest, *later), "the quest {} cannot be done in {}", quest->QuestName, later->Name);
    }
}

} // namespace ct::check
