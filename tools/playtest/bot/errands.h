#pragma once

namespace ct {

class Hands;

/// What the bot does besides shopping. Each answers false, and touches nothing, when it is not due.
namespace Errands {

bool CollectOfflineIncome(Hands& hands);
bool ClaimQuest(Hands& hands);
/// The login day, the daily quests and their chests.
bool ClaimDailies(Hands& hands);
bool VisitCat(Hands& hands);
bool DevelopDish(Hands& hands);
/// Claims the stage that was left last, and flies when the time has come.
bool Travel(Hands& hands);
/// Takes an order, carries a plate, rings up a bill, wipes a table, washes up or wakes a dreamer.
bool LendAHand(Hands& hands);

// pantry.cpp
bool ServeVisitor(Hands& hands);
/// Spends energy that is about to go to waste on the makings of a pizza.
bool StockPantry(Hands& hands);

} // namespace Errands
} // namespace ct
