#pragma once

#include <string>

namespace ct {

struct ProgressionQuestEndlessGroupConfigLibData;

/// What follows the chain of main quests: groups drawn by weight, each played through in order.
namespace EndlessQuests {

/// Moves past a quest that is done, and draws a group when one is needed. Empty when none can be drawn.
std::string AdvanceToCurrent();
/// Null when the current group has no such quest.
const ProgressionQuestEndlessGroupConfigLibData* CurrentRow();

} // namespace EndlessQuests
} // namespace ct
