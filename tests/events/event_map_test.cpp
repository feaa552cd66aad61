/*
 * Checks that a counter on the event map holds back an amount still flying towards it, while other
 * counters follow the wallet at once. The fixture opens the game, then the seasonal event, then
 * its map; the case fills the wallet, starts flights, refreshes the view and reads the counter
 * texts.
 */
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "playtest/sight.h"
#include "screens/hud/main_event_map_view.h"
#include "support/game_test.h"

namespace ct {
namespace {

/// The display of a seasonal event's map, its restaurant not yet earning.
class EventMapDisplay : public GameTest {
protected:
    void SetUp() override
    {
        Stage("open");
        Stage("event", "Xmas24");
        Stage("event-map");
    }

    static std::string Text(std::string_view path) { return Sight::TextOf(*Sight::Find(path)); }
    static void Fly(std::string_view resource)
    {
        MainEventMapView::PlayEffectAndCollectResource(resource, 40, {}, {500, 500});
    }
};

TEST_F(EventMapDisplay, TheEventsCurrencyWaitsForWhatFliesToItAndNothingElseDoes)
{
    using enum RESOURCE_CONSUMABLES;
    UserResourceManager& wallet = MainGame::UserResourceManager();
    wallet.Add(EventLDBCurrency, 40);
    Fly("Cash");
    MainEventMapView::Instance->RefreshUI();
    EXPECT_EQ(Text("MainEventMap/TxtCurrency"), "40") << "cash does not hold the season's currency back";

    wallet.Add(EventLDBCurrency, 40);
    wallet.Add(Diamond, 5);
    Fly("EventLDBCurrency");
    Fly("DropItemNo1_01"); // a board item has no counter here
    MainEventMapView::Instance->RefreshUI();
    // The wallet already holds 80, but the 40 in flight is left out until it lands.
    EXPECT_EQ(Text("MainEventMap/TxtCurrency"), "40");
    // No diamonds are flying, so the 5 just added show immediately.
    EXPECT_EQ(Text("MainEventMap/TxtGem"), "25");
    game.Wait(2);
    EXPECT_EQ(Text("MainEventMap/TxtCurrency"), "80");
}

} // namespace
} // namespace ct
