/*
 * Plays the merge board by touch and compares three things: the pieces on display, the saved
 * inventory slots and the counters of finished goods. Open writes a list of pieces into the save
 * and then shows the Storage view on top of it, after which tests drag, tap, merge or leave. The
 * save is expected to be right as soon as a move is made, while animations may still be in flight,
 * so several tests leave or relaunch halfway. Clovers come by chance, which is why a test either
 * fixes their percentage or filters them out.
 */
#include "core/hub/main_single_params.h"
#include "core/rules/game_data_storage.h"
#include "data/parameter_records.h"
#include "data/user_data.h"
#include "framework/sheets/table_loader.h"
#include "progression/quests/main_game_daily_quest.h"
#include "progression/tutorial/tutorial_manager.h"
#include "screens/storage/board/inventory_slot.h"
#include "support/rules_test.h"

namespace ct {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class MergeBoardTest : public GameTest {
protected:
    void SetUp() override
    {
        Stage("open");
        // A known purse, so that what is paid for a merge or a tree can be measured.
        Wallet().Set(RESOURCE_CONSUMABLES::Diamond, 100);
    }

    // The pieces have to be staged first, because the view is opened on the board that is saved by
    // then.
    void Open(std::string_view pieces)
    {
        Stage("board", pieces);
        Stage("view", "Storage");
    }

    static UserResourceManager& Wallet() { return MainGame::UserResourceManager(); }
    static int64_t Held(std::string_view name) { return Wallet().GetResourceConsumableValue(name); }
    static int64_t Counted(std::string_view name) { return Wallet().GetResourceStorage(name); }
    static std::string Slot(int32_t index) { return GameData::Storage().InventorySlotValue(index); }

    static void UseCloverPercent(int32_t percent)
    {
        // Builds a whole table as text: its name, a row of columns, a row of types and one value.
        // Overriding with it changes the clover chance for the merges that follow.
        Tables::Parse(
            fmt::format("ConfigSingleParams\nType\tValueInt\nstring\tint\nStorageFourLeafCloverPercent\t{}\n", percent))
            ->OverrideData();
    }

