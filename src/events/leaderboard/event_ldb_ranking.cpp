/*
 * Simulates a run's opponents and settles the run with a prize mail. The opponents are drawn once,
 * when the run is created, and their scores are later recomputed from the elapsed time. Settling
 * adds the cached score, brings the opponents up to date, ranks the player and mails the matching
 * reward. Drawing reads the live tables, but the curve, the prizes and the mail settings come from
 * the run's own, since another event may have replaced the live ones by then.
 */
#include "core/clock/time_controller.h"
#include "core/main_game.h"
#include "core/resources/main_game_replace_resource.h"
#include "core/resources/user_resource_manager.h"
#include "core/utils/main_game_utils.h"
#include "engine/base/numbers.h"
#include "events/leaderboard/event_ldb_manager.h"
#include "events/leaderboard/standings.h"
#include "online/analytics/analytics_log_tracking.h"
#include "online/mail/user_email_controller.h"
#include "platform/platform.h"

namespace ct {
namespace {

constexpr int kStrongestScale = 10;

float Ratio(int32_t numerator, int32_t denominator)
{
    // The sheets hold whole numbers, so a fraction is stored as a pair: 3 and 4 give 0.75. A zero
    // or negative part gives 0, which also avoids dividing by zero.
    return numerator > 0 && denominator > 0 ? static_cast<float>(numerator) / static_cast<float>(denominator) : 0;
}

std::string GetRewardString(const EventLDBTables& tables, int32_t rank)
{
    for (const EventRankRewardRow* band : tables.RankRewards) {
        // Both ends belong to the band, so one from 4 to 10 covers ranks 4 and 10. If bands
        // overlap, the first wins; a rank outside them all gets an empty list.
        if (band->RankMin <= rank && rank <= band->RankMax)
            return band->Rewards;
    }
    return "[]";
}

/// What the main restaurant already owns gives way to its substitutes.
std::vector<GeneralResourceData> CheckReplaceRewardString(std::string_view rewardString)
{
    // The scope object is named so that it lasts until the whole return expression has been
    // evaluated.
    const UserResourceManager::ForceMainScope main(MainGame::UserResourceManager());
    return MainGame::ReplaceResource().ReplaceResourceListCheckClaimed(
        MainGame::Utils().ConvertResourceStringToResourceList(rewardString));
}

} // namespace

void EventLDBManager::DrawOpponents(EventLDBRun& run) const
{
    const EventLDBTables tables = LiveTables();
    platform::Random& dice = platform::Current().random;
    // A name that the table lists twice is still one opponent, and must not take the place of another.
    std::vector<const EventOpponentRow*> pool;
    for (const EventOpponentRow* row : tables.Opponents) {
        if (std::ranges::count(pool, row->UserID, &EventOpponentRow::UserID) == 0)
            pool.push_back(row);
    }
    dice.Shuffle(pool);
    // Shuffling before the cut makes the choice random. Of 50 names and a limit of 20, 20 remain;
    // a limit of 0 still keeps one, and a small table keeps all it has.
    pool.resize(std::min<size_t>(pool.size(), std::max(tables.Int("LDBMaxUsers"), 1)));

    // A new draw starts from nothing, so earlier opponents and their scores do not carry over.
    run.UserLDBDataDictionary.Clear();
    for (const EventOpponentRow* row : pool) {
        UserLDBData& opponent = run.UserLDBDataDictionary.GetOrAdd(row->UserID);
        opponent.UserID = row->UserID;
        opponent.Scale = dice.Range(1, kStrongestScale + 1);
    }
}

EventLDBManager::ScoreParams EventLDBManager::GetScoreParams(std::string_view eventName) const
{
    const EventLDBTables own = OwnTables(eventName);
    return {static_cast<float>(own.Int("ScoreMinimum")), Ratio(own.Int("ScoreParamA1"), own.Int("ScoreParamA2")),
        Ratio(own.Int("ScoreParamB1"), own.Int("ScoreParamB2"))};
}

void EventLDBManager::ReCalculateScore(EventLDBRun& run) const
{
    const EventPhases phases = PhasesOf(run);
    const int64_t elapsed
        = SaturatingAdd(TimeController::GetTimestampFromRealTime(), SaturatingMultiply(phases.ActiveFrom(), -1));
    const ScoreParams curve = GetScoreParams(run.EventName);
    // Time is held within the active phase. With 600 active seconds, an elapsed 900 counts as 600,
    // so the scores stop moving once rewarding begins. A clock that is still before the phase
    // counts as 1 second.
    ProcessReCalculateScore(
        run, curve, static_cast<float>(std::min(elapsed < 0 ? 1 : elapsed, phases.ActiveSeconds())));
    // The minimum is applied after the family's own formula, so it holds whatever that formula
    // gives.
    for (const auto& [id, opponent] : run.UserLDBDataDictionary)
        opponent->Score = std::max(opponent->Score.Get(), Saturate<int64_t>(curve.Minimum));
}

void EventLDBManager::SendRewardEmail(bool isForce)
{
    const int64_t now = TimeController::GetTimestampFromRealTime();
    for (const Run& run : Runs()) {
        // An unforced call needs the rewarding phase to have begun and no earlier mail. A forced
        // one skips both tests.
        if (!isForce && (now <= PhasesOf(*run).RewardingFrom() || run->IsAlreadySendRewards))
            continue;
        if (run->ScoreCached > 0)
            run->Score += std::exchange(run->ScoreCached, 0).Get();
        const EventParamRow* field = run->Score > 0 ? OwnTables(run->EventName).FindParam("LDBMaxUsers") : nullptr;
        // Runs without a score, without the parameter, or with fewer opponents than it asks for
        // are passed over unmarked, so a later call looks at them again.
        if (!field || std::cmp_less(run->UserLDBDataDictionary.size(), field->ValueInt))
            continue;

        // The rank compares both sides, so the player's cached points and the opponents' final
        // scores must be in place first.
        ReCalculateScore(*run);
        const int32_t rank = Standings::GetRank(*run);
        // A forced mail leaves the mark alone and so does not use up the regular one.
        if (!isForce)
            run->IsAlreadySendRewards = true;
        MailPrize(*run, rank);
        Tracking().Rank(run->EventID, run->EventName, run->Score, rank);
    }
}

void EventLDBManager::MailPrize(const EventLDBRun& run, int32_t rank) const
{
    using Slot = UserEmailLocalizationFrom;
    const EventLDBTables own = OwnTables(run.EventName);
    UserEmailData mail{.EmailID = run.EventID,
        .FromType = ToString(EmailFromType::System),
        .AttachmentList = CheckReplaceRewardString(GetRewardString(own, rank)),
        .LiveTimeAfterReadingInSeconds = own.Int("EmailLiveTimeAfterReadingInSeconds"),
        .IsFakeMail = true};
    UserEmailLocalizationData& texts = mail.LocalizationSettings;
    texts.AddLocalizationKeyData(Slot::TitleKey, "EmailLDBFake_Title", true);
    texts.AddLocalizationKeyData(Slot::ContentKey, "EmailLDBFake_Content", true);
    // Three calls fill one parameter list with the player's name, the event's name and the rank.
    // Their order decides which value lands in which place of the text.
    texts.AddLocalizationKeyData(Slot::ContentParamList, Standings::PlayerName(), false);
    texts.AddLocalizationKeyData(Slot::ContentParamList, own.Text("EventNameLocalized", run.EventName), true);
    texts.AddLocalizationKeyData(Slot::ContentParamList, std::to_string(rank), false);
    UserEmailController::Instance->ReceiveEmailFromFakeLDB(std::move(mail));
}

} // namespace ct
