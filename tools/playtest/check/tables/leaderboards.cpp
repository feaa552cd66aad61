// What each leaderboard event brings: its own sheets, its place in the calendar, its map and its prizes.
#include "data/general_resource_data.h"
#include "engine/assets/assets.h"
#include "engine/json/json.h"
#include "playtest/check/tables/all_tables.h"
#include "playtest/check/tables/names.h"
#include "playtest/check/tables/table_set.h"

#include <algorithm>
#include <ctime>
#include <set>

namespace ct::check {
namespace {

// In seconds: 5 times 86,400.
constexpr int64_t kFiveDays = 432'000;
// A leap year in seconds, so a season of exactly 366 days is still allowed.
constexpr int64_t kLongestSeason = 366 * 86'400;
constexpr std::string_view kCurrency = "EventLDBCurrency";

// Only the presence of these rows is checked with this list. The event's name, its number of
// opponents and its length are read again further on, where a missing row is let through or
// counted as 0.
const char* const kEveryEventKey[] = {"EventNameType", "EventNameLocalized", "EventActiveTotalSeconds",
    "EventComingSoonTotalSecs", "EventRewardingTotalSecs", "LDBMaxUsers", "LDBShowUsers", "EventDelayRefreshTotalSecs",
    "ConvertDiamondPerEventCurrency", "MinimumDiamondBuyMilestone", "EmailLiveTimeAfterReadingInSeconds",
    "ScoreMinimum", "ScoreParamA1", "ScoreParamA2", "ScoreParamB1", "ScoreParamB2"};

/// Several folders laid over the base in turn: the last one's sheet of a class wins.
Layer Stack(const GameDesign& design, const std::vector<std::string>& folders)
{
    Layer stack{Join(folders, " "), {}};
    // Walks backwards so that the last folder's tables stand first: for folders a and b, those of
    // b come before those of a.
    for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
        // A folder that no layer has adds nothing and is not reported here. It shows later, when a
        // sheet that it should have brought is missing.
        const auto layer = std::ranges::find(design.Layers, *folder, &Layer::Folder);
        if (layer != design.Layers.end())
            std::ranges::copy(layer->Tables, std::back_inserter(stack.Tables));
    }
    return stack;
}

// Works for the parameter sheets of both families, as their rows share EventParamRow. Gives null
// both for a missing sheet and for a missing key, so callers have to test the result before
// reading a value.
template <class Table>
const EventParamRow* Param(const Table* params, std::string_view key)
{
    if (!params)
        return nullptr;
    const auto rows = params->dataArray();
    const auto row = std::ranges::find(rows, key, &EventParamRow::Param);
    return row == rows.end() ? nullptr : *row;
}

/// The cities' tables, each over the base, and a name for each.
struct Cities {
    // Runs parallel to Layers: the same index means the same city in both, so they must grow
    // together.
    std::vector<std::string> Names;
    std::vector<Layer> Layers;
};

Cities CitiesOf(const GameDesign& design, const TableSet& base)
{
    Cities cities;
    for (const std::string_view name : base.Get<WorldMapConfig>().Group_MapName.Keys()) {
        const auto layer = std::ranges::find(design.Layers, fmt::format("tables/cities/{}/", name), &Layer::Folder);
        cities.Names.emplace_back(name);
        // A city without a folder of its own plays by the base tables, and so is checked with
        // those.
        cities.Layers.push_back(layer == design.Layers.end() ? design.Base : *layer);
    }
    return cities;
}

/// A facility won is placed by the player in whichever restaurant they are in: its model and first star are there.
void CheckPlaceable(const TableSet& where, std::string_view event, std::string_view model, std::string_view place)
{
    // Having a model is not enough: a facility whose levels begin at star 2 could not be placed,
    // so a row for star 1 is required as well.
    const auto levels = where.Get<FacilityLevelConfigs>().Group_FacilityName.Find(model);
    where.Expect(where.Get<FacilityConfigs>().Index_FacilityName.Contains(model)
            && std::ranges::count(levels, 1, &FacilityLevelConfigsLibData::Star) > 0,
        "{}: its prize {} has no model or no first star in {}", event, model, place);
}

/// On its map the event's currency is the one wallet: it pays for everything, and nothing there earns a rating.
void CheckMap(const TableSet& map, std::string_view event)
{
    for (const auto* level : map.Rows<FacilityLevelConfigs>()) {
        map.Expect(level->CostResourceName == kCurrency, "{}: {} at star {} is not priced in {}", event,
            level->FacilityName, level->Star, kCurrency);
        // A rating at the first star is let through; from the second on it has to be 0.
        map.Expect(level->Star < 2 || level->FacilityRating == 0, "{}: {} at star {} earns a facility rating", event,
            level->FacilityName, level->Star);
    }
    for (const auto* staff : map.Rows<StaffConfigs>())
        map.Expect(
            staff->ResourceNameRecruit == kCurrency, "{}: {} is not hired for {}", event, staff->StaffName, kCurrency);
    for (const auto* level : map.Rows<StaffLevelConfigs>()) {
        // A level may name no resource at all, but if it names one it must be the event's
        // currency.
        map.Expect(level->RequiredResourceName.empty() || level->RequiredResourceName == kCurrency,
            "{}: {} at star {} is not trained for {}", event, level->StaffName, level->Star, kCurrency);
        map.Expect(level->ServiceRating == 0, "{}: {} at star {} earns a service rating", event, level->StaffName,
            level->Star);
    }
    for (const auto* level : map.Rows<MenuLevelConfigs>()) {
        map.Expect(level->ResourceName == kCurrency, "{}: {} at star {} is not paid for in {}", event, level->MenuName,
            level->Star, kCurrency);
        map.Expect(
            level->MenuRating == 0, "{}: {} at star {} earns a menu rating", event, level->MenuName, level->Star);
    }
    for (const auto* upgrade : map.Rows<MenuUpgradeRequiredConfigs>())
        map.Expect(upgrade->ResourceName == kCurrency, "{}: a dish of {} is upgraded with {}", event, upgrade->MenuType,
            upgrade->ResourceName);
    for (const auto* start : map.Rows<WorldMapDefaultResourceConfigs>()) {
        // Both the group and the name must match. Other things may be given at the start, such as
        // a facility, but none of the three currencies, the event's own included.
        const bool isMoney = start->ResourceGroup == "Consumables"
            && (start->ResourceName == "Cash" || start->ResourceName == "Diamond" || start->ResourceName == kCurrency);
        map.Expect(!isMoney, "{}: the map starts with {}, which is a wallet of its own", event, start->ResourceName);
    }
}

template <class Params, class Milestones, class RankRewards, class Opponents>
void CheckFamily(const GameDesign& design, const LeaderboardFamily& family, Findings& findings)
{
    // Decides about the season, length, map and prize checks below, while the template arguments
    // decide which sheets are read. The two have to agree on the family.
    const bool isSeasonal = family.Manager == "EventLDBFakeManager";
    const TableSet base(design, design.Base, findings);
    const Cities cities = CitiesOf(design, base);
    // Read from the real clock, so the result depends on the day: an event whose first season
    // starts tomorrow is reported today and passes then.
    const int64_t now = std::time(nullptr);

    base.Expect(!family.Events.empty(), "{} lists no event", family.Manager);
    for (const std::string& name : family.Order) {
        // The order may only name events that have data. An event that is missing from the order
        // is not reported.
        base.Expect(std::ranges::count(family.Events, name, &LeaderboardEvent::Name) > 0,
            "{}: {} is in OrderEventNameList but has no InputDataList", family.Manager, name);
        if (isSeasonal)
            base.Expect(
                std::ranges::any_of(base.Rows<EventLDBFakeActiveTimeConfigs>(),
                    [&](const auto* season) { return season->EventName == name && season->StartTimestamp <= now; }),
                "EventLDBFakeActiveTimeConfigs: no season of {} has begun, so the rotation passes it by", name);
    }
    if (isSeasonal) {
        // An end before the start is reported with the same words as a season that is too long.
        for (const auto* season : base.Rows<EventLDBFakeActiveTimeConfigs>())
            base.Expect(season->EndTimestamp >= season->StartTimestamp
                    && season->EndTimestamp - season->StartTimestamp <= kLongestSeason,
                "EventLDBFakeActiveTimeConfigs: a season of {} stays open for good", season->EventName);
    }

    for (const LeaderboardEvent& event : family.Events) {
        const Layer rulesLayer = Stack(design, event.Rules);
        const TableSet rules(design, rulesLayer, findings);
        // The game reads one sheet of each class of them, the last.
        std::set<std::string> classes;
        // insert fails on the second sheet of a class, whether it comes from the same folder or
        // from another one in the list.
        for (const BaseConfigPtr& table : rulesLayer.Tables)
            rules.Expect(classes.insert(table->TableName()).second, "{}: its ConfigList has more than one {}",
                event.Name, table->TableName());
        // Searches the event's own tables only. The TableSet would fall back on the base, and an
        // event without these sheets would pass with another's rules.
        const auto* params = Tables::FindIn<Params>(rulesLayer.Tables);
        const auto* bands = Tables::FindIn<RankRewards>(rulesLayer.Tables);
        // The checks below read both sheets without testing them, so the event is left here when
        // one is missing. The remaining events are still checked.
        if (!rules.Expect(params && bands, "{}: its ConfigList needs its own parameters and rank prizes", event.Name))
            continue;
        for (const char* key : kEveryEventKey)
            rules.Expect(Param(params, key), "{}: {} has no {}", event.Name, params->TableName(), key);
        const EventParamRow* nameType = Param(params, "EventNameType");
        // A missing row passes, because the list of keys above has reported it already.
        rules.Expect(!nameType || nameType->ValueString == event.Name, "{}: its EventNameType is {}", event.Name,
            nameType ? nameType->ValueString : "");

        // Opponents, enough of them, each with a name, a face and a frame.
        const int32_t wanted = Param(params, "LDBMaxUsers") ? Param(params, "LDBMaxUsers")->ValueInt : 0;
        const auto opponents = rules.Rows<Opponents>();
        // Without an LDBMaxUsers row the number wanted is 0, which fails the first half. More
        // opponents than wanted are fine.
        rules.Expect(wanted >= 1 && std::ssize(opponents) >= wanted,
            "{}: LDBMaxUsers is {}, and there are {} opponents", event.Name, wanted, opponents.size());
        // A file that is missing or cannot be parsed leaves an empty Json, in which no opponent's
        // name is found.
        const Json names = Json::Parse(Assets::ReadText(event.FakeUserJson).value_or("")).value_or(Json());
        for (const auto* opponent : opponents) {
            rules.Expect(!opponent->UserName.empty() && names.Has(opponent->UserName),
                "{}: the opponent {} has no name", event.Name, opponent->UserID);
            rules.Expect(rules.Get<AvatarConfig>().Index_AvatarName.Contains(opponent->AvatarID)
                    && rules.Get<FrameConfig>().Index_FrameName.Contains(opponent->FrameID),
                "{}: the opponent {} has no avatar or no frame", event.Name, opponent->UserID);
        }
        // Climbs from rank 1 for as long as some band holds the rank, up to one place more than
        // the opponents wanted. With 9 wanted and bands 1 to 3 and 5 to 10 it stops at 4, which is
        // reported. Without a gap it ends at 11, past the last place 10. Bands may overlap and
        // stand in any order.
        int32_t rank = 1;
        while (rank <= wanted + 1 && std::ranges::any_of(bands->dataArray(), [&](const auto* band) {
            return band->RankMin <= rank && rank <= band->RankMax;
        }))
            ++rank;
        rules.Expect(rank > wanted + 1, "{}: no rank prize covers rank {}", event.Name, rank);

        // Decided at compile time: only the beginner family has a quest chain, so the other one
        // gets none of this.
        if constexpr (std::is_same_v<Params, EventLDBBeginnerSingleParamsConfig>) {
            const auto* chain = Tables::FindIn<EventLDBBeginnerQuestConfig>(rulesLayer.Tables);
            const EventParamRow* loop = Param(params, "LoopQuestIndex");
            if (rules.Expect(chain, "{}: its ConfigList needs its own quest chain", event.Name)) {
                // Quests count from 1, so the number of rows is taken as the highest index. In a
                // chain of 8, both 0 and 9 are reported.
                rules.Expect(loop && loop->ValueInt >= 1 && loop->ValueInt <= std::ssize(chain->dataArray()),
                    "{}: LoopQuestIndex is not one of its quests", event.Name);
                for (const auto* quest : chain->dataArray())
                    rules.Expect(quest->QuestCode != "WATCH_ADS",
                        "{}: quest {} asks for a video, which is never needed", event.Name, quest->QuestIndex);
            }
        }

        // A ladder for each city, and one for five-day events if it can be that long.
        for (const std::string& city : cities.Names)
            rules.Expect(std::ranges::any_of(event.SetRegions,
                             [&](const std::string& regions) { return std::ranges::count(Words(regions), city) > 0; }),
                "{}: no milestone set is {}'s", event.Name, city);
        const EventParamRow* length = Param(params, "EventActiveTotalSeconds");
        // Only a seasonal event of exactly five days needs the extra sets. A missing length passes
        // here, as the list of keys has reported it.
        rules.Expect(!isSeasonal || !length || length->ValueInt != kFiveDays || !event.FiveDaySets.empty(),
            "{}: it runs for five days, which reads MilestoneConfigList5DayOld, and that is empty", event.Name);

        // Prizes from milestones and ranks are gathered first and checked together at the end, so
        // the same rules hold wherever a prize comes from.
        std::vector<GeneralResourceData> prizes;
        // The five-day sets are checked like the others whenever they are there, whatever the
        // event's present length.
        for (const auto& sets : {event.MilestoneSets, event.FiveDaySets}) {
            for (const std::vector<std::string>& set : sets) {
                const Layer ladder = Stack(design, set);
                const auto* milestones = Tables::FindIn<Milestones>(ladder.Tables);
                // A set without milestones is reported and skipped, and the prizes of the other
                // sets are still gathered.
                if (!rules.Expect(milestones && milestones->RowCount() > 0, "{}: the set {} has no milestones",
                        event.Name, Join(set, " ")))
                    continue;
                for (const auto* row : milestones->dataArray()) {
                    prizes.emplace_back(row->FreeResourceGroup, row->FreeResourceName, row->FreeResourceValue);
                    // Both the free and the premium reward of a milestone count as prizes.
                    prizes.emplace_back(
                        row->PreminumResourceGroup, row->PremiumResourceName, row->PremiumResourceValue);
                }
            }
        }
        for (const auto* band : bands->dataArray()) {
            for (const Json& code : Json::Parse(band->Rewards).value_or(Json()).Items())
                prizes.emplace_back(code.AsText());
        }

        // The map's folders lie over the base like the rules do, so a sheet that the map does not
        // bring is the base's.
        const Layer mapLayer = Stack(design, event.Map);
        const TableSet map(design, mapLayer, findings);
        if (isSeasonal)
            CheckMap(map, event.Name);
        for (const GeneralResourceData& prize : prizes) {
            // Staff and dishes are turned away only for seasonal events, which are played on a map
            // of their own.
            rules.Expect(!isSeasonal || (prize.ResourceGroup != "Staff" && prize.ResourceGroup != "Menu"),
                "{}: the prize {} is staff or a dish, which belong to one restaurant", event.Name, prize.ResourceName);
            if (prize.ResourceGroup != "Facility")
                continue;
            // The prize's name is turned into the name of its model, under which the facility
            // tables know it.
            const std::string_view model = ModelOf(prize.ResourceName);
            if (isSeasonal)
                CheckPlaceable(map, event.Name, model, "the event's map");
            // The prize must be placeable in each city, not just in one, so a single city without
            // the model is enough for a problem, which names that city.
            for (size_t city = 0; city < cities.Names.size(); ++city)
                CheckPlaceable({design, cities.Layers[city], findings}, event.Name, model, cities.Names[city]);
        }
    }
}

} // namespace