    /// Without the clovers that a merge may leave.
    static std::vector<std::string> Pieces()
    {
        // This is a copy, so removing entries leaves the save alone. The slot order is kept, and
        // tests rely on it to tell where pieces ended up.
        std::vector<std::string> pieces = Wallet().GetStorage().Inventory;
        std::erase_if(pieces, [](const std::string& name) { return name.empty() || name == "FourLeafClover"; });
        return pieces;
    }
};

TEST_F(MergeBoardTest, ADropMovesSwapsOrReturns)
{
    Open("FlavorOil01 FlavorSalt03");
    game.Drag("Slot0/Piece", "Slot9");
    EXPECT_EQ(Slot(0), "");
    EXPECT_EQ(Slot(9), "FlavorOil01");

    // The button is no slot, so the piece goes back to slot 9 and stays behind the salt of slot 1
    // in the list.
    game.Drag("Slot9/Piece", "BtnFlavorOil");
    EXPECT_THAT(Pieces(), ElementsAre("FlavorSalt03", "FlavorOil01"));

    // What is sold after a swap is what the panel shows.
    game.Drag("Slot9/Piece", "Slot1/Piece");
    // The oil is now in slot 1 and the salt in slot 9. The selection has followed the dragged oil,
    // so the sale empties slot 1.
    const int64_t cash = Held("Cash");
    game.Tap("BtnSell");
    // The price is read while the question is still open, before the sale can change the panel.
    const std::string price = Sight::TextOf(*Sight::Find("TxtInfoPrice"));
    game.Tap("PopupMessage/BtnOk");
    game.Step(3);
    EXPECT_EQ(std::to_string(Held("Cash") - cash), price);
    EXPECT_EQ(Slot(1), "");
    EXPECT_EQ(Slot(9), "FlavorSalt03");
}

TEST_F(MergeBoardTest, AMergeMayLeaveACloverBehindButNotDuringALesson)
{
    // At 100 percent a clover is certain, so its absence in the second round can only come from
    // the lesson.
    UseCloverPercent(100);
    for (const bool isLesson : {false, true}) {
        Open("FlavorOil02 FlavorOil02");
        MainGame::Tutorial().TutorialShowing = isLesson;
        game.Drag("Slot1/Piece", "Slot0/Piece");
        game.Step(3);
        // Cleared before the checks, so that neither leaving the board nor a later round runs as
        // part of a lesson.
        MainGame::Tutorial().TutorialShowing = false;
        EXPECT_EQ(Slot(0), "FlavorOil03");
        // The clover waits in the dragged piece's slot to be tapped.
        EXPECT_EQ(Slot(1), isLesson ? "" : "FourLeafClover");
        EXPECT_EQ(bool(Sight::Find("Slot1/Piece")), !isLesson);
        game.Back();
    }
}

TEST_F(MergeBoardTest, AnIdleBoardShakesItsFirstReadyTreeUnlessAPieceWaitsForATap)
{
    UseCloverPercent(100);
    struct Case {
        std::string trees;
        bool isCloverLeft;
        std::string shaken;
    };
    // With nothing saved the flour tree is ready and shakes first. The second save makes flour not
    // ready, so cheese takes its place. In the third a clover waits on the board and no tree may
    // shake.
    for (const Case& each :
        {Case{"", false, "TreeFlour"}, Case{"FlavorFlour;4000000000;0", false, "TreeCheese"}, Case{"", true, ""}}) {
        // Set before the board is opened, as the trees are read from the save.
        UserData::SingleParams().StorageData = each.trees;
        Open("FlavorOil02 FlavorOil02");
        if (each.isCloverLeft)
            game.Drag("Slot1/Piece", "Slot0/Piece");
        std::string shaken;
        // The result is ignored on purpose: in the third case nothing shakes and the four seconds
        // simply run out.
        game.WaitUntil(
            [&] {
                // The search does not stop at the first match. If a later tree shook as well, its
                // name would replace the earlier one and the comparison would fail.
                for (const std::string tree : {"TreeFlour", "TreeCheese", "TreeOil", "TreeHoney", "TreeSalt"}) {
                    if (Sight::Find(tree)->Get<Animator>()->IsPlaying("hint"))
                        shaken = tree;
                }
                return !shaken.empty();
            },
            4);
        EXPECT_EQ(shaken, each.shaken);
        game.Back();
    }
}

TEST_F(MergeBoardTest, AFinishedFlavourCountsOnceThoughTheGameIsLeftWhileItFlies)
{
    Open("FlavorHoney05 FlavorHoney05");
    game.Drag("Slot1/Piece", "Slot0/Piece");
    // The save gives up the slot and counts the finished honey while the piece is still flying to
    // its counter. The relaunch below cuts that flight short.
    ASSERT_TRUE(game.WaitUntil([] { return Slot(0).empty(); }));
    EXPECT_EQ(Counted("FlavorHoneyMax"), 1);
    game.Relaunch();
    Stage("view", "Storage");
    // Leaves time for a second count to show up, should the reopened board finish the flight
    // again.
    game.Wait(3);
    EXPECT_EQ(Counted("FlavorHoneyMax"), 1);
}

TEST_F(MergeBoardTest, TheAutomaticMergeEndsAlikeWatchedOrNot)
{
    for (const bool isLeftInFlight : {false, true}) {
        // The counter is cleared for each round, since both rounds expect exactly one finished
        // oil.
        Wallet().Set(RESOURCE_STORAGE::FlavorOilMax, 0);
        const int64_t diamonds = Held("Diamond");
        const int32_t merges = MainGame::DailyQuest().GetCounter("MERGE_GAME");
        // Three merges are possible. Two FlavorOil04 make a second FlavorOil05, that pair makes
        // the finished oil, and two of the three salts make FlavorSalt02, with one salt left over.
        Open("FlavorOil04 FlavorSalt01 FlavorOil05 FlavorOil04 FlavorSalt01 FlavorSalt01");
        game.Tap("ObjMerge");
        // In one round the board is left as soon as a piece is lifted, in the other after all
        // merges have been watched. Pieces, counter and price must come out the same.
        if (isLeftInFlight)
            ASSERT_TRUE(game.WaitUntil([] { return bool(Sight::Find("Lifted/Piece")); }));
        else
            game.Wait(6);
        game.Back();
        game.Step(3);
        EXPECT_THAT(Pieces(), ElementsAre("FlavorSalt02", "FlavorSalt01"));
        EXPECT_EQ(Counted("FlavorOilMax"), 1);
        EXPECT_EQ(diamonds - Held("Diamond"), MainGame::SingleParams().MergeStoragePrice());
        // Only merges that were seen count for the day's quests.
        EXPECT_EQ(MainGame::DailyQuest().GetCounter("MERGE_GAME") - merges, isLeftInFlight ? 0 : 3);
    }
}

TEST_F(MergeBoardTest, ABareTreeStaysBareAcrossALaunchUntilItIsPaidFor)
{
    // Entries are separated by bars and their fields by semicolons; the last field is how many
    // pieces the tree still holds. Flour has one left. The other two entries, one without fields
    // and one that names no tree, must not upset the reading.
    UserData::SingleParams().StorageData = "flavorflour;0;1|broken|Weed;1;1";
    Stage("energy", "5");
    Open("");
    game.Tap("BtnFlavorFlour");
    // The first tap took the last flour. After the relaunch another tap yields none, which is why
    // a single flour is expected below.
    game.Relaunch();
    Stage("view", "Storage");
    game.Tap("BtnFlavorFlour");
    game.Tap("BtnFlavorSalt"); // which the save did not have
    EXPECT_THAT(Pieces(), ElementsAre("FlavorFlour01", "FlavorSalt01"));

    // A tap on the bare tree brings up the button that refills it for diamonds. The saved count
    // then goes from 0 to the full quantity, and the entry keeps its own spelling of the name.
    game.Tap("BtnFlavorFlour");
    game.Tap("BtnAccelerate");
    EXPECT_LT(Held("Diamond"), 100);
    EXPECT_THAT(UserData::SingleParams().StorageData,
        StartsWith(fmt::format("flavorflour;0;{}|", MainGame::SingleParams().TreeFlavorQuantityOfCollected())));
}

TEST_F(MergeBoardTest, AFullBoardTakesNoEnergyButAParcelStillOpens)
{
    // A parcel in slot 0 and oil in all the others, so that no slot is free.
    std::string pieces = "DropItemNo1_Max";
    for (int32_t slot = 1; slot < GameDataStorage::InvensotySlot; ++slot)
        pieces += " FlavorOil01";
    Stage("energy", "100");
    Stage("board", pieces);
    // For the first half the parcel is swapped for one more oil, as it would open and free its
    // slot. This has to happen before the view is shown.
    Wallet().GetStorage().Inventory[0] = "FlavorOil01";
    Stage("view", "Storage");
    game.Tap("BtnFlavorCheese");
    EXPECT_EQ(Held("Energy"), 100);
    // Instead of a new piece, a hand appears on the full board.
    EXPECT_TRUE(game.WaitUntil([] { return bool(Sight::Find("Storage/Hand")); }));
    game.Back();

    Open(pieces);
    // The parcel opens by itself, without a tap.
    game.Wait(1);
    // What comes out either takes the parcel's own slot or goes straight to a counter, so both
    // places are added up and must give one. The sum covers every counter, which assumes that they
    // start at zero.
    int64_t gained = Slot(0).empty() ? 0 : 1;
    for (const auto& [name, count] : Wallet().GetStorage().ResourceStorage)
        gained += count;
    EXPECT_NE(Slot(0), "DropItemNo1_Max");
    EXPECT_EQ(gained, 1);
}

TEST_F(MergeBoardTest, APieceBoughtOverTheOpenBoardIsNotOverwritten)
{
    Open("");
    // This writes to the save while the board is already on display, as a purchase made over it
    // does. The oil that follows must take the next slot, not the one the board still believed to
    // be empty.
    GameData::Storage().AddInventoryFirstSlotEmpty("FlavorHoney04");
    game.Tap("BtnFlavorOil");
    EXPECT_THAT(Pieces(), ElementsAre("FlavorHoney04", "FlavorOil01"));
}

TEST_F(MergeBoardTest, TheSaveMatchesTheBoardAfterAnyFlurryOfTouches)
{
    Stage("energy", "500");
    Open("junk FourLeafClover FlavorOil05 FlavorOil05 DropItemNo1_01 DropItemNo1_01 DropItemNo2_01 DropItemNo2_01");
    // The slots are looked up once and used for all touches, so they have to stay the same nodes
    // throughout.
    const std::vector<Ref<InventorySlot>> slots = Sight::Find("TransBoard")->GetAllInChildren<InventorySlot>();
    const std::string buttons[] = {"BtnFlavorOil", "BtnFlavorSalt", "BtnFlavorHoney", "BtnFlavorFlour", "ObjMerge"};
    // A fixed seed gives the same touches in each run, so a failure can be repeated.
    platform::Random dice(7);
    // The upper bound of Range is excluded, as the five buttons picked with Range(0, 5) also show;
    // this picks from slots 0 to 17.
    const auto anySlot = [&] { return slots[dice.Range(0, 18)]->GetNode()->WorldPosition(); };
    for (int touch = 0; touch < 400; ++touch) {
        // One kind in four taps a button, one taps a slot and two drag. A drag may well end where
        // it began.
        if (const int kind = dice.Range(0, 4); kind == 0)
            game.TryTap(Sight::Find(buttons[dice.Range(0, 5)]));
        else if (kind == 1)
            game.TapAt(anySlot());
        else
            game.DragBetween(anySlot(), anySlot());
        // Checked after each touch and not just at the end, so that a mismatch is caught at the
        // move that caused it, even with animations running.
        for (const Ref<InventorySlot>& slot : slots)
            ASSERT_EQ(Slot(slot->IndexSibling()), slot->IsBlank() ? "" : slot->MyItem->FlavorName);
    }
    // Once all flights have landed, the number of pieces drawn must equal the slots in use, so no
    // stray piece is left on the screen.
    game.Wait(30);
    EXPECT_EQ(std::ssize(Sight::FindAll("Storage/Piece")), GameData::Storage().GetTotalUsedSlots());
}

} // namespace
} // namespace ct
