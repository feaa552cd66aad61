/*
 * Loads the game's tables, with the texts, pictures and rigs that they refer to, and gathers what
 * is wrong with them as lines of text. GameDesign::Load groups the sheets by folder into a base
 * and its layers. CheckTables then looks at the base alone and at each layer over it, through
 * TableSets that share one Findings. CheckSheet works apart from that, on the raw text of a sheet,
 * where repeated rows and cells that do not convert can still be seen.
 */
#include "config/world_map_tables.h"
#include "engine/assets/assets.h"
#include "engine/render/atlases.h"
#include "engine/templates/template_library.h"
#include "framework/sheets/csv_query.h"
#include "framework/sheets/table_class.h"
#include "framework/text/text_files.h"
#include "playtest/check/tables/table_set.h"

#include <algorithm>
#include <chrono>
#include <map>

namespace ct::check {
namespace {

// The closing slash matters: GameDesign::Load names a layer by its asset path up to and including
// the last slash, and these are compared with such names.
constexpr std::string_view kCitiesFolder = "tables/cities/";
constexpr std::string_view kEventsFolder = "tables/events/";
constexpr std::string_view kOverridesFolder = "tables/overrides/";
constexpr std::string_view kNeutralOverride = "tables/overrides/OverrideConfigStackTier1/";

void CheckKeysAreUnique(const TableSet& tables)
{
    for (const BaseConfigPtr& table : tables.Top.Tables) {
        // Adding the table to an empty one of its kind is expected to leave one row a key, so rows
        // with the keys a, b, b would come out as 2 against 3.
        const BaseConfigPtr oneRowAKey = table->CreateEmpty();
        static_cast<TableCore&>(*oneRowAKey).AddInData(table.get());
        tables.Expect(oneRowAKey->RowCount() == table->RowCount(), "{} repeats a key of its index", table->TableName());
    }
}

void CheckAnyLayer(const TableSet& tables)
{
    CheckKeysAreUnique(tables);
    CheckReferences(tables);
    CheckResources(tables);
    CheckRuns(tables);
    CheckFigures(tables);
    CheckSubstrings(tables);
    CheckShopRules(tables);
    CheckJobsAndSinks(tables);
    CheckCast(tables);
    CheckLikenesses(tables);
    // This looks in the layer's own tables only. Get would fall back to the base and so run the
    // restaurant's check for layers that bring no such table.
    if (Tables::FindIn<WorldMapResourceConfig>(tables.Top.Tables))
        CheckRestaurant(tables);
}

/// A country's tables are laid over the base once, at start. A city or an event puts its own layer back over the
/// base at every map switch, which would undo a country's version of the same table.
void CheckCountryOverrides(const GameDesign& design, Problems& problems)
{
    for (const Layer& country : design.Layers) {
        if (!country.Folder.starts_with(kOverridesFolder))
            continue;
        // Whoever cannot be looked up is put there, so it must not change the game.
        if (country.Folder == kNeutralOverride && !country.Tables.empty())
            problems.push_back(
                fmt::format("{}: everyone gets it without a look-up, so it must stay empty", country.Folder));
        for (const BaseConfigPtr& table : country.Tables) {
            // Finds the first city or event layer with a table of the same name, so a table that
            // several of them lay is reported once for the country, naming that first one.
            const auto switched = std::ranges::find_if(design.Layers, [&](const Layer& other) {
                const bool isSwitched
                    = other.Folder.starts_with(kCitiesFolder) || other.Folder.starts_with(kEventsFolder);
                return isSwitched && std::ranges::count(other.Tables, table->TableName(), &BaseConfig::TableName) > 0;
            });
            if (switched != design.Layers.end())
                problems.push_back(fmt::format("{}: {} is also laid by {}, which a map switch undoes", country.Folder,
                    table->TableName(), switched->Folder));
        }
    }
}

std::vector<std::string> Names(const std::string& list)
{
    std::vector<std::string> names;
    for (const std::string_view name : Words(list))
        names.emplace_back(name);
    return names;
}

// Without such a template the family comes back with its manager's name and no events; nothing is
// reported here.
LeaderboardFamily LoadLeaderboards(const std::string& manager)
{
    LeaderboardFamily family{.Manager = manager};
    const Element* top = TemplateLibrary::Current().FindTemplate(manager);
    if (!top)
        return family;
    family.Order = Names(top->Value("OrderEventNameList"));
    for (const Element& input : top->children) {
        if (input.tag != "InputDataList")
            continue;
        LeaderboardEvent& event = family.Events.emplace_back(LeaderboardEvent{.Name = input.Value("EventName"),
            .FakeUserJson = input.Value("FakeUserJson"),
            .Rules = Names(input.Value("ConfigList")),
            .Map = Names(input.Value("StartScenceOverrideConfigList"))});
        for (const Element& set : input.children) {
            if (set.tag == "MilestoneConfigList") {
                // Both lists grow together, so SetRegions[i] belongs to MilestoneSets[i]. The
                // five-day sets keep no regions.
                event.MilestoneSets.push_back(Names(set.Value("MilestoneConfig")));
                event.SetRegions.push_back(set.Value("RegionNameList"));
            } else if (set.tag == "MilestoneConfigList5DayOld") {
                event.FiveDaySets.push_back(Names(set.Value("MilestoneConfig")));
            }
        }
    }
    return family;
}

} // namespace

GameDesign GameDesign::Load()
{
    std::map<std::string, std::vector<BaseConfigPtr>> tablesByFolder;
    for (const std::string& asset : Assets::List("tables/", ".tsv")) {
        // Base sheets are left to LoadFolder below, and an asset that yields no table is passed
        // over. The key keeps its last slash: "tables/cities/X/Y.tsv" goes under
        // "tables/cities/X/", the form in which CheckTables looks a city up.
        if (BaseConfigPtr table = asset.starts_with(Tables::kBaseFolder) ? nullptr : Tables::Load(asset))
            tablesByFolder[asset.substr(0, asset.rfind('/') + 1)].push_back(std::move(table));
    }

    GameDesign design;
    // The clock starts after the other folders are loaded, so that the figure covers the base
    // tables alone.
    const auto start = std::chrono::steady_clock::now();
    design.Base = {std::string(Tables::kBaseFolder), Tables::LoadFolder(Tables::kBaseFolder)};
    design.BaseLoadMilliseconds
        = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    for (auto& [folder, tables] : tablesByFolder)
        design.Layers.push_back({folder, std::move(tables)});

    std::set<std::string, std::less<>> keys;
    for (TextFiles::Line& line : TextFiles::Read(LANGUAGE::EN))
        keys.insert(std::move(line.Key));
    // The function owns the set, which therefore outlives this call. The set's std::less<> lets it
    // be searched by a string_view without building a string.
    design.HasText = [keys = std::move(keys)](std::string_view key) { return keys.contains(key); };
    design.HasPicture = [](std::string_view name) { return Atlases::Find(name) != nullptr; };
    design.PictureContent = [](std::string_view name) {
        const AtlasEntry* entry = Atlases::Find(name);
        return entry ? entry->content : std::string();
    };
    design.RigOf = [](std::string_view name) { return Rigs::Load(name); };
    for (const char* manager : {"EventLDBBeginnerManager", "EventLDBFakeManager"})
        design.Leaderboards.push_back(LoadLeaderboards(manager));
    return design;
}

size_t GameDesign::RowCount() const
{
    size_t rows = 0;
    const auto count = [&](const Layer& layer) {
        for (const BaseConfigPtr& table : layer.Tables)
            rows += table->RowCount();
    };
    count(Base);
    std::ranges::for_each(Layers, count);
    return rows;
}

void CheckSheet(const std::string& asset, std::string_view text, Problems& problems)
{
    const CSVQuery query = CSVQuery::FromHeaderDataString(text);
    const TableClass* tableClass = TableClass::Find(query.Name);
    if (!query.IsValid || !tableClass) {
        problems.push_back(asset + ": not the sheet of a table");
        return;
    }

    // One scratch row takes the cells of every line, since only the outcome of each store matters.
    const std::shared_ptr<void> row = tableClass->Row.Create();
    const auto store = [&](size_t column, std::string_view cell) {
        return tableClass->Row.Store(row.get(), query.Headers[column].Name, cell);
    };
    for (size_t column = 0; column < query.Headers.size(); ++column) {
        // Storing an empty cell is just a way to ask whether the field exists; other outcomes are
        // ignored here. An unknown column is thus reported once, not again for each line.
        if (store(column, "") == RowClass::Outcome::NoSuchField)
            problems.push_back(fmt::format("{}: no field is called {}", asset, query.Headers[column].Name));
    }

    const std::vector<std::string_view> lines = CSVQuery::Lines(text);
    std::set<std::string> firstCells;
    for (size_t line = query.StartLine; line < lines.size(); ++line) {
        const auto report
            = [&](std::string_view what) { problems.push_back(fmt::format("{}:{}: {}", asset, line + 1, what)); };
        const CSVQuery::Cells cells = Split(lines[line], '\t');
        // Blank lines are left out before the insertion, so they never count as repeats of each
        // other. The number reported is line + 1, as `line` counts from 0.
        if (!lines[line].empty() && !firstCells.insert(cells.front()).second)
            report("the row is dropped, as it repeats a first cell");
        if (cells.size() > query.Headers.size())
            report("more cells than columns");
        // Cells beyond the headers have no field to go to, and a short line simply ends early.
        // With 3 headers and 5 cells, the line is reported once above and cells 0 to 2 are tried.
        for (size_t column = 0; column < std::min(cells.size(), query.Headers.size()); ++column) {
            if (!cells[column].empty() && store(column, cells[column]) == RowClass::Outcome::NotConverted)
                report(fmt::format("{} cannot be \"{}\"", query.Headers[column].Name, cells[column]));
        }
    }
}

void CheckSheets(Problems& problems)
{
    for (const std::string& asset : Assets::List("tables/", ".tsv"))
        CheckSheet(asset, Assets::ReadText(asset).value_or(""), problems);
}

void CheckTables(const GameDesign& design, Problems& problems)
{
    // The base has to be checked first: Findings keeps a problem under the folder where it first
    // came up, and drops it when a later layer meets it again.
    Findings findings(problems);
    const TableSet base(design, design.Base, findings);
    CheckAnyLayer(base);
    for (const Layer& layer : design.Layers)
        CheckAnyLayer({design, layer, findings});
    CheckCountryOverrides(design, problems);

    CheckTutorialSteps(base);
    CheckFirstCity(base);
    CheckRoad(base);
    std::vector<City> cities;
    for (const std::string_view name : base.Get<WorldMapConfig>().Group_MapName.Keys()) {
        const auto layer = std::ranges::find(design.Layers, fmt::format("{}{}/", kCitiesFolder, name), &Layer::Folder);
        // A city without a folder of its own is checked on the base tables. Both arms of the
        // choice are existing Layers, so the TableSet, which keeps only a reference, points into
        // `design` and not at a temporary copy.
        cities.push_back({std::string(name), {design, layer == design.Layers.end() ? design.Base : *layer, findings}});
        CheckCity(cities.back());
    }
    // This needs the whole list of cities, so it cannot move into the loop.
    CheckQuestsCanBeDone(cities);
    CheckLeaderboards(design, findings);
}

} // namespace ct::check
