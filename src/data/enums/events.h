#pragma once

#include "engine/reflect/enum.h"

namespace ct {

ENUM(EVENT_STATUS, UNKNOWN, EVENT_NOT_START, EVENT_COMING_SOON, EVENT_ACTIVATING, EVENT_REWARDING, EVENT_EXPIRED,
    EVENT_COMPLETE, Total);

ENUM(EventNameType, Unknown, WelcomeEvent, EasterEgg24, BeachParty24, Aloha24, Halloween24, Xmas24, LunarNewYear25,
    Total);

/// The families of timed events. A premium reward's dialog names by one of these the leaderboard whose pass it sells.
ENUM(EVENT_TYPE, UNKNOWN, EVENT_BEGINNER, EVENT_LDB_FAKE, EVENT_LDB_BEGINNER);

ENUM(EVENT_BEGINNER_QUEST_CODE, SERVE_TABLE, WATCH_ADS, DEVELOP_MENU);

ENUM(EVENT_LDB_BEGINNER_QUEST_CODE, SERVE_TABLE, WATCH_ADS, DEVELOP_MENU, USE_BOOSTER);

} // namespace ct
