/*
 * Decides what happens when a piece lands on a square, whether by a drag or by a flight.
 * CheckDropItem chooses between taking the piece in, merging and swapping, and the result is
 * written to the saved inventory under the square's sibling index. When none of these applies, the
 * piece is left alone and glides home at the end of its drag or flight.
 */
#include "screens/storage/board/inventory_slot.h"

#include "core/game_data.h"
#include "core/hub/main_game_sound.h"
#include "core/hub/main_single_params.h"
#include "core/main_game.h"
#include "core/rules/game_data_storage.h"
#include "engine/templates/component_type.h"
#include "engine/templates/templates.h"
#include "platform/platform.h"
#include "progression/quests/main_game_daily_quest.h"
#include "progression/tutorial/tutorial_manager.h"
#include "screens/storage/board/storage_view.h"

namespace ct {

REGISTER_COMPONENT(InventorySlot, Component)

void InventorySlot::OnDrop(const Pointer& pointer)
{
    if (const Ref<FlavorItem> piece = pointer.Dragged->Get<FlavorItem>())
        CheckDropItem(piece);
}

void InventorySlot::CheckDropItem(Ref<FlavorItem> piece)
{
    // The piece's own square has to be caught here. Further down it would match itself and merge
    // with itself.
    if (IsBlank() || MyItem.Get() == piece.Get())
        SetItem(piece);
    else if (CanIncreaseLevel(*piece))
        IncreaseFlavorItem(*piece);
    else if (!MyItem->IsCollected())
        SwapFlavorItem(*piece);
}

void InventorySlot::SetItem(Ref<FlavorItem> piece)
{
    // SetParent clears the piece's former slot, which may be this very one, so MyItem is set only
    // afterwards.
    piece->SetParent(this);
    MyItem = piece;
    CalculateChildrenChanged();
    if (piece->IsCounted())
        StorageView::Tell("COLLECT_FLAVOR", piece);
}

void InventorySlot::Clear()
{
    MyItem = nullptr;
    CalculateChildrenChanged();
}

bool InventorySlot::CanIncreaseLevel(const FlavorItem& piece) const
{
    // Both pieces are then of the same kind, so testing one of them for CanMerge is enough.
    return MyItem && MyItem->ResourceStorage == piece.ResourceStorage && piece.CanMerge();
}

RESOURCE_STORAGE InventorySlot::NextResourceLevel(std::string_view name)
{
    const auto item = FindEnum<RESOURCE_STORAGE>(name);
    // Levels follow one another in the enum, so its order is part of the merge rules.
    return item ? static_cast<RESOURCE_STORAGE>(static_cast<int32_t>(*item) + 1) : RESOURCE_STORAGE::Unknown;
}

void InventorySlot::IncreaseFlavorItem(FlavorItem& dropped)
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_merge_item);
    MyItem->InitData(ToString(NextResourceLevel(MyItem->FlavorName)), true);
    Pop();
    MainGame::DailyQuest().AddDailyQuestCounter(DAILY_QUEST_CODE::MERGE_GAME, 1);

    const int roll = platform::Current().random.Range(0, 100);
    // A clover takes the dropped piece's old square. During a tutorial none appears, whatever the
    // roll.
    if (roll < MainGame::SingleParams().StorageFourLeafCloverPercent() && !MainGame::Tutorial().TutorialShowing)
        dropped.InitData(ToString(RESOURCE_STORAGE::FourLeafClover), true);
    else
        dropped.DestroyItem();
    StorageView::Tell(MyItem->IsCounted() ? "COLLECT_FLAVOR" : "SHOW_FLAVOR_INFO", MyItem);
}

// The two pieces keep their slots and exchange what they show.
void InventorySlot::SwapFlavorItem(FlavorItem& dropped)
{
    // A copy is needed, as the next line overwrites the name.
    const std::string displaced = MyItem->FlavorName;
    MyItem->InitData(dropped.FlavorName, false);
    dropped.InitData(displaced, false);
    StorageView::Tell("SHOW_FLAVOR_INFO", MyItem);
}

void InventorySlot::CalculateChildrenChanged() const
{
    // A blank square is saved as an empty name.
    GameData::Storage().SetInventorySlot(IndexSibling(), MyItem ? MyItem->FlavorName : "");
}

void InventorySlot::Pop() const
{
    Templates::Instantiate(PopEffect, GetNode());
}

} // namespace ct
