// The bot's errands on the merge board.
#include "config/visitor_tables.h"
#include "core/game_data.h"
#include "core/hub/main_single_params.h"
#include "core/main_game.h"
#include "core/resources/main_game_check_resource.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_customer.h"
#include "core/rules/game_data_storage.h"
#include "data/guest_records.h"
#include "data/user_data.h"
#include "engine/ui/widgets/button.h"
#include "playtest/bot/errands.h"
#include "playtest/bot/hands.h"
#include "playtest/bot/wishes.h"
#include "playtest/playthrough.h"
#include "playtest/sight.h"
#include "progression/quests/main_game_progression_quest.h"
#include "screens/storage/board/flavor_trees.h"
#include "simulation/dining/visitors/visitor.h"
#include "simulation/game_play.h"

#include <fmt/format.h>

namespace ct::Errands {
namespace {

// At 0.35 seconds a move, the idling in one call of Make comes to at most 52.5 seconds.
constexpr int kMostMoves = 150;
constexpr double kSecondsAMove = 0.35;

bool Has(const GeneralResourceData& item)
{
    return MainGame::CheckResource().CheckResourcesAvailable(item);
}

/// "FlavorOil" for "FlavorOil03" and for "FlavorOilMax".
std::string TreeOf(const std::string& item)
{
    // The ending is three characters for "Max" and otherwise taken to be a two-digit level.
    return item.substr(0, item.size() - (item.ends_with("Max") ? 3 : 2));
}

// A harvest needs energy, a free slot and a tree that is ready now. The name must be one of
// FLAVOR_TREE, as the result of the lookup is used unchecked.
bool CanHarvest(const std::string& tree)
{
    FlavorTrees trees;
    trees.LoadFlavorTreeData();
    return Held(RESOURCE_CONSUMABLES::Energy) > 0 && !GameData::Storage().InventoryIsFull()
        && trees.SecondsToHarvest(*FindEnum<FLAVOR_TREE>(tree)) == 0;
}

// Slots are numbered from 0, in step with the positions in the inventory.
std::string PieceAt(std::ptrdiff_t slot)
{
    return fmt::format("Storage/Slot{}/Piece", slot);
}

/// Picks up a clover, or merges two of the pieces that lead to the item.
bool TidyBoard(Hands& hands, const std::string& item)
{
    // This refers to the live inventory, so the function returns after a single move and the next
    // call starts over with fresh iterators.
    const std::vector<std::string>& pieces = MainGame::UserResourceManager().GetStorage().Inventory;
    for (auto piece = pieces.begin(); piece != pieces.end(); ++piece) {
        if (*piece == ToString(RESOURCE_STORAGE::FourLeafClover) || piece->ends_with("_Max")) {
            hands.Tap(PieceAt(piece - pieces.begin()));
            return true;
        }
        // Plain text order is enough, since digits sort before letters: for "FlavorOilMax" the
        // piece "FlavorOil03" leads there, while for "FlavorOil03" only levels 01 and 02 do.
        // Pieces already at the wanted level are thus not merged away.
        const bool leadsThere = piece->starts_with(TreeOf(item)) && *piece < item;
        const auto twin = std::find(piece + 1, pieces.end(), *piece);
        if (twin != pieces.end() && (leadsThere || piece->starts_with("DropItem"))) {
            hands.game.Drag(PieceAt(twin - pieces.begin()), PieceAt(piece - pieces.begin()));
            return true;
        }
    }
    return false;
}

/// As far as the energy and the tree allow.
void Make(Hands& hands, const GeneralResourceData& item)
{
    if (!Sight::IsOpen("Storage"))
        hands.Open("BtnStorage", "Storage");
    if (Sight::IsOpen("GuideBook"))
        hands.game.Back();
    for (int moves = 0; moves < kMostMoves && !Has(item); ++moves) {
        // Tidying comes before harvesting because a merge frees a slot and costs no harvest. When
        // there is nothing to tidy and the tree cannot give, Make returns without the item, so
        // callers must ask Has again.
        if (!TidyBoard(hands, item.ResourceName)) {
            if (!CanHarvest(TreeOf(item.ResourceName)))
                return;
            hands.Tap("Storage/Btn" + TreeOf(item.ResourceName));
        }
        hands.game.Idle(kSecondsAMove);
    }
}

} // namespace

bool ServeVisitor(Hands& hands)
{
    // A visitor is served only while waiting for the transaction and before the wait has ended.
    const Ref<Visitor> visitor = GamePlay::Instance->VisitorQuest;
    if (!visitor || visitor->Status != VisitorStatus::WaitingTransaction || visitor->endWaitingQuest)
        return false;
    const VisitorQuestData& quest = UserData::VisitorQuestData();
    const auto* step = GameData::Customer().GetVisitorQuestGroup(quest.ChainQuestID, quest.ChainStep);
    std::vector<GeneralResourceData> wanted;
    // Without a step the requirement is looked up under an empty ID.
    for (const auto* row : GameData::Customer().GetVisitorQuestRequire(step ? step->RequireID : ""))
        wanted.emplace_back(row->ResourceGroup, row->ResourceName, row->ResourceValue);
    for (const GeneralResourceData& item : wanted) {
        if (!Has(item))
            Make(hands, item);
    }
    // TapInRestaurant gives up while a popup is open, so the way is cleared first. Making the
    // items takes game time, hence the second test of the visitor.
    hands.ClosePopups();
    if (!visitor || !hands.TapInRestaurant(visitor->BtnTutorialHide->GetNode()))
        return false;
    // Taken only if every item is there; when one could not be made, the visitor is refused and
    // not left waiting. An empty list counts as complete.
    hands.Tap(std::ranges::all_of(wanted, Has) ? "PopupVisitorQuest/BtnTakeAll" : "PopupVisitorQuest/BtnRefuse");
    return true;
}

bool StockPantry(Hands& hands)
{
    using enum RESOURCE_STORAGE;
    // Begins at two thirds of the full energy: with a maximum of 90, at 60.
    if (!MainGame::ProgressionQuest().IsFinishQuestName("SERVE_VISITOR_1")
        || Held(RESOURCE_CONSUMABLES::Energy) < MainGame::SingleParams().MaxEnergy() * 2 / 3)
        return false;
    for (const RESOURCE_STORAGE item : {FlavorFlourMax, FlavorCheeseMax, FlavorOilMax, FlavorHoneyMax, FlavorSaltMax}) {
        const GeneralResourceData one(RESOURCE_GROUP::ResourceStorage, ToString(item), 1);
        // Flavours in stock, or whose tree cannot be harvested, are passed over without opening
        // the board. The first that remains is worked on alone, and the answer is true even if
        // Make stopped short of it.
        if (!Has(one) && CanHarvest(TreeOf(one.ResourceName))) {
            Make(hands, one);
            return true;
        }
    }
    return false;
}

} // namespace ct::Errands
