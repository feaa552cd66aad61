/*
 * Puts the game's own resource displays on screen for given text codes: both stages wait for the
 * restaurant, turn the codes into resource data, hand it to the view code and step the game once.
 */
#include "common/tooltips/tool_tip_resource_view.h"
#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "engine/base/strings.h"
#include "playtest/playthrough.h"
#include "playtest/stages.h"

namespace ct {
namespace {

/// `stage card Consumables|Cash|1`
void ShowCard(Playthrough& game, std::string_view code)
{
    game.WaitForRestaurant();
    const GeneralResourceData resource(code);
    ToolTipResourceView::ShowResourceHint(resource.ResourceGroup, resource.ResourceName);
    game.Step();
}

/// `stage receipt Consumables|Cash|500 Staff|Mile|1` lists them as bought, and grants nothing.
void ShowReceipt(Playthrough& game, std::string_view codes)
{
    game.WaitForRestaurant();
    const std::vector<std::string_view> words = Words(codes);
    // Each word becomes one entry, in the order given, so the two codes in the example above make
    // a list of two.
    MainGame::Utils().ShowResourceReceiver(std::vector<GeneralResourceData>(words.begin(), words.end()));
    game.Step();
}

} // namespace

STAGE("card", ShowCard)
STAGE("receipt", ShowReceipt)

} // namespace ct
