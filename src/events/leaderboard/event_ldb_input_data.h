#pragma once

#include "config/event_tables.h"
#include "events/table_folders.h"

namespace ct {

/// One ladder of milestones, and the cities in which a reset leads to it.
struct EventLDBMilestoneSet {
    std::vector<std::string> RegionNameList;
    TableFolders MilestoneConfig;
    FIELDS(RegionNameList, MilestoneConfig)
};

/// What one named leaderboard event brings with it. Its manager's template lists these.
struct EventLDBInputData {
    std::string EventName;
    /// An asset: a JSON object from the opponents' name keys to their names.
    std::string FakeUserJson;
    /// Templates of its banner, its main screen's content and, for a seasonal one, its coming-soon popup.
    std::string PrefabBanner;
    std::string PrefabMainUI;
    std::string PrefabCommingSoon;
    /// Assets: icon lists for while it runs, and for always.
    std::string IconResourceMainEvent;
    std::string IconResourceAddIn;
    TableFolders ConfigList;
    /// Laid over the tables while the player is on its map.
    TableFolders StartScenceOverrideConfigList;
    std::vector<EventLDBMilestoneSet> MilestoneConfigList;
    std::vector<EventLDBMilestoneSet> MilestoneConfigList5DayOld;
    FIELDS(EventName, FakeUserJson, PrefabBanner, PrefabMainUI, PrefabCommingSoon, IconResourceMainEvent,
        IconResourceAddIn, ConfigList, StartScenceOverrideConfigList, MilestoneConfigList, MilestoneConfigList5DayOld)
};

/// The rows of the four tables that both families have, either the live ones or an event's own.
/// Good until a table changes.
struct EventLDBTables {
    RowSpan<EventParamRow> Params;
    RowSpan<EventMilestoneRow> Milestones;
    RowSpan<EventRankRewardRow> RankRewards;
    RowSpan<EventOpponentRow> Opponents;

    const EventParamRow* FindParam(std::string_view param) const;
    int32_t Int(std::string_view param, int32_t fallback = 0) const;
    std::string Text(std::string_view param, std::string_view fallback = "") const;

    /// Without `own`, the live ones.
    template <class... Table>
    static EventLDBTables Of(const TableFolders* own)
    {
        const auto rows
            = []<class T>(const T* table) { return table ? table->dataArray() : RowSpan<typename T::Row>(); };
        return {rows(own ? own->Find<Table>() : Table::Instance.Get())...};
    }
};

} // namespace ct
