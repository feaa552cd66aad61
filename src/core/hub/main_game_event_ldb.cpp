/*
 * Turns a leaderboard's JSON text into records, one for the player and a list in the order of the
 * text.
 */
#include "core/hub/main_game_event_ldb.h"

#include "engine/json/json.h"

namespace ct {

static MemberItemLDBData ReadMember(const Json& row)
{
    return {row["memberID"].AsText(), row["avatarID"].AsText(), row["frameID"].AsText(), row["memberName"].AsText(),
        row["score"].AsLong(), row["rank"].AsInt()};
}

LDBDataFull MainGameEventLDB::ParseMemberItemLDB(std::string_view jsonData) const
{
    // Text that cannot be parsed counts as null, which gives no Me and an empty list.
    const Json json = Json::Parse(jsonData).value_or(nullptr);
    LDBDataFull board;
    if (json["me"].IsObject())
        board.Me = ReadMember(json["me"]);
    for (const Json& row : json["ldb"].Items())
        board.LDBList.push_back(ReadMember(row));
    return board;
}

} // namespace ct
