#pragma once

#include <cstdint>
#include <string>

namespace ct {

/// When the player arrived at each stage, in SingleParams.ChangeMapTimestampDict.
class MainGameChangeMapDiary {
public:
    /// "NewYork.Stage3", and 13.
    std::string GetMapKeyFromMapData() const;
    int32_t GetMapIDFromMapData() const;

    void ChangeMap();
    /// Enters 0 for every stage up to the current one that has no entry.
    void CheckAndGenerateDefaultData();
};

} // namespace ct
