/*
 * Spoils the shipped game design in small ways and checks that the table checks name the damage. A
 * Slip describes one changed cell: WithSlip applies it to the sheet's text and parses the result,
 * ProblemsWith swaps that table into a freshly loaded design, and ExpectEachCaught does so for a
 * whole list. Damage that one cell can't express is done to the design directly, by moving rows,
 * adding layers or replacing its look-up functions. The unspoiled design must yield no problems,
 * which is what allows some tests to demand an exact list.
 */
#include "engine/assets/assets.h"
#include "framework/sheets/csv_query.h"
#include "framework/sheets/table_loader.h"
#include "playtest/check/tables/table_checks.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <span>

namespace ct::check {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

/// One cell of a shipped sheet, changed. The row is the first that has `row` as a cell.
struct Slip {
    // `sheet` is the end of the file's path without .tsv, `row` must equal a whole cell, and
    // `problem` is a part of the expected message.
    const char *sheet, *row, *column, *value, *problem;
};

// Changes the text and not the parsed table, so the new value goes through the same parsing as a
// shipped one. If no line has the cell, the sheet comes back as it was, the expected problem stays
// away and the test fails.
BaseConfigPtr WithSlip(const std::string& asset, const Slip& slip)
{
    const std::string text = *Assets::ReadText(asset);
    const auto headers = CSVQuery::FromHeaderDataString(text).Headers;
    // A column name that is not in the header gives the index just past the last header, and `at`
    // then throws for a row that is no wider than the header.
    const auto column = std::ranges::find(headers, slip.column, &CSVQuery::Header::Name) - headers.begin();
    std::vector<std::string> lines = Split(text, '\n');
    for (std::string& line : lines) {
        // The cell may stand in whichever column, and the lines above the data are searched too. A
        // `row` of "21" finds the first line with a cell of exactly 21, not one with 210, so it
        // should be a value that appears nowhere earlier in the sheet.
        if (std::vector<std::string> cells = Split(line, '\t'); std::ranges::count(cells, slip.row) > 0) {
            cells.at(column) = slip.value;
            line = Join(cells, "\t");
            break;
        }
    }
    return Tables::Parse(Join(lines, "\n"));
}

Problems ProblemsOf(const GameDesign& design)
{
    Problems problems;
    CheckTables(design, problems);
    return problems;
}

Problems ProblemsWith(const Slip& slip)
{
    // Loaded anew for each slip, so that one slip can't hide or cause the problem of the next.
    GameDesign design = GameDesign::Load();
    const auto spoil = [&](Layer& layer) {
        for (BaseConfigPtr& table : layer.Tables) {
            // The slash in front keeps the match to whole names: "staff/StaffConfigs" fits
            // staff/StaffConfigs.tsv but not staff/SkinStaffConfigs.tsv. A folder such as Paris/
            // picks one city's sheet, while a path that fits in several layers is spoiled in each
            // of them.
            if (table->DataSource.ends_with(fmt::format("/{}.tsv", slip.sheet)))
                table = WithSlip(table->DataSource, slip);
        }
    };
    spoil(design.Base);
    std::ranges::for_each(design.Layers, spoil);
    return ProblemsOf(design);
}

// One changed cell may break several rules at once, so a slip needs its message to be just
// somewhere among the problems. A slip that goes unnoticed doesn't stop the others, and the sheet
// and row are printed to tell which one it was.
void ExpectEachCaught(std::span<const Slip> slips)
{
    for (const Slip& slip : slips)
        EXPECT_THAT(ProblemsWith(slip), Contains(HasSubstr(slip.problem))) << slip.sheet << ' ' << slip.row;
}

TEST(TableChecks, TheShippedDesignIsSound)
{
    Problems problems = ProblemsOf(GameDesign::Load());
    // Adds to the same list, so a failure shows the problems of the design and of the sheets
    // together.
    CheckSheets(problems);
    EXPECT_THAT(problems, IsEmpty());
}

TEST(TableChecks, CatchesSlips)
{
    // Many of the values are well formed and clash only with other rows or tables: 2000 is a
    // proper ServiceRating, yet it puts TIN_3 out of reach. In a list of values the message names
    // the bad member alone, so "Pizza_01;Pizza_99" is expected to complain of Pizza_99. When a
    // rule's wording changes, the matching text here has to change with it.
    const Slip slips[] = {
        {"customers/CustomerConfigs", "NPC_Hank", "FavoriteFood", "Pizza_01;Pizza_99",
            "\"Pizza_99\" has no row in MenuConfigs"},
        {"customers/CustomerConfigs", "NPC_Hank", "CustomerName", "NPC_Ivy", "repeats a key"},
        {"shop/ShopItemConfig", "FlavorFlour04", "SellResourceName", "FlavorFlour02", "strands the tutorial"},
        {"shop/ShopCurrencyRewardsConfig", "PouchBonus", "ResourceValue", "7", "has to double its diamonds"},
        {"offers/OffersInfoConfig", "OfferDecorationParis", "PopupWeight", "5", "may have no popup weight"},
        {"offers/OffersTriggerConditionConfig", "UNLOCK_STAFF_3", "ConditionValue", "NONE", "cannot be \"NONE\""},
        {"offers/OffersInfoConfig", "OfferPackCookSmall", "ShopPackGroup", "Book", "has to be in the Cookie group"},
        {"boosts/CumulativeTimeBoostBonusConfig", "8", "Level", "9", "level 9 belongs to no level"},
        {"offers/OffersInfoConfig", "OfferBeginnerPass", "LiveTimeInHours", "72", "would expire for good"},
        {"offers/OffersRewardConfig", "SkipAds", "ResourceName", "VIPPoints", "holds nothing but VIP points"},
        {"offers/OffersRewardConfig", "DishElementNo3", "ResourceName", "Energy", "the starter popup cannot show"},
        {"staff/StaffConfigs", "Mile", "ServesType", "Juggling", "\"Juggling\" is no member"},
        {"staff/StaffConfigs", "Mile", "ServesType", "TakeOrder;WashDishes", "Mile cannot do WashDishes"},
        {"staff/StaffConfigs", "Pip", "ServesViews", "Hall", "Pip does not work in the Kitchen"},
        {"staff/StaffConfigs", "Mile", "Gender", "male", "\"male\" is neither Male nor Female"},
        {"staff/StaffProperties", "Mile", "StaffName", "Mila", "\"Mila\" has no row in StaffConfigs"},
        {"staff/StaffConfigs", "Penny", "LocalizedDuty", "", "the duty of Penny has no text"},
        {"params/ConfigSingleParamsTier", "LimitVisitorWatchAds", "Type", "LimitVisitorAds",
            "ConfigSingleParamsTier needs a row for LimitVisitorWatchAds"},
        {"boosts/ConfigBoostCampaignTip", "ProfitPercent", "ParamName", "Profit",
            "ConfigBoostCampaignTip needs a row for ProfitPercent"},
        {"customers/CustomerConfigs", "NPC_Hank", "MovingSpeed", "0", "NPC_Hank cannot walk"},
        {"world_map/WorldMapRewardLevelUpConfig", "VIP2", "ResourceValue", "VIP9", "the room VIP9 is none"},
        {"world_map/WorldMapRewardLevelUpConfig", "Sandwiches", "ResourceValue", "Sandwich", "dishes Sandwich are"},
        {"facilities/FacilityTypeInWorldMapConfigs", "NewYork.Stage2", "Index", "NewYork.Stage9", "is no stage"},
        {"facilities/FacilityLevelConfigs", "OutsideFloorTile_02", "RequiredFacilityStar", "4",
            "OutsideFloorTile_02 at star 1 needs OutsideFloorTile_01 in slot 10101"},
        {"facilities/FacilityProperties", "DIRTY_LIMIT_INCREASE", "ValueFloat", "0", "holds no dirty dishes"},
        {"quests/LoginQuestRewardsConfig", "Cash", "ResourceName", "Gold", "Consumables|Gold|500 is no resource"},
        {"quests/LoginQuestConfig", "3", "Day", "9", "9 where 3 should come"},
        {"menu/MenuUpgradeRequiredConfigs", "Cash", "ResourceValue", "99", "rounded down to nothing"},
        {"tiers/Tier", "TIN_3", "ServiceRating", "2000", "TIN_3 cannot be reached: it needs a service rating"},
        {"tiers/Tier", "DIAMOND_5", "FacilityRating", "900000", "DIAMOND_5 cannot be reached"},
        {"world_map/WorldMapRewardLevelUpConfig", "Pasta", "ResourceValue", "Salad", "no stage opens Pasta"},
        {"Venice/TierUnlockView", "VIP201", "TierName", "EMERALD_1", "VIP201 cannot be opened in Venice.Stage3"},
        {"Paris/WorldMapResourceConfig", "Rosa", "TotalSlots", "0", "cannot be done in Paris"},
        {"quests/ProgressionQuestEndlessGroupConfig", "BILL", "CodeName", "UPGRADE_DISHES", "cannot always be done"},
        {"staff/StaffLevelConfigs", "Mile", "RequiredTier", "IRON_2", "the tutorial hires Mile"},
        {"facilities/FacilityLevelConfigs", "KitchenCooktop_01", "CostResourceValue", "500", "at most 400 cash"},
        {"quests/ProgressionQuestConfig", "CLEAN_TABLE_2", "QuestName", "CLEAN_TABLE_1", "called CLEAN_TABLE_1"},
        {"tutorial/TutorialStarterConfig", "FirstStart", "NextStep", "", "FirstStart has to lead"},
        {"tutorial/TutorialStarterConfig", "WashDishes", "NextStep", "", "which is no save point"},
        {"tutorial/TutorialStarterConfig", "Bill", "TriggerCondition", "", "Bill_Click needs a trigger of its own"},
        {"tutorial/TutorialStarterPropertiesConfig", "7.1", "Property", "Skip", "would lose the first furniture"},
        {"tutorial/TutorialStarterPropertiesConfig", "65.1", "Property", "Cancel", "the next step needs its tap"},
        {"tutorial/TutorialTriggerConfig", "Bill", "ValueString", "TakeOrder", "needs a ValueString of its own"},
        {"customers/CustomerConfigs", "NPC_Hank", "SkeletonNameBack", "NPC_Hank_Behind", "has no rig NPC_Hank_Behind"},
        {"staff/StaffConfigs", "Bruno", "SkeletonNameBack", "", "Bruno has no rig from behind"},
        {"staff/StaffConfigs", "Penny", "ServesType", "Cashier;Welcome", "the rig Penny cannot play Welcome"},
        {"staff/SkinStaffConfigs", "Mile_Sunday", "SkeletonSkinNameFront", "Mile_Monday", "has no skin Mile_Monday"},
        {"staff/SkinStaffConfigs", "Mile_Sunday", "SkinUnlockAmount", "0", "Mile_Sunday is for sale"},
        {"staff/SkinStaffConfigs", "Mile_Sunday", "SpriteSkin", "Pip_Sunday",
            "Pip_Sunday (skin/Pip_Sunday) looks the same as Mile_Sunday (skin/Pip_Sunday)"},
    };
    ExpectEachCaught(slips);
}

TEST(TableChecks, WantsTheTutorialStepsInTheirOrder)
{
    GameDesign design = GameDesign::Load();
    for (BaseConfigPtr& table : design.Base.Tables) {
        if (!table->DataSource.ends_with("/TutorialStarterConfig.tsv"))
            continue;
        std::vector<std::string> lines = Split(*Assets::ReadText(table->DataSource), '\n');
        // The names passed in end with a tab, so they match the whole first cell and not a longer
        // step name that begins the same way.
        const auto row = [&](std::string_view step) {
            return std::ranges::find_if(lines, [&](const std::string& line) { return line.starts_with(step); });
        };
        // Exchanges the two lines and leaves the rest where they were. Both steps have to be in
        // the sheet, since a missing one would give the end iterator, which must not be swapped.
        std::iter_swap(row("KitchenWashDishes_Dialog\t"), row("CleanVIP1_Dialog\t"));
        table = Tables::Parse(Join(lines, "\n"));
    }
    // One swap breaks the order in two places: CleanVIP1_Dialog now stands before
    // KitchenWashDishes_Click, and KitchenWashDishes_Dialog has moved behind
    // UnlockEventLDBBeginner_Click.
    EXPECT_THAT(ProblemsOf(design),
        ElementsAre(HasSubstr("the tutorial step KitchenWashDishes_Click comes after CleanVIP1_Dialog"),
            HasSubstr("the tutorial step KitchenWashDishes_Dialog comes after UnlockEventLDBBeginner_Click")));
}

TEST(TableChecks, NamesMissingTextsAndPicturesOnce)
{
    GameDesign design = GameDesign::Load();
    // The tables stay as shipped and just the look-ups are replaced, so that one text and one
    // picture seem to be missing and the others present. The exact list below then also shows that
    // neither is reported twice.
    design.HasText = [](std::string_view key) { return key != "HallDoor_02_Desc"; };
    design.HasPicture = [](std::string_view name) { return name != "staff/Pip"; };
    EXPECT_THAT(ProblemsOf(design), ElementsAre(HasSubstr("HallDoor_02_Desc"), HasSubstr("\"Pip\" has no picture")));
}

TEST(TableChecks, NamesLookalikes)
{
    GameDesign design = GameDesign::Load();
    // Maps a picture to the one whose content it is to return. The pairs cover two dishes, two
    // facilities, a customer against a staff member, and a dish that shows the picture of the
    // unknown dish.
    const std::map<std::string_view, std::string_view> twins{{"dish/Salad_03", "dish/Pizza_01"},
        {"facility/KitchenSink_02", "facility/KitchenSink_01"}, {"customer/NPC_Opal", "staff/Pip"},
        {"dish/Risotto_04", "dish/unknown"}};
    // The shipped function is copied into the closure before the assignment replaces it. Calling
    // design.PictureContent from inside would make the lambda call itself without end. Names
    // without a twin pass through unchanged.
    design.PictureContent = [shipped = design.PictureContent, twins](std::string_view name) {
        const auto twin = twins.find(name);
        return shipped(twin == twins.end() ? name : twin->second);
    };
    // NPC_Walter is given the rig of NPC_Ivy in the same way, so the two count as equal.
    design.RigOf
        = [shipped = design.RigOf](std::string_view name) { return shipped(name == "NPC_Walter" ? "NPC_Ivy" : name); };
    // Asks for a superset because borrowed content can set off further messages besides these
    // five.
    EXPECT_THAT(ProblemsOf(design),
        IsSupersetOf({HasSubstr("dishes: Salad_03 (dish/Salad_03) looks the same as Pizza_01 (dish/Pizza_01)"),
            HasSubstr("models: KitchenSink_02 (facility/KitchenSink_02) looks the same as KitchenSink_01"),
            HasSubstr("characters: Pip (staff/Pip) looks the same as NPC_Opal (customer/NPC_Opal)"),
            HasSubstr("the rigs NPC_Ivy and NPC_Walter look the same"),
            HasSubstr("dishes: Risotto_04 (dish/Risotto_04) looks the same as the unknown dish (dish/unknown)")}));
}

TEST(TableChecks, ACountryKeepsToTablesThatNoMapSwitchLaysAgain)
{
    GameDesign design = GameDesign::Load();
    // Dereferences the search result at once, so the name must be that of a table in the base
    // design.
    const auto baseTable
        = [&](std::string_view name) { return *std::ranges::find(design.Base.Tables, name, &BaseConfig::TableName); };
    // Of these three, BadWordConfig is expected to pass. The other two are also laid by the city
    // and event folders, and each has to be reported with the folder it collides with.
    design.Layers.push_back({"tables/overrides/OverrideConfigStackOthers/",
        {baseTable("BadWordConfig"), baseTable("FacilityConfigs"), baseTable("EventLDBFakeMilestoneConfig")}});
    // BadWordConfig raised nothing in the layer above, so the message expected here comes from the
    // layer's folder and not from the table in it.
    design.Layers.push_back({"tables/overrides/OverrideConfigStackTier1/", {baseTable("BadWordConfig")}});
    EXPECT_THAT(ProblemsOf(design),
        ElementsAre(HasSubstr("FacilityConfigs is also laid by tables/cities/"),
            HasSubstr("EventLDBFakeMilestoneConfig is also laid by tables/events/"),
            HasSubstr("OverrideConfigStackTier1/: everyone gets it without a look-up")));
}

TEST(TableChecks, CatchesLeaderboardSlips)
{
    // The event's folder in front limits a slip to that event: Halloween24/rules/ leaves the sheet
    // of the same name under Xmas24 alone. The 432000 seconds are 5 times 86,400, the five days of
    // the message, and a RankMax of 29 leaves rank 30 without a prize. Row 840 is spoiled twice,
    // because a Cash prize breaks one rule in the Staff group and another in the Facility group.
    const Slip slips[] = {
        {"Halloween24/rules/EventLDBFakeSingleParamsConfig", "EventNameType", "ValueString", "Halloween",
            "Halloween24: its EventNameType is Halloween"},
        {"Halloween24/rules/EventLDBFakeSingleParamsConfig", "LDBMaxUsers", "ValueInt", "90",
            "Halloween24: LDBMaxUsers is 90"},
        {"Xmas24/rules/EventLDBFakeSingleParamsConfig", "EventActiveTotalSeconds", "ValueInt", "432000",
            "Xmas24: it runs for five days"},
        {"Beginner/rules/EventLDBBeginnerSingleParamsConfig", "ScoreMinimum", "Param", "ScoreFloor",
            "Beginner: EventLDBBeginnerSingleParamsConfig has no ScoreMinimum"},
        {"Beginner/rules/EventLDBBeginnerSingleParamsConfig", "LoopQuestIndex", "ValueInt", "17",
            "LoopQuestIndex is not one of its quests"},
        {"Beginner/rules/EventLDBBeginnerQuestConfig", "DEVELOP_MENU", "QuestCode", "WATCH_ADS",
            "Beginner: quest 4 asks for a video"},
        {"WelcomeEvent/EventBeginnerConfig", "1", "QuestCode", "WATCH_ADS", "the pass's milestone 1 asks for a video"},
        {"Xmas24/rules/EventLDBFakeRewardsConfig", "21", "RankMax", "29", "Xmas24: no rank prize covers rank 30"},
        {"events/EventLDBFakeActiveTimeConfigs", "Xmas24", "EndTimestamp", "99999999999",
            "a season of Xmas24 stays open for good"},
        {"events/EventLDBFakeUserConfig", "rival02", "AvatarID", "", "the opponent rival02 has no avatar"},
        {"events/EventLDBFakeUserConfig", "rival03", "UserName", "Rival99", "the opponent rival03 has no name"},
        {"Xmas24/milestones/Paris/EventLDBFakeMilestoneConfig", "840", "FreeResourceGroup", "Staff",
            "Xmas24: the prize Cash is staff or a dish"},
        {"Xmas24/milestones/Paris/EventLDBFakeMilestoneConfig", "840", "FreeResourceGroup", "Facility",
            "Xmas24: its prize Cash has no model or no first star in the event's map"},
        {"Xmas24/map/FacilityLevelConfigs", "OutsideFloorTile_32", "CostResourceName", "Cash",
            "Xmas24: OutsideFloorTile_32 at star 1 is not priced in EventLDBCurrency"},
        {"Xmas24/map/FacilityLevelConfigs", "OutsideFloorTile_32", "Star", "2",
            "Xmas24: OutsideFloorTile_32 at star 2 earns a facility rating"},
        {"Xmas24/map/StaffLevelConfigs", "Mile", "ServiceRating", "3", "Xmas24: Mile at star 0 earns a service rating"},
    };
    ExpectEachCaught(slips);
}

TEST(TableChecks, AListedEventNeedsItsEntryASeasonThatHasBegunAndOneSheetOfEachClass)
{
    GameDesign design = GameDesign::Load();
    LeaderboardFamily& seasons = design.Leaderboards.at(1);
    // The copy keeps the rules of the event it was made from, so under its new name its
    // EventNameType no longer fits.
    seasons.Events.push_back(seasons.Events.back());
    seasons.Events.back().Name = "Easter26";
    seasons.Order.push_back("Easter26");
    // Goes into the order alone, with no event to match, unlike Easter26, which has both.
    seasons.Order.push_back("Midsummer26");
    // The first event, Halloween24, now draws on two rule folders and so finds two sheets of the
    // same class.
    seasons.Events.front().Rules.push_back("tables/events/Xmas24/rules/");
    EXPECT_THAT(ProblemsOf(design),
        IsSupersetOf({HasSubstr("no season of Easter26 has begun"), HasSubstr("Easter26: its EventNameType is"),
            HasSubstr("Midsummer26 is in OrderEventNameList but has no InputDataList"),
            HasSubstr("Halloween24: its ConfigList has more than one EventLDBFakeSingleParamsConfig")}));
}

TEST(TableChecks, AnEventMapStartsWithNoMoney)
{
    GameDesign design = GameDesign::Load();
    const auto map = std::ranges::find(design.Layers, "tables/events/Xmas24/map/", &Layer::Folder);
    // The iterator is dereferenced next, so the test has to stop here if the folder is not found.
    // The replacement table is written out in full: its name, the column names, the types, and
    // then one row that grants 500 Cash.
    ASSERT_NE(map, design.Layers.end());
    *std::ranges::find(map->Tables, "WorldMapDefaultResourceConfigs", &BaseConfig::TableName)
        = Tables::Parse("WorldMapDefaultResourceConfigs\nDummy\tResourceGroup\tResourceName\tResourceValue\n"
                        "string\tstring\tstring\tstring\n1\tConsumables\tCash\t500\n");
    EXPECT_THAT(ProblemsOf(design), Contains(HasSubstr("Xmas24: the map starts with Cash")));
}

TEST(TableChecks, CatchesWhatTheReaderPassesOver)
{
    Problems problems;
    CheckSheet("x", "LoginQuestConfig\nDay\tWatchAds\nint\tint\n1\t0\n1\t0\n2nd\t0\n", problems);
    EXPECT_THAT(problems, ElementsAre(HasSubstr("WatchAds"), HasSubstr("x:5: the row is dropped"), HasSubstr("2nd")));
}

} // namespace
} // namespace ct::check
