/*
 * Draws what stands on a table and runs the badge above it. ActivePopup picks the badge's picture
 * for a need and opens it, together with a notification that moves the camera to the table and,
 * for some needs, a hint. A click runs the registered action and then puts the badge away. The
 * stored status decides which hint is shown or hidden, so hints must be hidden before that status
 * changes.
 */
#include "simulation/dining/tables/table_ui.h"

#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "engine/templates/component_type.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"
#include "engine/world/sprite_renderer.h"
#include "framework/text/localization.h"
#include "progression/hints/hint_gp_controller.h"
#include "progression/world_map/world_map_controller.h"
#include "simulation/dining/dice.h"
#include "simulation/dining/restaurant_notify_manager.h"
#include "simulation/rooms/game_view_ui.h"

namespace ct {

REGISTER_COMPONENT(TableUI, Component)

static constexpr float kCleanEffectSeconds = 2;

static Sprite PictureOf(const Menu& menu)
{
    return MainGame::Utils().GetSpriteFromGeneralResourceData(RESOURCE_GROUP::Menu, menu.MenuName);
}

// Tells which hint belongs to a need; a status without one makes CheckHint do nothing.
static std::optional<HINT_TYPE> HintFor(TABLE_STATUS status)
{
    switch (status) {
    case TABLE_STATUS::SITTING: return HINT_TYPE::Order;
    case TABLE_STATUS::BILLING: return HINT_TYPE::Cashier;
    case TABLE_STATUS::DIRTY: return HINT_TYPE::ClearTable;
    default: return std::nullopt;
    }
}

void TableUI::ShowPizza(const Menu& menu)
{
    RenderPizza->SetSprite(PictureOf(menu));
    RenderPizza->SetActive(true);
}

void TableUI::ShowFoods(std::span<const Menu> menus)
{
    // The dice are rolled anew for each plate, so with two dishes and three plates one dish must
    // repeat, and another may not appear at all.
    for (const Ref<SpriteRenderer>& plate : RenderFoods)
        plate->SetSprite(PictureOf(RollOneOf(menus)));
    ObjDishUp->SetActive(true);
}

void TableUI::ShowProfit(Sprite currency, int64_t amount)
{
    ImgProfit->SetSprite(currency);
    TxtProfit->SetText(Localize("TableProfitValue", amount));
    ObjProfit->SetActive(true);
}

// Clears the food alone; the badge and its hint are left to DeActiveUI.
void TableUI::CleanTable()
{
    RenderPizza->SetActive(false);
    ObjDishUp->SetActive(false);
}

void TableUI::ActivePopup(TABLE_STATUS need)
{
    // Asking again for the need already shown changes nothing, so the notification and hint are
    // not set up twice.
    if (need == status)
        return;
    // Hides the hint of the old need while the status still names it. Going from SITTING to
    // BILLING, this hides Order, and ActiveUI then shows Cashier.
    CheckHint(false);
    status = need;
    if (need == TABLE_STATUS::SITTING)
        ImgPopup->SetSprite(SprBooking);
    else if (need == TABLE_STATUS::DIRTY)
        ImgPopup->SetSprite(SprClean);
    else if (need == TABLE_STATUS::BILLING && WorldMapController::WorldMapTypeCurrent() == WorldMapType::EventLDBFake)
        ImgPopup->SetSprite(MainGame::Utils().GetSpriteFromGeneralResourceData(
            GeneralResourceData(RESOURCE_CONSUMABLES::EventLDBCurrency, 0)));
    else if (need == TABLE_STATUS::BILLING)
        ImgPopup->SetSprite(SprBilling);
    ActiveUI();
}

void TableUI::ActiveUI()
{
    // Registered under this object, the same key by which DeActiveUI removes it.
    RestaurantNotifyManager::AddCallbackNotify(
        this, [this] { GameViewUI::Instance->CameraFocus(GetNode()->WorldPosition()); });
    CheckHint(true);
    ObjPopup->SetActive(true);
}

void TableUI::DeActiveUI()
{
    RestaurantNotifyManager::RemoveCallbackNotify(this);
    // Has to precede the reset below: EMPTY has no hint, so the one on display would not be found.
    CheckHint(false);
    ObjPopup->SetActive(false);
    // Forgetting the need lets ActivePopup open the badge for the same need again later.
    status = TABLE_STATUS::EMPTY;
}

void TableUI::CheckHint(bool show)
{
    if (const std::optional<HINT_TYPE> hint = HintFor(status))
        HintGPController::CheckHint(show, *hint, ImgPopup->GetNode());
}

void TableUI::EffectClean(bool show)
{
    if (show)
        MainGame::Sound().PlaySound(AudioLibrarySounds::ui_table_cleaning, GetNode());
    ObjEffectClean->SetActive(show);
}

void TableUI::OnClick()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::scene_click_item);
    // The action may destroy this badge, so the reference is tested before any member is touched
    // again.
    const Ref<TableUI> self = this;
    // Read before the action runs, since that may change the status.
    const bool wasDirty = status == TABLE_STATUS::DIRTY;
    // A copy, since cleaning a table may change its furniture, and this badge with it.
    if (const std::function<void()> callback = actionCallback)
        callback();
    if (!self)
        return;
    if (wasDirty)
        StartRoutine(ShowCleaning());
    DeActiveUI();
}

// Keeps the cleaning effect on for two seconds, without holding up the click that started it.
Routine TableUI::ShowCleaning()
{
    EffectClean(true);
    co_await Seconds(kCleanEffectSeconds);
    EffectClean(false);
}

} // namespace ct
