/*
 * Keeps the number of presses and the regrowing time of each tree, and stores them as one string
 * in the user data. LoadFlavorTreeData has to come first, because the other methods look the trees
 * up in the map that it fills. Each press lowers the count, the last one sets a time, and Refill
 * restores the count when that time has come.
 */
#include "screens/storage/board/flavor_trees.h"

#include "core/clock/time_controller.h"
#include "core/hub/main_single_params.h"
#include "core/main_game.h"
#include "data/parameter_records.h"
#include "data/user_data.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "framework/enum_helpers.h"
#include "platform/log.h"

namespace ct {

void FlavorTrees::LoadFlavorTreeData()
{
    // Saved trees go in first, so the loop below adds only those that are still lacking.
    if (const std::string& saved = UserData::SingleParams().StorageData; !saved.empty())
        DeSerializeData(saved);
    for (const FLAVOR_TREE tree : EnumHelpers<FLAVOR_TREE>::GetValues()) {
        if (tree != FLAVOR_TREE::Unknown && !flavorDataDict.Find(tree))
            flavorDataDict.Set(tree, {ToString(tree), 0, MainGame::SingleParams().TreeFlavorQuantityOfCollected()});
    }
}

int32_t FlavorTrees::SecondsToHarvest(FLAVOR_TREE tree) const
{
    const FlavorTreeData* data = flavorDataDict.Find(tree);
    const int64_t now = TimeController::GetTimestampFromRealTime();
    // A time that has passed gives 0, not a negative number.
    return data && data->TimeOfHarvest > now ? Saturate<int32_t>(data->TimeOfHarvest - now) : 0;
}

void FlavorTrees::CheckQuantityFlavorsUse(FLAVOR_TREE tree)
{
    FlavorTreeData& data = flavorDataDict.At(tree);
    // 3 becomes 2 and 1 becomes 0. A 0 stays 0, and the wait starts afresh.
    data.QuantityOfFlavorsCollected = std::max(data.QuantityOfFlavorsCollected, 1) - 1;
    if (data.QuantityOfFlavorsCollected == 0)
        data.TimeOfHarvest
            = TimeController::GetTimestampFromRealTime() + MainGame::SingleParams().TreeFlavorRefreshSeconds();
    SaveStorageData();
}

void FlavorTrees::FinishRegrowing(FLAVOR_TREE tree)
{
    // With the time at 0 the tree counts as ready, and Refill fills it if it is bare.
    flavorDataDict.At(tree).TimeOfHarvest = 0;
    Refill();
}

void FlavorTrees::Refill()
{
    // A countdown on screen may end a moment before the clock has got there.
    constexpr int32_t kSlackSeconds = 1;
    for (auto&& [tree, data] : flavorDataDict) {
        // A bare tree with 1 second left is filled, and one with 2 still waits. Trees with presses
        // left keep their count.
        if (data.QuantityOfFlavorsCollected <= 0 && SecondsToHarvest(tree) <= kSlackSeconds)
            data.QuantityOfFlavorsCollected = MainGame::SingleParams().TreeFlavorQuantityOfCollected();
    }
    SaveStorageData();
}

void FlavorTrees::DeSerializeData(std::string_view text)
{
    for (const std::string& part : Split(text, '|')) {
        const std::vector<std::string> fields = Split(part, ';');
        // An entry is a name, a time and a count, as in FlavorOil;0;5. A malformed one is skipped
        // and the rest are still read.
        if (fields.size() != 3) {
            Log::Error("[StorageView] - DeSerializeData not support format {}", part);
            continue;
        }
        if (const FLAVOR_TREE tree = EnumHelpers<FLAVOR_TREE>::Convert(fields[0]); tree != FLAVOR_TREE::Unknown) {
            // A number that cannot be read becomes 0, which makes the tree ready or bare. Refill
            // then puts a bare one right.
            flavorDataDict.Set(tree,
                {fields[0], ParseNumber<int64_t>(fields[1]).value_or(0), ParseNumber<int32_t>(fields[2]).value_or(0)});
        }
    }
}

void FlavorTrees::SaveStorageData() const
{
    std::vector<std::string> entries;
    for (const auto& [tree, data] : flavorDataDict)
        entries.push_back(fmt::format("{};{};{}", data.TreeName, data.TimeOfHarvest, data.QuantityOfFlavorsCollected));
    UserData::SingleParams().StorageData = Join(entries, "|");
}

} // namespace ct
