/*
 * Ranks the player among a run's simulated opponents and writes the leaderboard as JSON. Scores
 * come from the run, while names, avatars and frames come from the live opponent table and the
 * user's profile. The sorted list and GetRank have to treat ties alike, or the player's own entry
 * would disagree with the list.
 */
#include "events/leaderboard/standings.h"

#include "data/profile_records.h"
#include "data/user_data.h"
#include "events/leaderboard/event_ldb_manager.h"
#include "online/server/general_upload_data.h"

namespace ct::Standings {
namespace {

Json Member(const EventOpponentRow& who, int64_t score, int32_t rank)
{
    return Json::Object({{"memberID", who.UserID}, {"avatarID", who.AvatarID}, {"frameID", who.FrameID},
        {"memberName", who.UserName}, {"score", score}, {"rank", rank}});
}

EventOpponentRow Player()
{
    const UserProfile& profile = UserData::UserProfile();
    return {.UserID = UserData::UserID(),
        .UserName = PlayerName(),
        .AvatarID = profile.UsingAvatarName,
        .FrameID = profile.UsingFrameName};
}

EventOpponentRow Opponent(const std::string& userID, const EventLDBManager& manager)
{
    const RowSpan<EventOpponentRow> rows = manager.LiveTables().Opponents;
    // An opponent who was drawn earlier but is no longer in the table keeps only the user id. The
    // table's UserName is a key into the manager's names, not the text to show.
    const auto row = std::ranges::find(rows, userID, &EventOpponentRow::UserID);
    EventOpponentRow opponent = row == rows.end() ? EventOpponentRow{.UserID = userID} : **row;
    opponent.UserName = manager.GetFakeUser(opponent.UserName);
    return opponent;
}

} // namespace

std::string PlayerName()
{
    return UserData::UserName().empty() ? UserData::UserID() : UserData::UserName();
}

int32_t GetRank(const EventLDBRun& run)
{
    int32_t rank = 1;
    // The rank is one more than the number of opponents who score at least as much. Against 50, 40
    // and 30, a player with 40 is third.
    for (const auto& [id, opponent] : run.UserLDBDataDictionary)
        rank += opponent->Score >= run.Score ? 1 : 0;
    return rank;
}

std::string ToJsonText(const EventLDBRun& run, const EventLDBManager& manager)
{
    std::vector<std::pair<EventOpponentRow, int64_t>> entries;
    for (const auto& [id, opponent] : run.UserLDBDataDictionary)
        entries.emplace_back(Opponent(id, manager), opponent->Score);
    // The player is added last and the sort is stable, so tied opponents stay ahead, as in
    // GetRank.
    entries.emplace_back(Player(), run.Score);
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.second > b.second; });

    const int32_t shown = manager.LiveTables().Int("LDBShowUsers");
    Json top = Json::Array();
    // A limit of 0 or less shows everyone. The player's own entry is written separately below, so
    // it is there even when the rank lies beyond the limit.
    for (int32_t rank = 1; rank <= std::ssize(entries) && (shown <= 0 || rank <= shown); ++rank)
        top.Add(Member(entries[rank - 1].first, entries[rank - 1].second, rank));
    return GeneralUploadData{{"ldb", top}, {"me", Member(Player(), run.Score, GetRank(run))}}.GetJson();
}

} // namespace ct::Standings
