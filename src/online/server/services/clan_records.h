/*
 * Holds the records that the clan requests send and receive. ClanInfo is read from the server's
 * replies and carries its members and level progress, while clanInfoCreate and clanInfoUpdate are
 * turned into JSON for the request bodies. FIELDS names the members of each record, and those
 * names are the keys on the wire.
 */
#pragma once

#include "engine/base/ordered_map.h"
#include "engine/reflect/enum.h"
#include "engine/reflect/fields.h"

namespace ct {

// The names in this file are the server's: they go over the wire as they stand.

ENUM(CLAN_MEMBER_ROLE, UNKNOWN, ROLE_MEMBER1, ROLE_MEMBER2, ROLE_MEMBER3, ROLE_MEMBER4, ROLE_LEADER, total);

struct clanProcess {
    int32_t clanLevel = 0;
    int64_t processClanLevel = 0;
    FIELDS(clanLevel, processClanLevel)
};

struct achievementsInfo {
    int32_t userPower = 0;
    int32_t userKills = 0;
    int32_t clanHelps = 0;
    int32_t donatePoints = 0;
    FIELDS(userPower, userKills, clanHelps, donatePoints)
};

struct memberData {
    std::string userID;
    std::string userName;
    // A plain number, so nothing here checks that it is one of CLAN_MEMBER_ROLE.
    int32_t roleMember = 0;
    int32_t timeJoinClan = 0;
    // The type needs its ct:: because the member takes the same name and hides it inside the
    // struct.
    ct::achievementsInfo achievementsInfo;
    FIELDS(userID, userName, roleMember, timeJoinClan, achievementsInfo)
};

struct ClanInfo {
    std::string clanID;
    bool autoApprove = false;
    int32_t badgeID = 0;
    int32_t frameID = 0;
    int32_t regionID = 0;
    std::string clanName;
    std::string tagName;
    std::string clanNote;
    // This and requireBasePower have 64 bits, but the create and update records hold theirs in 32.
    int64_t clanPower = 0;
    int32_t countChangeClanName = 0;
    int32_t countChangeNickName = 0;
    int64_t requireBasePower = 0;
    int32_t lastTimeUpdateInfo = 0;
    ct::clanProcess clanProcess;
    OrderedMap<std::string, memberData> clanMemberData;
    FIELDS(clanID, autoApprove, badgeID, frameID, regionID, clanName, tagName, clanNote, clanPower, countChangeClanName,
        countChangeNickName, requireBasePower, lastTimeUpdateInfo, clanProcess, clanMemberData)
};

struct clanInfoCreate {
    std::string clanName;
    std::string tagName;
    std::string clanNote;
    int32_t badgeID = 0;
    int32_t frameID = 0;
    int32_t regionID = 0;
    int32_t clanPower = 0;
    FIELDS(clanName, tagName, clanNote, badgeID, frameID, regionID, clanPower)
};

// An unchanged field has no mark of its own: one that is not filled in holds 0, false or an empty
// text.
struct clanInfoUpdate {
    std::string clanID;
    std::string clanName;
    std::string tagName;
    std::string clanNote;
    int32_t badgeID = 0;
    int32_t frameID = 0;
    int32_t regionID = 0;
    int32_t requireBasePower = 0;
    bool autoApprove = false;
    FIELDS(clanID, clanName, tagName, clanNote, badgeID, frameID, regionID, requireBasePower, autoApprove)
};

} // namespace ct
