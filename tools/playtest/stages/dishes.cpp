#include "framework/views/view_manager.h"
#include "playtest/playthrough.h"
#include "playtest/stages.h"
#include "screens/menu/popup_new_dish_view.h"

namespace ct {
namespace {

/// `stage confirm-dishes`: taps through however many new dishes a draw has brought, up to its summary.
void ConfirmDishes(Playthrough& game, std::string_view)
{
    const auto popup = [] { return ViewManager::FindViewByName<PopupNewDishView>("PopupNewDish"); };
    if (!game.WaitUntil([&] { return static_cast<bool>(popup()); }))
        throw PlaytestFailure("no dishes are presented");
    for (game.Step(); popup() && !popup()->ObjGroupCongrats->IsActiveSelf(); game.Step())
        game.Tap("PopupNewDish/BtnConfirm");
}

} // namespace

STAGE("confirm-dishes", ConfirmDishes)

} // namespace ct
