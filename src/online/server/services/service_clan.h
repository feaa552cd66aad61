#pragma once

#include "online/server/server_reply.h"
#include "online/server/services/clan_records.h"

/// The server's clans. These requests carry no token, and their actions no leading slash: the service's path in the
/// settings has to end with one.
namespace ct::ServiceClan {

using Text = const std::string&;
using Clan = const std::optional<ClanInfo>&;
using ClanCallback = std::function<void(SERVER_RESPONSE_CODE, Clan)>;

void RequestCreateClan(Text creatorUserID, const clanInfoCreate& clanInfo, ClanCallback callback);
/// Either the player's clan and who has asked to join it, or the clans that the player has asked to join.
void RequestClanInfoByUserID(Text userID,
    std::function<void(
        SERVER_RESPONSE_CODE, Clan, const std::vector<std::string>& applicants, const std::vector<ClanInfo>& appliedTo)>
        callback);
void RequestToJoinClan(Text userID, Text clanID, int64_t accountPower,
    std::function<void(SERVER_RESPONSE_CODE, Clan, const std::vector<ClanInfo>& appliedTo)> callback);
void RequestCancelToJoinClan(Text userID, Text clanID, std::function<void(SERVER_RESPONSE_CODE, bool)> callback);
void RequestChangeClanInfo(Text requestUserID, const clanInfoUpdate& info, ClanCallback callback);
void RequestKickMember(Text requestUserID, Text memberUserID, Text clanID, ClanCallback callback);
void RequestLeaveClan(Text memberUserID, Text clanID, Verdict callback);
void RequestChangeRoleMember(
    Text requestUserID, Text memberUserID, Text clanID, CLAN_MEMBER_ROLE role, Verdict callback);
void RequestChangeLeader(Text requestUserID, Text memberUserID, Text clanID, ClanCallback callback);

} // namespace ct::ServiceClan
