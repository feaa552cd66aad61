/*
 * Two small stages that grant resources or open a view by name; each waits for the restaurant,
 * makes its change and then steps the game.
 */
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "engine/base/strings.h"
#include "framework/enum_helpers.h"
#include "framework/views/view_manager.h"
#include "playtest/playthrough.h"
#include "playtest/stages.h"

namespace ct {
namespace {

/// `stage grant Consumables|Cash|500 Staff|Mile|1`
void Grant(Playthrough& game, std::string_view codes)
{
    game.WaitForRestaurant();
    // Each word is one whole resource code, so a code cannot contain a space.
    for (const std::string_view code : Words(codes))
        MainGame::UserResourceManager().Add(GeneralResourceData(std::string(code)));
    game.Step();
}

/// `stage view DialogMessage [LAYER]`, for the views that no button opens.
void OpenView(Playthrough& game, std::string_view nameAndLayer)
{
    game.WaitForRestaurant();
    const std::vector<std::string_view> words = Words(nameAndLayer);
    const VIEW_LAYER layer = words.size() > 1 ? EnumHelpers<VIEW_LAYER>::Convert(words[1]) : VIEW_LAYER::POPUP;
    // With no name given, at() throws std::out_of_range before any view is pushed.
    if (!ViewManager::PushView(words.at(0), layer))
        throw PlaytestFailure("there is no such view");
    game.Step();
}

} // namespace

STAGE("grant", Grant)
STAGE("view", OpenView)

} // namespace ct
