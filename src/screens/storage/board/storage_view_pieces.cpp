/*
 * Puts pieces into the board's slots and takes them out again, by collecting them into the
 * player's resources or selling them for cash. Pieces come from saved slot values or a random
 * draw, and both go through CreateFlavor. Collecting pays at once and lets the animation follow,
 * while a sale waits for the answer to a message popup.
 */
#include "common/tooltips/tool_tip_view.h"
#include "config/resource_tables.h"
#include "core/game_data.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_storage.h"
#include "data/enums/screens.h"
#include "framework/data_controller.h"
#include "online/analytics/analytics_log_tracking.h"
#include "platform/platform.h"
#include "screens/shell/message_info.h"
#include "screens/storage/board/storage_view.h"

namespace ct {

using enum RESOURCE_STORAGE;

void StorageView::LoadInventory()
{
    for (int32_t index = 0; index < std::ssize(inventorySlots); ++index) {
        InventorySlot& slot = *inventorySlots[index];
        // Occupied slots are skipped, so loading again adds only the pieces that are not shown
        // yet.
        if (!slot.IsBlank())
            continue;
        if (const std::string name = GameData::Storage().InventorySlotValue(index); !name.empty())
            CreateFlavor(slot, name, false);
    }
}

// Tells the player itself when the board is full, so callers only need to stop on null.
Ref<InventorySlot> StorageView::BlankSlotFirst() const
{
    for (const Ref<InventorySlot>& slot : inventorySlots) {
        if (slot->IsBlank())
            return slot;
    }
    ToolTipView::ShowMessage("StorageIsFull");
    return nullptr;
}

// Does not check the slot, so callers must pass a blank one. The piece gets its name before the
// slot receives it.
Ref<FlavorItem> StorageView::CreateFlavor(InventorySlot& slot, std::string_view name, bool animEffect)
{
    const Ref<FlavorItem> piece = Clone(PrefabItem, slot.GetNode());
    piece->InitData(name, animEffect);
    slot.SetItem(piece);
    return piece;
}

void StorageView::CreateRandomResource()
{
    // The upper bound of Range is left out of the draw, so the + 1 lets DishElementNo3 come up
    // too.
    const int value
        = platform::Current().random.Range(static_cast<int>(FlavorFlour01), static_cast<int>(DishElementNo3) + 1);
    if (const Ref<InventorySlot> slot = BlankSlotFirst())
        CreateFlavor(*slot, ToString(static_cast<RESOURCE_STORAGE>(value)), true);
}

void StorageView::CollectFlavorItem(Ref<FlavorItem> piece, bool skipEffect)
{
    if (!piece || !piece->IsCounted())
        return;
    const RESOURCE_STORAGE item = piece->ResourceStorage;
    // The resource is added before the effect starts, so the reward does not depend on the
    // animation finishing.
    MainGame::UserResourceManager().Add(item, 1);
    if (!skipEffect) {
        // The clover is tested first, so its place in the enum does not matter. The rest split by
        // enum order at DishElementNo1.
        const auto [target, bounce] = item == FourLeafClover ? std::pair(RectClovers, AnimClovers)
            : item >= DishElementNo1                         ? std::pair(RectDevelopDish, AnimDish)
                                                             : std::pair(RectDevelopPizza, AnimPizza);
        ToolTipView::PlayEffectCollectResource(
            piece->ImageItem->GetSprite(), 1, piece->GetNode()->WorldPosition(), *target, [board = Ref(this), bounce] {
                // The effect lands later, when the board may already be gone.
                if (!board)
                    return;
                bounce->Play("storage-counter-bounce");
                board->LoadUI();
            });
    }
    piece->DestroyItem();
}

void StorageView::OnclickSell()
{
    if (IsRefused())
        return;
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_sell_item);
    // The message must be in the session before the popup is opened.
    DataController::SetSession(SESSION_TYPE::MESSAGE_DATA,
        MessageInfo{"SellTheItem", "SellTheItem_Des", {INVOKE_TYPE::OK}, [board = Ref(this)](const auto& answer) {
                        if (board)
                            board->ActionSellConfirm(answer);
                    }});
    Action("POPUP_MESSAGE");
}

void StorageView::ActionSellConfirm(const MessageInvoke& answer)
{
    // The answer comes some time after the press, so the piece is checked here, not when the popup
    // opens. Without a config row nothing is paid and the piece stays.
    if (answer.Type != INVOKE_TYPE::OK || !flavorItemSell)
        return;
    const StorageItemConfigLibData* row = GameData::Storage().StorageItemConfigWithName(flavorItemSell->FlavorName);
    if (!row)
        return;
    MainGame::UserResourceManager().Add(RESOURCE_CONSUMABLES::Cash, row->CashRevoke);
    AnalyticsLogTracking::TrackingEarnResource("Sell from Storage", "Consumables", "Cash", row->CashRevoke);
    LoadConsumables();
    ObjInfo->SetActive(false);
    flavorItemSell->DestroyItem();
}

} // namespace ct
