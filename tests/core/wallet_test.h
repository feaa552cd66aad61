#pragma once

#include "core/game_data.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/scene_link.h"
#include "data/user_data.h"
#include "framework/sheets/table_loader.h"
#include "support/game_test.h"

namespace ct {

/// The real game, with short ways to the player's resources and to small tables of a test's own.
class WalletTest : public GameTest {
protected:
    using GameTest::GameTest;
    using enum RESOURCE_CONSUMABLES;

    struct CleanRooms : SceneQueries {
        bool IsViewCleaned(IN_VIEW, int32_t) const override { return true; }
    };

    static UserResourceManager& Wallet() { return MainGame::UserResourceManager(); }
    static int64_t Held(RESOURCE_CONSUMABLES consumable) { return Wallet().GetResourceConsumableValue(consumable); }
    static GeneralResourceData Code(std::string_view code) { return GeneralResourceData(code); }

    /// Replaces the live table's rows. Cells are separated by commas.
    static void UseTable(std::string sheet) { Tables::Parse(ReplaceAll(std::move(sheet), ",", "\t"))->OverrideData(); }
};

} // namespace ct
