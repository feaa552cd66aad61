/*
 * Finds pairs of board pieces that can be merged, then merges them in a paid animated run, merges
 * them at once without animation, or hints at the drag for the player to make. Both automatic
 * merges search with FirstPair, raise the piece in the first slot and use up the second. The hints
 * use the simpler FindInventorySlotCanMerge. Idle hints and the tutorial share lastClickTime,
 * which may lie in the future to hold the next hint back.
 */
#include "common/tooltips/tool_tip_view.h"
#include "core/game_data.h"
#include "core/hub/main_game_sound.h"
#include "core/hub/main_single_params.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_storage.h"
#include "engine/scene/time.h"
#include "engine/ui/input/input.h"
#include "platform/log.h"
#include "progression/tutorial/tutorial_manager.h"
#include "progression/tutorial/views/tutorial_view.h"
#include "screens/storage/board/storage_view.h"

#include <map>

namespace ct {

static constexpr float kMergePauseSeconds = 0.2f;

// Calling this changes the board: each tap-to-collect piece the search comes to is cashed in and
// left out of the pair. The search stops at the first match, so pieces beyond it may stay
// uncollected.
StorageView::SlotPair StorageView::GetSlotItemCanMerge()
{
    return FirstPair([](FlavorItem& piece) {
        if (!piece.IsTapToCollect())
            return piece.CanMerge();
        piece.CollectResource();
        return false;
    });
}

// Tests each piece only against those after it, so the first slot of a pair is the earlier one.
// takesPart can run several times on one piece, and blank slots are ruled out before it gets a
// piece to look at.
StorageView::SlotPair StorageView::FirstPair(const std::function<bool(FlavorItem&)>& takesPart) const
{
    const auto counts = [&](const Ref<InventorySlot>& slot) { return !slot->IsBlank() && takesPart(*slot->MyItem); };
    for (auto first = inventorySlots.begin(); first != inventorySlots.end(); ++first) {
        if (!counts(*first))
            continue;
        for (auto second = first + 1; second != inventorySlots.end(); ++second) {
            if (counts(*second) && (*first)->CanIncreaseLevel(*(*second)->MyItem))
                return std::pair(*first, *second);
        }
    }
    return std::nullopt;
}

void StorageView::OnclickMerge()
{
    if (IsRefused())
        return;
    // Searching before looking at the price means a board without a pair costs nothing. One price
    // covers the whole run, however many merges follow.
    if (!GetSlotItemCanMerge())
        return ToolTipView::ShowMessage("CannotMergeItem");
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    const GeneralResourceData price(RESOURCE_CONSUMABLES::Diamond, MainGame::SingleParams().MergeStoragePrice());
    if (!MainGame::UserResourceManager().CheckResourcesAvailable(price))
        return ToolTipView::ShowMessage("NotEnoughDiamonds");
    coroutineMergeItem = StartRoutine(MergeStorage());
    MainGame::UserResourceManager().Sub(price);
    LoadUI();
}

Routine StorageView::MergeStorage()
{
    ObjMerge->SetActive(false);
    TransBoard->Interactable = false; // a finger could take away the piece that another is flying to
    // Searching afresh after each merge lets a raised piece find a partner in a later pass.
    while (const SlotPair pair = GetSlotItemCanMerge()) {
        co_await Seconds(kMergePauseSeconds);
        co_await pair->second->MyItem->CorountineMoveToInventorySlot(pair->first);
        co_await Seconds(kMergePauseSeconds);
    }
    Log::Info(" === MergeStorage Done ===");
    TransBoard->Interactable = true;
    coroutineMergeItem.reset();
}

// Clovers and parcels are left lying: a closed board would never hear that they had been cashed in.
void StorageView::SkipAnimationMerge()
{
    // Each pass empties one slot, so the loop must end. A raised piece that CollectFlavorItem does
    // not count stays on the board and can pair again.
    while (const SlotPair pair = FirstPair(&FlavorItem::CanMerge)) {
        const Ref<FlavorItem> kept = pair->first->MyItem;
        pair->second->Clear();
        kept->InitData(ToString(InventorySlot::NextResourceLevel(kept->FlavorName)), false);
        CollectFlavorItem(kept, true);
    }
}

void StorageView::CheckTimeAndHint()
{
    const double now = Time::Now();
    if (!Input::Touches().empty()) {
        if (now > lastClickTime) {
            MoveUIObject->EndMove();
            lastClickTime = now;
        }
        return;
    }
    if (now - lastClickTime < TimeDelayHandMerge || MoveUIObject->IsDragging)
        return;
    // With a full board but no pair, HandHelpMerge answers false and the tree hint gets its turn.
    if (GameData::Storage().InventoryIsFull() && HandHelpMerge(FindInventorySlotCanMerge(), false))
        return;
    if (std::ranges::any_of(inventorySlots, [](auto& slot) { return slot->MyItem && slot->MyItem->IsTapToCollect(); }))
        return;
    for (const FlavorTreeAnimatorData& tree : FlavorTreeAnimatorDataList) {
        if (!tree.TimeCounter->IsActiveSelf()) {
            tree.Animator->Play("hint");
            // A time set ahead doubles the pause: with a delay of 5, a hint at 100 stores 105, and
            // the next can come at 110.
            lastClickTime = now + TimeDelayHandMerge;
            return;
        }
    }
}

// Keeps the first slot seen for each ResourceStorage, and a failed emplace means its twin was
// found. For pieces A, B, B, A it returns slots 1 and 2, because that pair is complete first.
StorageView::SlotPair StorageView::FindInventorySlotCanMerge() const
{
    std::map<RESOURCE_STORAGE, Ref<InventorySlot>> seen;
    for (const Ref<InventorySlot>& slot : inventorySlots) {
        if (slot->IsBlank())
            continue;
        if (const auto [twin, isNew] = seen.emplace(slot->MyItem->ResourceStorage, slot); !isNew)
            return std::pair(twin->second, slot);
    }
    return std::nullopt;
}

bool StorageView::HandHelpMerge(const SlotPair& pair, bool tutorial)
{
    if (!pair)
        return false;
    const auto over = [this](const InventorySlot& slot) { return slot.GetNode()->WorldPosition() + HandOffset; };
    MoveUIObject->Move(over(*pair->first), over(*pair->second), [this] { DoSomethingOnScreen(); }, false, tutorial);
    return true;
}

void StorageView::SendDataTutorial(EnumTutorialStep step)
{
    using enum EnumTutorialStep;
    const Ref<TutorialView> overlay = MainGame::Tutorial().TutorialView;
    if (!overlay)
        return;
    BtnTutBlankFlavorInfoHide->SetActive(step == ServeVisitorBlankStorageInfo_Click);
    switch (step) {
    case ServeVisitorBlankStorageInfo_Click: return overlay->FocusToTarget(BtnTutBlankFlavorInfoHide, true, 0);
    case ServeVisitorFlour_Click:
    case ServeVisitorFlourMore_Click: return overlay->FocusToTarget(BtnFlavorFlour, true, 0);
    case ServeVisitorCheese_Click:
    case ServeVisitorCheeseMore_Click: return overlay->FocusToTarget(BtnFlavorCheese, true, 0);
    case ServeVisitorGraft_Drag: StartRoutine(CoroutineTutorialMerge()); return;
    case ServeVisitorBack_Click: return overlay->FocusToTarget(BtnBack, true, 0);
    default: return;
    }
}

// Lifts the board onto the tutorial backdrop and looks once a second for a finished merge, a
// closed tutorial or, when a hint is due, no pair left. Each way out runs the same ending, which
// puts the board back and moves the tutorial on.
Routine StorageView::CoroutineTutorialMerge()
{
    TransBGTutorialMerge->SetActive(true);
    TransBGBoardMove->SetParent(TransBGTutorialMerge);
    DoSomethingOnScreen();

    Ref<InventorySlot> hinted;
    while (MainGame::Tutorial().TutorialShowing && !GameData::Storage().CheckDoneStepTutorialMerge()) {
        const SlotPair pair = FindInventorySlotCanMerge();
        // Once the slot last hinted at is in no current pair, the hint is redrawn without waiting
        // for the delay.
        const bool isStale = hinted && !(pair && (pair->first == hinted || pair->second == hinted));
        if (isStale || lastClickTime <= Time::Now()) {
            if (!HandHelpMerge(pair, true))
                break;
            hinted = pair->first;
            lastClickTime = Time::Now() + TimeDelayHandMerge;
        }
        co_await Seconds(1);
    }

    MoveUIObject->EndMove();
    TransBGBoardMove->SetParent(TransStorageFlavor);
    TransBGTutorialMerge->SetActive(false);
    MainGame::Tutorial().SaveAndNextStep();
}

} // namespace ct
