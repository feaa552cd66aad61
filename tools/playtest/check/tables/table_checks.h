#pragma once

#include "engine/rig/rig_data.h"
#include "framework/base_config.h"

#include <functional>
#include <string_view>
#include <vector>

namespace ct::check {

using Problems = std::vector<std::string>;

/// The tables of one folder of sheets.
struct Layer {
    std::string Folder;
    std::vector<BaseConfigPtr> Tables;
};

/// A leaderboard event as its manager's template lists it. Each folder is that of a Layer.
struct LeaderboardEvent {
    std::string Name;
    std::string FakeUserJson; ///< an asset
    std::vector<std::string> Rules;
    std::vector<std::string> Map;
    std::vector<std::vector<std::string>> MilestoneSets, FiveDaySets;
    std::vector<std::string> SetRegions; ///< of each of MilestoneSets, joined by blanks
};

struct LeaderboardFamily {
    std::string Manager; ///< the template, EventLDBBeginnerManager or EventLDBFakeManager
    std::vector<std::string> Order;
    std::vector<LeaderboardEvent> Events;
};

/// Everything that the tables' checks look at. None of it is live, so a test may change it freely.
struct GameDesign {
    Layer Base;
    std::vector<Layer> Layers;
    std::vector<LeaderboardFamily> Leaderboards;
    std::function<bool(std::string_view key)> HasText;
    std::function<bool(std::string_view name)> HasPicture;
    /// The same for pictures that look the same; empty when there is no such picture.
    std::function<std::string(std::string_view name)> PictureContent;
    /// Null when there is no such rig.
    std::function<std::shared_ptr<const RigData>(std::string_view name)> RigOf;
    /// How long the base tables took to read, as the game reads them when it starts.
    double BaseLoadMilliseconds = 0;

    /// The shipped tables, English texts and baked pictures.
    static GameDesign Load();

    size_t RowCount() const;
};

/// What the reader would pass over in silence: unknown columns, cells that do not convert, dropped rows.
void CheckSheet(const std::string& asset, std::string_view text, Problems& problems);
void CheckSheets(Problems& problems);

/// Follows every reference, for the base tables and with each layer over them, and proves that the game can be won.
void CheckTables(const GameDesign& design, Problems& problems);

} // namespace ct::check
