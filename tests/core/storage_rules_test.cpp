/*
 * Checks the merge board: adding and using pieces, the warnings about room, and the lesson that
 * clears slots for a while. The tests write the board's slots directly, with an empty string for a
 * free slot, then act through the wallet or the storage rules and compare the slots in order.
 */
#include "core/hub/main_single_params.h"
#include "core/rules/game_data_storage.h"
#include "core/wallet_test.h"

namespace ct {
namespace {

using testing::ElementsAre;

class StorageRules : public WalletTest {
protected:
    static GameDataStorage& Rules() { return GameData::Storage(); }
    static std::vector<std::string>& Board() { return Wallet().GetStorage().Inventory; }
};

TEST_F(StorageRules, PiecesFillTheFirstGapsAndAFullBoardDropsTheRest)
{
    Board().clear();
    Wallet().Add(RESOURCE_STORAGE::FlavorOil02, 1);
    // An empty list is brought up to the full 48 slots on the first add, while the three-slot
    // board below keeps its size.
    EXPECT_EQ(Board().size(), 48u);

    Board() = {"", "FlavorOil02", ""};
    // Two gaps take two of the three pieces; the third is dropped.
    Wallet().Add(RESOURCE_STORAGE::FlavorOil02, 3);
    // Slot 3 is just past the end of this board, so the call changes nothing.
    Rules().SetInventorySlot(3, "FlavorSalt01");
    EXPECT_THAT(Board(), ElementsAre("FlavorOil02", "FlavorOil02", "FlavorOil02"));
    EXPECT_FALSE(Wallet().CheckCanAddResource(Code("ResourceStorage|FlavorOil02|1")));
    EXPECT_TRUE(Wallet().CheckCanAddResource(Code("ResourceStorage|FlavorOilMax|1")));

    // Pieces are taken from the front, so the last one stays.
    Rules().UseResource(Code("ResourceStorage|FlavorOil02|2"));
    EXPECT_THAT(Board(), ElementsAre("", "", "FlavorOil02"));
}

TEST_F(StorageRules, WarnsByRoomAndEnergy)
{
    const struct {
        size_t used;
        bool isEnergyFull;
        bool warns;
        bool invites;
    } cases[] = {{42, false, false, false}, {43, false, true, false}, {43, true, false, true}, {48, true, true, false}};
    // With 42 of 48 slots used there is no warning; with 43 there is, unless energy is full, when
    // the player is invited to spend it instead. A completely full board warns even then. One
    // point below the maximum already counts as not full.
    for (const auto& [used, isEnergyFull, warns, invites] : cases) {
        Board().assign(used, "FlavorSalt01");
        Board().resize(48);
        Wallet().Set(Energy, MainGame::SingleParams().MaxEnergy() - (isEnergyFull ? 0 : 1));
        EXPECT_EQ(Rules().CheckStorageWarning(), warns) << used;
        EXPECT_EQ(Rules().CheckNoticeFullEnergy(), invites) << used;
    }
}

TEST_F(StorageRules, TheMergeLessonClearsItsSlotsAndGivesThePiecesBack)
{
    Wallet().Set(Energy, 1);
    Board() = {"FlavorOil01", "FlavorSalt01", "FlavorFlour02", "FlavorHoney01", "FlavorCheese01", ""};
    Rules().ProcessBeforeTutorialMerge();
    EXPECT_EQ(Held(Energy), 4);
    // The oil moves to the free sixth slot instead of being parked.
    EXPECT_THAT(Board(), ElementsAre("", "", "", "", "", "FlavorOil01"));

    Rules().RestoreItemTutorialWhenFullStorage();
    // The second call finds nothing parked and must not add the pieces again.
    Rules().RestoreItemTutorialWhenFullStorage();
    EXPECT_THAT(Board(), ElementsAre("FlavorSalt01", "FlavorHoney01", "", "", "", "FlavorOil01"));
}

TEST_F(StorageRules, PiecesParkedForTheLessonAreLostWithTheRules)
{
    Wallet().Set(Energy, 4);
    for (const bool isReset : {false, true}) {
        Board() = {"FlavorSalt01", "FlavorHoney01"};
        Rules().ProcessBeforeTutorialMerge();
        EXPECT_THAT(Board(), ElementsAre("", ""));
        if (isReset)
            GameData::ResetGameData();
        // Parked pieces live in the rules object, not in the saved board, so a reset loses both.
        // The rules are fetched anew here because the reset replaces them.
        Rules().RestoreItemTutorialWhenFullStorage();
        EXPECT_EQ(Rules().GetTotalUsedSlots(), isReset ? 0 : 2) << isReset;
    }
}

} // namespace
} // namespace ct
