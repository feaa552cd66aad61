#pragma once

#include "core/game_data.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/scene_link.h"
#include "engine/base/strings.h"
#include "framework/sheets/table_loader.h"
#include "support/game_test.h"

namespace ct {

/// The started game with a bare restaurant and no scene listening, for calling the rules directly.
class RulesTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        SceneLink::Tell() = {};
        Restaurant().FacilityOwnerSlotDict.Clear();
        Restaurant().OfflineIncomeOwners = 0;
        Resources().GetMenuOwners().Clear();
        Resources().GetStaffOwners().Clear();
        Resources().GetSkinStaffOwners().Clear();
        using enum RESOURCE_CONSUMABLES;
        for (const auto consumable : {Cash, Diamond, FacilityRating, MenuRating, ServiceRating})
            Resources().Set(consumable, 0);
    }

    static UserResourceManager& Resources() { return MainGame::UserResourceManager(); }
    static UserResource& Restaurant() { return Resources().GetUserResourceByCurrentScene(); }
    static int64_t Held(std::string_view consumable) { return Resources().GetResourceConsumableValue(consumable); }

    /// Replaces a table's rows, so that a test does not depend on the game's balance. Fields are texts unless they
    /// say otherwise, as in "Star:int". Cells are separated by blanks, and "-" is an empty one.
    static void UseTable(std::string_view table, std::string_view fields, std::vector<std::string_view> rows)
    {
        Tables::Parse(Sheet(table, fields, rows))->OverrideData();
    }

    /// The sheet text of a table, in UseTable's short form.
    static std::string Sheet(std::string_view table, std::string_view fields, const std::vector<std::string_view>& rows)
    {
        std::string names = "Line", types = "int", lines;
        for (const std::string_view field : Words(fields)) {
            const std::vector<std::string> parts = Split(field, ':');
            names += "\t" + parts[0];
            types += "\t" + (parts.size() > 1 ? parts[1] : "string");
        }
        for (const std::string_view row : rows) {
            lines += std::to_string(lines.size());
            for (const std::string_view cell : Words(row))
                lines += fmt::format("\t{}", cell == "-" ? "" : cell);
            lines += '\n';
        }
        return fmt::format("{}\n{}\n{}\n{}", table, names, types, lines);
    }
};

} // namespace ct
