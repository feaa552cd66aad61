/*
 * Opens the collection book: tosses the page in, builds a card for each dish and customer in the
 * config tables, and restores the tab shown last. The cards decide for themselves whether they are
 * owned or collected; the view adds those flags up for its progress bars and checks them again on
 * a click. A click on a found card leaves its name in the session and then asks for the popup.
 */
#include "progression/collection/collection_book_view.h"

#include "common/g_utils_scene.h"
#include "config/customer_tables.h"
#include "config/menu_tables.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "data/enums/screens.h"
#include "engine/base/run_static.h"
#include "engine/motion/tween.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"
#include "framework/text/localization.h"
#include "screens/menu/dish_info_ui.h"

namespace ct {

static constexpr float kEnterSeconds = 0.2f;

// Kept outside the view, so that a book opened again can start at the tab it was left on.
static RunStatic<std::string> cacheTabView;

REGISTER_COMPONENT(CollectionBookView, BaseView)

void ShowCollected(Slider& bar, Label& text, size_t collected, size_t total)
{
    // 12 of 40 gives 0.3; dividing the integers would give 0. An empty table shows an empty bar
    // instead of dividing by zero.
    bar.SetValue(total > 0 ? static_cast<float>(collected) / static_cast<float>(total) : 0);
    text.SetText(Format("{0}/{1}", collected, total));
}

void CollectionBookView::OnCreated()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_appear);
    TossIn();
    FillDishes();
    FillCustomers();
    TabSwitcher->AddCallback(this, [](const std::string& tabName, bool isSilent) {
        *cacheTabView = tabName;
        if (!isSilent)
            MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    });
    // The cached name is empty until a tab has been recorded, and then the switcher's default is
    // used.
    TabSwitcher->SetActiveTab(cacheTabView->empty() ? TabSwitcher->DefaultTabName : *cacheTabView, true, true);
}

void CollectionBookView::TossIn() const
{
    // Read before the position is overwritten, as this is where the move has to end. Only x is
    // displaced, so the book comes in level while it turns to 0.
    const Vec2 rest = ObjMainUI->Position;
    ObjMainUI->Rotation = EnterRotation;
    ObjMainUI->Position.x = EnterX;
    Tween::Rotate(ObjMainUI, 0, kEnterSeconds).With(Ease::OutCirc);
    Tween::Move(ObjMainUI, rest, kEnterSeconds).With(Ease::OutCubic);
}

void CollectionBookView::FillDishes() const
{
    const auto& dishes = MenuConfigs::Instance->Index_MenuName;
    size_t owned = 0;
    for (const auto* row : dishes.Values()) {
        const Ref<DishInfoUI> card = GUtils::CloneItem(DishPrefab, row->MenuName);
        card->InitData(row->MenuName);
        // The flag adds 1 or 0. It is read after `InitData`, once the card knows its dish.
        owned += card->IsOwner;
    }
    // The total is the whole table, so dishes not yet owned count towards it.
    ShowCollected(*ProgressDishSlider, *TxtDishProgress, owned, dishes.Count());
}

void CollectionBookView::FillCustomers() const
{
    const auto& customers = CustomerConfigs::Instance->Index_CustomerName;
    size_t met = 0;
    for (const auto* row : customers.Values()) {
        const Ref<CustomerInfoUI> card = GUtils::CloneItem(CustomerPrefab, row->CustomerName);
        card->InitData(*row);
        met += card->IsCollected;
    }
    ShowCollected(*ProgressNPCSlider, *TxtNPCProgress, met, customers.Count());
}

void CollectionBookView::OnclickDishInfo(Ref<DishInfoUI> card)
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // A dish not yet owned still clicks audibly but opens nothing.
    if (!card->IsOwner)
        return;
    // The name has to be in the session before the action is sent, as the action itself does not
    // say which dish is meant.
    DataController::SetSession(SESSION_TYPE::POPUP_DISHES_INFO, card->MenuName);
    Action("POPUP_DISHES_INFO");
}

void CollectionBookView::OnclickCustomerInfo(Ref<CustomerInfoUI> card)
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // As with dishes, a customer not yet collected gives the sound and no popup.
    if (!card->IsCollected)
        return;
    DataController::SetSession(SESSION_TYPE::POPUP_CUSTOMER_INFO, card->ConfigData->CustomerName);
    Action("POPUP_CUSTOMER_INFO");
}

void CollectionBookView::OnclickClose()
{
    // The back key comes through here too, so both ways of closing sound the same.
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    CloseSelf();
}

} // namespace ct
