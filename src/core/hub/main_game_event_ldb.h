#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ct {

struct MemberItemLDBData {
    std::string MemberID;
    std::string AvatarID;
    std::string FrameID;
    std::string MemberName;
    int64_t Score = 0;
    int32_t Rank = 0;
};

/// A leaderboard as it stood at one moment.
struct LDBDataFull {
    std::optional<MemberItemLDBData> Me;
    std::vector<MemberItemLDBData> LDBList;
};

class MainGameEventLDB {
public:
    /// What the text lacks keeps its default.
    LDBDataFull ParseMemberItemLDB(std::string_view jsonData) const;
};

} // namespace ct
