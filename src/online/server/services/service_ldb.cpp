/*
 * Builds the leaderboard requests, which read a board or add a score, and merges score lists by
 * key. Call sets the service and the token, and ScoreBody the body that two of the score requests
 * share. Only RequestGetLDBByEventID hands rows to its caller; the others report an outcome or a
 * verdict.
 */
#include "online/server/services/service_ldb.h"

#include "engine/json/convert.h"
#include "online/server/services/service_call.h"

namespace ct {

using Auth = ServiceCall::Auth;

// Sets the whole row list of each key in scores; keys that scores does not have are left alone.
void LDBData::Merge(const Scores& scores)
{
    for (const auto& [key, rows] : scores)
        LDBScoreDict.Set(key, rows);
}

namespace ServiceLDB {

static ServiceCall Call(const std::string& name, std::string action, const GeneralUploadData& body)
{
    // Bearer sends the token as it is, without the renewal that FreshBearer would do first.
    return {"ServiceLDB - " + name, LINUX_SERVICES_TYPE::LEADERBOARD, std::move(action), Auth::Bearer, body.GetJson()};
}

static GeneralUploadData ScoreBody(
    const std::string& eventID, int32_t score, const std::string& countryCode, bool isPayingUser)
{
    const GeneralUploadData player{{"os", "android"}, {"countryCode", countryCode}, {"isPayingUser", isPayingUser}};
    // The player's details go in as the text that GetJson makes, not as a nested record.
    return {{"eventID", eventID}, {"score", score}, {"userData", player.GetJson()}};
}

void RequestGetLDBByEventIDF(const std::string& eventID, Outcome callback)
{
    Call("RequestGetLDBByEventIDF", "/get-ldb-by-eventid-f", {{"eventID", eventID}})
        .SendForOutcome(std::move(callback));
}

void RequestGetLDBByEventID(
    const std::string& eventID, std::function<void(SERVER_RESPONSE_CODE, const LDBData&)> callback)
{
    Call("RequestGetLDBByEventID", "/get-ldb-by-eventid", {{"eventID", eventID}})
        .Send([callback](const ServerReply& reply, bool succeeded) {
            // A failed or unreadable reply gives an empty LDBData, so the code has to tell an
            // empty board from an error.
            if (callback)
                callback(reply.Code,
                    {FromJsonText<LDBData::Scores>(succeeded ? reply.Data : "").value_or(LDBData::Scores())});
        });
}

void RequestAddScoreF(const std::string& eventID, int64_t score, Outcome callback)
{
    Call("RequestAddScoreF", "/add-score-f", {{"eventID", eventID}, {"score", score}})
        .SendForOutcome(std::move(callback));
}

void RequestAddScore(
    const std::string& eventID, int32_t score, const std::string& countryCode, bool isPayingUser, Verdict callback)
{
    Call("RequestAddScore", "/add-score", ScoreBody(eventID, score, countryCode, isPayingUser))
        .SendForVerdict(std::move(callback));
}

// A Verdict carries no data, so any board in the reply is not passed on.
void RequestAddScoreReturnLDB(
    const std::string& eventID, int32_t score, const std::string& countryCode, bool isPayingUser, Verdict callback)
{
    Call("RequestAddScoreReturnLDB", "/add-score-return-ldb", ScoreBody(eventID, score, countryCode, isPayingUser))
        .SendForVerdict(std::move(callback));
}

} // namespace ServiceLDB
} // namespace ct
