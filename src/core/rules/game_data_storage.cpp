/*
 * Places, counts and removes pieces on the merge board, a list of item names in the user's
 * resources where each slot holds one piece. Items that are counted in the wallet take a separate
 * path: IsUserResource decides which one applies, and adding, using and counting all ask it first.
 * The board starts without slots and gets its normal size on the first add. For the merge lesson,
 * ProcessBeforeTutorialMerge must run first, and RestoreItemTutorialWhenFullStorage afterwards
 * brings back what it set aside.
 */
#include "core/rules/game_data_storage.h"

#include "common/tooltips/tool_tip_view.h"
#include "config/resource_tables.h"
#include "core/hub/main_single_params.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "framework/enum_helpers.h"
#include "platform/log.h"

#include <algorithm>
#include <ranges>

namespace ct {

namespace {

using enum RESOURCE_STORAGE;

/// The merge lesson grows four pieces in the first slots, for one energy each.
constexpr int32_t kLessonPieces = 4;
constexpr float kNearlyFull = 0.9f;

// This is the live list, so writing to a slot changes the user's inventory directly.
std::vector<std::string>& Board()
{
    return MainGame::UserResourceManager().GetStorage().Inventory;
}

// Counting "" gives the number of empty slots, which the fullness checks rely on.
int32_t CountOnBoard(std::string_view itemName)
{
    return static_cast<int32_t>(std::ranges::count(Board(), itemName));
}

// The order of the view decides which empty slot is first: a reversed board is filled from its
// end. When none is empty, nothing is written.
bool PutInFirstEmpty(auto&& slots, std::string_view itemName)
{
    const auto slot = std::ranges::find_if(slots, &std::string::empty);
    if (slot == slots.end())
        return false;
    *slot = itemName;
    return true;
}

int64_t Energy()
{
    return MainGame::UserResourceManager().GetResourceConsumableValue(RESOURCE_CONSUMABLES::Energy);
}

bool IsEnergyFull()
{
    return Energy() >= MainGame::SingleParams().MaxEnergy();
}

} // namespace

bool GameDataStorage::IsUserResource(RESOURCE_STORAGE item) const
{
    constexpr RESOURCE_STORAGE kCounted[] = {FlavorFlourMax, FlavorCheeseMax, FlavorOilMax, FlavorHoneyMax,
        FlavorSaltMax, DishElementNo1, DishElementNo2, DishElementNo3, FourLeafClover};
    return std::ranges::count(kCounted, item) > 0;
}

bool GameDataStorage::IsUserResource(std::string_view itemName) const
{
    return IsUserResource(EnumHelpers<RESOURCE_STORAGE>::Convert(itemName));
}

bool GameDataStorage::AddResourceStorageToInventory(const GeneralResourceData& resource)
{
    if (IsUserResource(resource.ResourceName))
        return false;
    // Each unit takes a slot of its own. With two empty slots and an amount of 3, two pieces are
    // placed and stay there, and the answer is false.
    for (int32_t left = resource.ValueInt(); left > 0; --left) {
        if (!AddInventoryFirstSlotEmpty(resource.ResourceName))
            return false;
    }
    return true;
}

bool GameDataStorage::AddInventoryFirstSlotEmpty(std::string_view itemName)
{
    // A board that has no slots yet is sized here: index 47 gives 48 slots. Without this the first
    // piece would be refused as if the board were full.
    if (Board().empty())
        InventoryExtend(InvensotySlot - 1);
    if (PutInFirstEmpty(Board(), itemName))
        return true;
    ToolTipView::ShowMessage("StorageIsFull");
    return false;
}

bool GameDataStorage::InventoryExtend(int32_t slotIndex)
{
    if (slotIndex < std::ssize(Board()))
        return false;
    // Existing pieces keep their slots, and the added ones are empty strings, which means free.
    Board().resize(static_cast<size_t>(slotIndex) + 1);
    return true;
}

void GameDataStorage::SetInventorySlot(int32_t slotIndex, std::string_view itemName)
{
    if (slotIndex >= 0 && slotIndex < std::ssize(Board()))
        Board()[slotIndex] = itemName;
    else
        Log::Error("[GameDataStorage] - The board has no slot {}", slotIndex);
}

void GameDataStorage::UseResource(const GeneralResourceData& resource)
{
    if (IsUserResource(resource.ResourceName)) {
        MainGame::UserResourceManager().Sub(
            EnumHelpers<RESOURCE_STORAGE>::Convert(resource.ResourceName), resource.ValueLong());
        return;
    }
    int64_t taken = 0;
    // Clears matching slots from the front until the amount is reached. If the board holds fewer,
    // all of them go and the shortfall is not reported.
    for (std::string& slot : Board()) {
        if (slot != resource.ResourceName)
            continue;
        slot.clear();
        if (++taken >= resource.ValueLong())
            return;
    }
}

bool GameDataStorage::InventoryIsFull() const
{
    // A board without slots is not full, since the first add will size it.
    return !Board().empty() && CountOnBoard("") == 0;
}

int32_t GameDataStorage::GetTotalUsedSlots() const
{
    return static_cast<int32_t>(Board().size()) - CountOnBoard("");
}

int32_t GameDataStorage::InventoryResourceName(RESOURCE_STORAGE item) const
{
    return CountOnBoard(ToString(item));
}

std::string GameDataStorage::InventorySlotValue(int32_t slotIndex) const
{
    return slotIndex >= 0 && slotIndex < std::ssize(Board()) ? Board()[slotIndex] : "";
}

int64_t GameDataStorage::GetResource(std::string_view itemName) const
{
    return IsUserResource(itemName) ? MainGame::UserResourceManager().GetResourceStorage(itemName)
                                    : CountOnBoard(itemName);
}

const StorageItemConfigLibData* GameDataStorage::StorageItemConfigWithName(std::string_view itemName) const
{
    return StorageItemConfig::Instance->Index_ItemName.Find(itemName);
}

bool GameDataStorage::CheckNoticeFullEnergy() const
{
    return IsEnergyFull() && CountOnBoard("") > 0;
}

bool GameDataStorage::CheckStorageWarning() const
{
    if (Board().empty())
        return false;
    // Rounds down: 48 slots give 43.2, so 43 used slots are enough to warn while energy is below
    // its maximum. With full energy only a full board warns.
    const auto nearlyFull = static_cast<int32_t>(static_cast<float>(Board().size()) * kNearlyFull);
    return InventoryIsFull() || (GetTotalUsedSlots() >= nearlyFull && !IsEnergyFull());
}

void GameDataStorage::ProcessBeforeTutorialMerge()
{
    // Tops up to the lesson's need and no further: someone holding 1 energy gets 3.
    if (Energy() < kLessonPieces)
        MainGame::UserResourceManager().Add(RESOURCE_CONSUMABLES::Energy, kLessonPieces - Energy());

    // A view onto the board, not a copy, so both loops below change the real slots.
    const auto lessonSlots = Board() | std::views::take(kLessonPieces);
    for (std::string& slot : lessonSlots) {
        // Searching from the end moves pieces away from the lesson's slots as long as there is
        // room behind them.
        if (!slot.empty() && PutInFirstEmpty(Board() | std::views::reverse, slot))
            slot.clear();
    }
    // CheckDoneStepTutorialMerge counts over the whole board, so an older FlavorFlour02 or
    // FlavorCheese02 left anywhere would make the step look done too early.
    for (const RESOURCE_STORAGE piece : {FlavorFlour01, FlavorFlour02, FlavorCheese01, FlavorCheese02})
        std::ranges::replace(Board(), ToString(piece), std::string());
    // What still lies in the first slots found no other place, so it is kept aside until the
    // restore.
    for (std::string& slot : lessonSlots) {
        if (!slot.empty())
            cacheTutorialItemTutorialWhenFullStorage.push_back(std::exchange(slot, {}));
    }
}

void GameDataStorage::RestoreItemTutorialWhenFullStorage()
{
    // Taking the list out also empties it, so a second call adds nothing twice.
    for (const std::string& piece : std::exchange(cacheTutorialItemTutorialWhenFullStorage, {}))
        PutInFirstEmpty(Board(), piece);
}

bool GameDataStorage::CheckDoneStepTutorialMerge() const
{
    return InventoryResourceName(FlavorFlour02) > 0 && InventoryResourceName(FlavorCheese02) > 0;
}

} // namespace ct
