#pragma once

#include "config/table/config_table.h"

namespace ct {

/// Profile pictures, in display order.
struct AvatarConfigLibData {
    std::string AvatarName;
    std::string SpriteName;
    std::string FromEvent; // the facility set whose completion grants it
    FIELDS(AvatarName, SpriteName, FromEvent)
};

struct AvatarConfig final : ConfigTable<AvatarConfig, AvatarConfigLibData> {
    Index<&Row::AvatarName> Index_AvatarName{this};
};

/// Frames around them.
struct FrameConfigLibData {
    std::string FrameName;
    std::string SpriteName;
    std::string FromEvent;
    FIELDS(FrameName, SpriteName, FromEvent)
};

struct FrameConfig final : ConfigTable<FrameConfig, FrameConfigLibData> {
    Index<&Row::FrameName> Index_FrameName{this};
};

/// Words refused in names, in lower case and without spaces.
struct BadWordConfigLibData {
    std::string Id;
    FIELDS(Id)
};

struct BadWordConfig final : ConfigTable<BadWordConfig, BadWordConfigLibData> {
    Index<&Row::Id> Index_Id{this};
};

} // namespace ct
