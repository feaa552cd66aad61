/*
 * Declares the leaderboard requests and the data they return: lists of scores, each under a text
 * key. A caller can gather several replies in one LDBData through Merge.
 */
#pragma once

#include "engine/base/ordered_map.h"
#include "engine/reflect/fields.h"
#include "online/server/server_reply.h"

namespace ct {

struct ScoreData {
    std::string entity;
    int32_t score = 0;
    FIELDS(entity, score)
};

// Starts out empty, which is also what a failed RequestGetLDBByEventID delivers.
struct LDBData {
    using Scores = OrderedMap<std::string, std::vector<ScoreData>>;

    Scores LDBScoreDict;

    // Looks at the keys only: a key whose row list is empty still makes this false.
    bool IsNullOrEmpty() const { return LDBScoreDict.begin() == LDBScoreDict.end(); }
    void Merge(const Scores& scores);
};

/// The server's leaderboards.
namespace ServiceLDB {

void RequestGetLDBByEventIDF(const std::string& eventID, Outcome callback);
void RequestGetLDBByEventID(
    const std::string& eventID, std::function<void(SERVER_RESPONSE_CODE, const LDBData&)> callback);
// Takes a 64-bit score, while the two below take 32 bits.
void RequestAddScoreF(const std::string& eventID, int64_t score, Outcome callback);
void RequestAddScore(
    const std::string& eventID, int32_t score, const std::string& countryCode, bool isPayingUser, Verdict callback);
void RequestAddScoreReturnLDB(
    const std::string& eventID, int32_t score, const std::string& countryCode, bool isPayingUser, Verdict callback);

} // namespace ServiceLDB

/// The name by which the rest of the game knows it.
namespace ServiceLeaderBoard = ServiceLDB;

} // namespace ct
