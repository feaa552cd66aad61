/*
 * Handles a press on a flavor tree: it checks the harvest, spends energy, drops a new piece on the
 * board and keeps the tree's countdown in step. The trees member holds the harvest state, and
 * SetTimeCounter copies it to the screen, so changes to trees come first and the counters after. A
 * regrowing tree can also be finished early for diamonds, and that path ends in the same refresh
 * as a countdown running out.
 */
#include "common/tooltips/tool_tip_view.h"
#include "core/clock/time_controller.h"
#include "core/hub/main_single_params.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/utils/main_game_utils.h"
#include "framework/enum_helpers.h"
#include "online/analytics/analytics_log_tracking.h"
#include "screens/storage/board/storage_view.h"

namespace ct {

using enum RESOURCE_CONSUMABLES;

void StorageView::PressTree(FLAVOR_TREE tree, RESOURCE_STORAGE firstItem)
{
    if (!TakeClick())
        return;
    // A slot comes back only once the energy is spent, so from here on the piece has to be made.
    const Ref<InventorySlot> slot = CanCreateFlavor(tree);
    if (!slot)
        return ShowInfo(ToString(tree));

    const Ref<Animator> crown = PartsOf(tree).Animator;
    crown->Play("storage-tree-shake");
    CreateFlavor(*slot, ToString(firstItem), true)->TossFrom(crown->GetNode()->WorldPosition());
    // The use is recorded before the counter is set, because SetTimeCounter reads the seconds left
    // from trees.
    trees.CheckQuantityFlavorsUse(tree);
    SetTimeCounter(tree);
    ShowInfo(ToString(tree));
    // This search also cashes in the tap-to-collect pieces it passes.
    ObjMerge->SetActive(GetSlotItemCanMerge().has_value());
    DoSomethingOnScreen();
}

Ref<InventorySlot> StorageView::CanCreateFlavor(FLAVOR_TREE tree)
{
    if (trees.SecondsToHarvest(tree) > 0) {
        ToolTipView::ShowMessage("OnCountDown");
        return nullptr;
    }
    const Ref<InventorySlot> slot = BlankSlotFirst();
    // Energy comes last, so a press on a regrowing tree or a full board costs none.
    return slot && SpendEnergy() ? slot : nullptr;
}

bool StorageView::SpendEnergy()
{
    UserResourceManager& wallet = MainGame::UserResourceManager();
    if (wallet.GetResourceConsumableValue(Energy) <= 0) {
        ToolTipView::ShowMessage("NotEnoughEnergy");
        OfferCatSupply(Energy);
        return false;
    }
    wallet.Sub(Energy, 1);
    AnalyticsLogTracking::TrackingSpendResource("Spend Energy from Storage", "Consumables", "Energy", 1);
    // True only when this spend took energy from exactly the maximum, which starts the refill
    // clock. With a maximum of 30, going from 30 to 29 starts it, while 29 to 28 leaves the
    // running clock alone.
    if (wallet.GetResourceConsumableValue(Energy) == MainGame::SingleParams().MaxEnergy() - 1) {
        MainGame::Utils().SetPrefsTimeCounterEnergy(TimeController::GetTimestampFromRealTime());
        MainGame::Utils().RefillEnergy();
    }
    LoadEnergy();
    return true;
}

const FlavorTreeAnimatorData& StorageView::PartsOf(FLAVOR_TREE tree) const
{
    const auto parts = std::ranges::find(FlavorTreeAnimatorDataList, tree, &FlavorTreeAnimatorData::FlavorTree);
    // For a tree not in the list, find gives the end, and at() rejects that index instead of
    // reading past the list.
    return FlavorTreeAnimatorDataList.at(parts - FlavorTreeAnimatorDataList.begin());
}

// Any one countdown that ends refreshes every tree, and each counter is handed this same callback
// again.
void StorageView::CallbackRefreshFlavorTree()
{
    trees.Refill();
    for (const FlavorTreeAnimatorData& parts : FlavorTreeAnimatorDataList)
        SetTimeCounter(parts.FlavorTree);
}

void StorageView::SetTimeCounter(FLAVOR_TREE tree)
{
    const FlavorTreeAnimatorData& parts = PartsOf(tree);
    const int32_t seconds = trees.SecondsToHarvest(tree);
    parts.TimeCounter->SetTimeCounter(seconds, [this] { CallbackRefreshFlavorTree(); });
    parts.Animator->Get<Image>()->Grey = seconds > 0;
}

FLAVOR_TREE StorageView::ShownTree() const
{
    return EnumHelpers<FLAVOR_TREE>::Convert(nameCodeShowInfo);
}

void StorageView::ShowAccelerate()
{
    const int32_t seconds = trees.SecondsToHarvest(ShownTree());
    ObjAccelerate->SetActive(seconds > 0);
    TxtDiamond->SetText(std::to_string(MainGame::Utils().DiamondSpeedUpTime(seconds)));
}

void StorageView::OnClickAccelerate()
{
    const int32_t seconds = trees.SecondsToHarvest(ShownTree());
    if (!TakeClick() || seconds <= 0)
        return;
    UserResourceManager& wallet = MainGame::UserResourceManager();
    // The price is worked out again at the press, since the time left has shrunk since
    // ShowAccelerate wrote the label.
    const int32_t price = MainGame::Utils().DiamondSpeedUpTime(seconds);
    if (wallet.GetResourceConsumableValue(Diamond) < price)
        return ToolTipView::ShowMessage("NotEnoughDiamonds");

    wallet.Sub(Diamond, price);
    AnalyticsLogTracking::TrackingSpendResource(
        "Acccelerate from Storage by Diamonds", "Consumables", "Diamond", price);
    // The regrowing must be finished before the refresh, or the counters and the info panel would
    // still read the old wait.
    trees.FinishRegrowing(ShownTree());
    CallbackRefreshFlavorTree();
    ShowInfo(nameCodeShowInfo);
    LoadUI();
    SendEvent("GameplayMainUI", "REFRESH_UI");
}

} // namespace ct
