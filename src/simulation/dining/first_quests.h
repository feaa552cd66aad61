#pragma once

/// The early quests that the dining room waits for.
namespace ct::FirstQuests {

bool HasServedTable();
bool HasClaimedCatReward();
bool HasServedVisitor();

} // namespace ct::FirstQuests
