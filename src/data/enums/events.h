#pragma once

#include "engine/reflect/enum.h"

namespace ct {

ENUM(EVENT_STATUS, UNKNOWN, EVENT_NOT_START, EVENT_COMING_SOON, EVENT_ACTIVATING, EVENT_REWARDING, EVENT_EXPIRED,
    EVENT_COMPLETE, Total);

ENUM(EventNameType, Unknown, WelcomeEvent, EasterEgg24, BeachParty24, Aloha24, Halloween24, Xmas24, LunarNewYear25,
    Total);

/// Which leaderboard family a premium reward's dialog sells the pass of.
ENUM(EVENT_TYPE, EVENT_LDB_FAKE = 2, EVENT_LDB_BEGINNER = 3);

ENUM(EVENT_BEGINNER_QUEST_CODE, SERVE_TABLE, WATCH_ADS, DEVELOP_MENU);

ENUM(EVENT_LDB_BEGINNER_QUEST_CODE, SERVE_TABLE, WATCH_ADS, DEVELOP_MENU, USE_BOOSTER);

} // namespace ct