void CheckLeaderboards(const GameDesign& design, Findings& findings)
{
    const TableSet base(design, design.Base, findings);
    // A wrong number is reported but stops nothing: the families that are there are still checked.
    base.Expect(design.Leaderboards.size() == 2, "there are not two leaderboard families");
    for (const LeaderboardFamily& family : design.Leaderboards) {
        // Any other manager is read with the seasonal family's sheets, so a third family needs a
        // branch of its own here.
        if (family.Manager == "EventLDBBeginnerManager")
            CheckFamily<EventLDBBeginnerSingleParamsConfig, EventLDBBeginnerMilestoneConfig,
                EventLDBBeginnerRewardsConfig, EventLDBBeginnerUserConfig>(design, family, findings);
        else
            CheckFamily<EventLDBFakeSingleParamsConfig, EventLDBFakeMilestoneConfig, EventLDBFakeRewardsConfig,
                EventLDBFakeUserConfig>(design, family, findings);
    }
    // The beginner pass has no video to feed a quest either.
    for (const Layer& layer : design.Layers) {
        // Looks into each layer by itself and not over the base, so a pass is checked where it is
        // defined, and the message can name its folder.
        if (const auto* pass = Tables::FindIn<EventBeginnerConfig>(layer.Tables)) {
            for (const auto* milestone : pass->dataArray())
                base.Expect(milestone->QuestCode != "WATCH_ADS", "{}: the pass's milestone {} asks for a video",
                    layer.Folder, milestone->MilestoneID);
        }
    }
}

} // namespace ct::check
