#include "core/game_data.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_storage.h"
#include "data/parameter_records.h"
#include "data/restaurant_records.h"
#include "data/user_data.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "playtest/playthrough.h"
#include "playtest/stages.h"
#include "progression/tutorial/tutorial_manager.h"

namespace ct {
namespace {

/// `stage board FlavorOil01 - FlavorOil01` lays out the closed merge board from its first slot; "-" is a blank one.
void LayBoard(Playthrough& game, std::string_view pieces)
{
    game.WaitForRestaurant();
    std::vector<std::string>& board = MainGame::UserResourceManager().GetStorage().Inventory;
    board.clear();
    for (const std::string_view piece : Words(pieces))
        board.emplace_back(piece == "-" ? "" : piece);
    GameData::Storage().InventoryExtend(GameDataStorage::InvensotySlot - 1);
}

/// `stage energy 3`
void SetEnergy(Playthrough& game, std::string_view amount)
{
    game.WaitForRestaurant();
    MainGame::UserResourceManager().Set(RESOURCE_CONSUMABLES::Energy, ParseNumber<int64_t>(amount).value());
}

/// `stage harvest FlavorCheese 2`: that tree is ready with so many presses left, and the others are full.
void SetHarvest(Playthrough& game, std::string_view argument)
{
    game.WaitForRestaurant();
    const auto words = Words(argument);
    if (words.size() != 2 || !ParseNumber<int32_t>(words[1]))
        throw PlaytestFailure("it takes a tree and a number of presses");
    UserData::SingleParams().StorageData = fmt::format("{};0;{}", words[0], words[1]);
}

/// `stage lesson-after ServeVisitorGo_Click`: the tutorial goes on from that step, on the screen that is open.
void ResumeLesson(Playthrough& game, std::string_view step)
{
    UserData::UserResource().TutorialStep = step;
    MainGame::Tutorial().Initiation();
    MainGame::Instance->StartRoutine(MainGame::Tutorial().CoroutineInitTutorial());
    game.Step();
}

/// `stage cat-gift`: enough tables have been served for the cat's next gift.
void EarnCatGift(Playthrough& game, std::string_view)
{
    game.WaitForRestaurant();
    Storage& storage = MainGame::UserResourceManager().GetStorage();
    storage.TablesServed = storage.TablesServedReward;
}

} // namespace

STAGE("board", LayBoard)
STAGE("energy", SetEnergy)
STAGE("harvest", SetHarvest)
STAGE("lesson-after", ResumeLesson)
STAGE("cat-gift", EarnCatGift)

} // namespace ct
