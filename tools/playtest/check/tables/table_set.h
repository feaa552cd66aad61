#pragma once

#include "config/table/config_table.h"
#include "engine/base/fault.h"
#include "framework/sheets/table_loader.h"
#include "playtest/check/tables/table_checks.h"

#include <set>

namespace ct::check {

/// Collects problems, each once: one of the base tables would come up again under every layer.
class Findings {
public:
    explicit Findings(Problems& problems)
        : problems(problems)
    {
    }

    void Add(const std::string& folder, const std::string& problem)
    {
        if (seen.insert(problem).second)
            problems.push_back(folder + ": " + problem);
    }

private:
    Problems& problems;
    std::set<std::string> seen;
};

/// The tables as the game would see them with one layer over the base.
class TableSet {
public:
    TableSet(const GameDesign& design, const Layer& layer, Findings& findings)
        : Design(design)
        , Top(layer)
        , findings(findings)
    {
    }

    const GameDesign& Design;
    const Layer& Top;

    template <class Table>
    const Table& Get() const
    {
        for (const Layer* layer : {&Top, &Design.Base}) {
            if (const Table* table = Tables::FindIn<Table>(layer->Tables))
                return *table;
        }
        throw FaultError(fmt::format("no sheet for {}", typeid(Table).name()));
    }

    template <class Table>
    auto Rows() const
    {
        return Get<Table>().dataArray();
    }

    /// Reports the problem unless `holds`, and answers `holds`.
    template <class... Args>
    bool Expect(bool holds, fmt::format_string<Args...> problem, Args&&... args) const
    {
        if (!holds)
            findings.Add(Top.Folder, fmt::vformat(problem, fmt::make_format_args(args...)));
        return holds;
    }

private:
    Findings& findings;
};

/// The member of exactly that name. Some readers ignore case and some do not, and none means the placeholders.
template <NamedEnum E>
std::optional<E> ExactMember(std::string_view name)
{
    const auto member = FindEnum<E>(name);
    const bool isReal = name != "Total" && name != "Unknown" && name != "UNKNOWN";
    return member && isReal && ToString(*member) == name ? member : std::nullopt;
}

// These hold for any layer.
void CheckReferences(const TableSet& tables);
void CheckResources(const TableSet& tables);
void CheckRuns(const TableSet& tables);
void CheckFigures(const TableSet& tables);
void CheckSubstrings(const TableSet& tables);
void CheckShopRules(const TableSet& tables);
void CheckJobsAndSinks(const TableSet& tables);
/// Every guest and staff member has a rig with the clips and skins that the game asks of it.
void CheckCast(const TableSet& tables);
/// No two dishes, characters or models look the same.
void CheckLikenesses(const TableSet& tables);

/// For a layer that is played in: what its WorldMapResourceConfig offers.
void CheckRestaurant(const TableSet& tables);

struct City {
    std::string Name;
    TableSet Tables;
};

void CheckTutorialSteps(const TableSet& base);
/// What the tutorial and the first start take for granted in New York, whose rows are the base.
void CheckFirstCity(const TableSet& base);
void CheckRoad(const TableSet& base);
void CheckCity(const City& city);
void CheckQuestsCanBeDone(const std::vector<City>& cities);
/// Each leaderboard event's own sheets, calendar and map, and the prizes that it gives.
void CheckLeaderboards(const GameDesign& design, Findings& findings);

} // namespace ct::check
