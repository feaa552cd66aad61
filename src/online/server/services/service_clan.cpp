/*
 * Builds the requests to the clan service and turns the replies into clan records. Call makes the
 * common part of each request, and the reply then takes one of three ways: SendForClan reads a
 * single clan, Membership reads a clan or the open applications, and a Verdict gets just the code
 * and message. Apart from the Verdict ones, the callbacks are called unchecked and so must not be
 * empty.
 */
#include "online/server/services/service_clan.h"

#include "engine/json/convert.h"
#include "online/server/services/service_call.h"

namespace ct::ServiceClan {
namespace {

ServiceCall Call(const std::string& name, std::string action, const GeneralUploadData& body)
{
    // Method and Successes keep their defaults, so these are POST requests and SUCCESS alone
    // counts as success.
    return {
        "ServiceClan - " + name, LINUX_SERVICES_TYPE::CLAN, std::move(action), ServiceCall::Auth::None, body.GetJson()};
}

void SendForClan(const ServiceCall& call, ClanCallback callback)
{
    call.Send([callback](const ServerReply& reply, bool succeeded) {
        // Data that cannot be read also gives nullopt, so SUCCESS may come without a clan. The
        // callback gets a reference to a temporary and has to copy what it wants to keep.
        callback(reply.Code, succeeded ? FromJsonText<ClanInfo>(reply.Data) : std::nullopt);
    });
}

// Reads a reply that holds either a clan with its applicants or the clans applied to; the side
// that does not apply stays empty.
struct Membership {
    std::optional<ClanInfo> clan;
    std::vector<std::string> applicants;
    std::vector<ClanInfo> appliedTo;

    explicit Membership(const ServerReply& reply)
    {
        // A failed reply or unreadable data ends up as a default Json, so the lookups below need
        // no check of their own.
        const Json data = Json::Parse(reply.IsSuccess() ? reply.Data : "").value_or(Json());
        // An empty object means no clan: {"clanInfo": {}, "clanInfoRequestJoin": [...]} leaves
        // clan unset and fills appliedTo.
        if (!data["clanInfo"].Members().empty() && FromJson(data["clanInfo"], clan)) {
            FromJson(data["clanRequestJoinForClan"], applicants);
        } else {
            // FromJson may have failed after it began to fill the clan.
            clan.reset();
            FromJson(data["clanInfoRequestJoin"], appliedTo);
        }
    }
};

// The body shared by the requests in which one member acts on another; the action alone tells them
// apart.
GeneralUploadData AboutMember(Text requestUserID, Text memberUserID, Text clanID)
{
    return {{"requestUserID", requestUserID}, {"memberUserID", memberUserID}, {"clanID", clanID}};
}

} // namespace

void RequestCreateClan(Text creatorUserID, const clanInfoCreate& clanInfo, ClanCallback callback)
{
    SendForClan(Call("RequestCreateClan", "request-create-clan",
                    {{"creatorUserID", creatorUserID}, {"clanInfo", ToJson(clanInfo)}}),
        std::move(callback));
}

void RequestClanInfoByUserID(Text userID,
    std::function<void(SERVER_RESPONSE_CODE, Clan, const std::vector<std::string>&, const std::vector<ClanInfo>&)>
        callback)
{
    Call("RequestClanInfoByUserID", "get-clan-main-info-by-user-id", {{"userID", userID}})
        .Send([callback](const ServerReply& reply, bool) {
            const Membership membership(reply);
            // The code is passed on as it came, so a failure shows there and not in the empty
            // lists.
            callback(reply.Code, membership.clan, membership.applicants, membership.appliedTo);
        });
}

void RequestToJoinClan(Text userID, Text clanID, int64_t accountPower,
    std::function<void(SERVER_RESPONSE_CODE, Clan, const std::vector<ClanInfo>&)> callback)
{
    Call("RequestToJoinClan", "request-to-join-clan",
        {{"userID", userID}, {"clanID", clanID}, {"accountPower", accountPower}})
        .Send([callback](const ServerReply& reply, bool) {
            const Membership membership(reply);
            // Any applicants that were read are dropped, as this callback has no place for them.
            callback(reply.Code, membership.clan, membership.appliedTo);
        });
}

void RequestCancelToJoinClan(Text userID, Text clanID, std::function<void(SERVER_RESPONSE_CODE, bool)> callback)
{
    Call("RequestCancelToJoinClan", "request-cancel-to-join-clan", {{"userID", userID}, {"clanID", clanID}})
        .Send([callback](const ServerReply& reply, bool succeeded) {
            // True takes both a SUCCESS code and data that reads as true; SUCCESS with the data
            // false gives false.
            callback(reply.Code, succeeded && Json::Parse(reply.Data).value_or(Json()).AsBool());
        });
}

void RequestChangeClanInfo(Text requestUserID, const clanInfoUpdate& info, ClanCallback callback)
{
    SendForClan(Call("RequestChangeClanInfo", "request-change-clan-info",
                    {{"requestUserID", requestUserID}, {"clanInfoUpdate", ToJson(info)}}),
        std::move(callback));
}

void RequestKickMember(Text requestUserID, Text memberUserID, Text clanID, ClanCallback callback)
{
    SendForClan(Call("RequestKickMember", "request-kick-member", AboutMember(requestUserID, memberUserID, clanID)),
        std::move(callback));
}

void RequestLeaveClan(Text memberUserID, Text clanID, Verdict callback)
{
    Call("RequestLeaveClan", "request-leave-clan", {{"memberUserID", memberUserID}, {"clanID", clanID}})
        .SendForVerdict(std::move(callback));
}

void RequestChangeRoleMember(
    Text requestUserID, Text memberUserID, Text clanID, CLAN_MEMBER_ROLE role, Verdict callback)
{
    GeneralUploadData body = AboutMember(requestUserID, memberUserID, clanID);
    // The role is added to the common body before Call turns that body into text.
    body.AddFieldValue("role", ToJson(role));
    Call("RequestChangeRoleMember", "request-change-role-member", body).SendForVerdict(std::move(callback));
}

void RequestChangeLeader(Text requestUserID, Text memberUserID, Text clanID, ClanCallback callback)
{
    SendForClan(Call("RequestChangeLeader", "request-change-leader", AboutMember(requestUserID, memberUserID, clanID)),
        std::move(callback));
}

} // namespace ct::ServiceClan
