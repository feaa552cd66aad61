/*
 * Works out the restaurant's tier from the facility, menu and service ratings held, and keeps the
 * stored level in step with it. The tier is cached until ClearCached; a read that finds no cached
 * tier recalculates it, and a change of resources does so through a callback. A refresh goes on to
 * CheckLevelUpRevertMap, which may raise or lower the level, show a popup, or move to the next
 * stage and refresh again. The current stage caps the tier by its type, so some questions use that
 * capped tier and others go straight to the ratings. Much of this needs the tier table in rising
 * order of level.
 */
#include "core/rules/game_data_tier.h"

#include "config/world_map_tables.h"
#include "core/hub/main_game_game_settings.h"
#include "core/hub/main_single_params.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "data/parameter_records.h"
#include "data/user_data.h"
#include "engine/base/run_static.h"
#include "framework/enum_helpers.h"
#include "online/analytics/analytics_log_tracking.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "progression/hints/auto_popup_controller.h"
#include "progression/quests/main_game_progression_quest.h"
#include "progression/world_map/world_map_controller.h"

#include <algorithm>

namespace ct {

namespace {

constexpr std::string_view kTopTierPopupKey = "show_popup_tier_max";

// Null means the tier must be worked out again.
RunStatic<const TierLibData*> cacheTierAchieventData;

struct Ratings {
    int64_t facility;
    int64_t menu;
    int64_t service;

    // All three ratings must suffice: a surplus in one does not make up for a lack in another.
    bool Reach(const TierLibData& tier) const
    {
        return facility >= tier.FacilityRating && menu >= tier.MenuRating && service >= tier.ServiceRating;
    }
};

Ratings HeldRatings()
{
    UserResourceManager& wallet = MainGame::UserResourceManager();
    return {wallet.GetResourceConsumableValue(RESOURCE_CONSUMABLES::FacilityRating),
        wallet.GetResourceConsumableValue(RESOURCE_CONSUMABLES::MenuRating),
        wallet.GetResourceConsumableValue(RESOURCE_CONSUMABLES::ServiceRating)};
}

const TierLibData* FirstTier()
{
    // Stands in when the table is empty, so callers can read a tier without testing for null.
    static const TierLibData none;
    const auto rows = Tier::Instance->dataArray();
    return rows.empty() ? &none : rows.front();
}

/// The last row of that type (of any, if it is empty) before the first one that the ratings fail.
const TierLibData* Climb(const Ratings& ratings, std::string_view tierType = {})
{
    const TierLibData* result = FirstTier();
    const auto rows = Tier::Instance->dataArray();
    // The first row is not tested, so everyone has at least that tier. Rows of another type are
    // still climbed but not returned: with rows A1, A2, B1, B2, ratings that reach B1 and type A,
    // the answer is A2.
    for (size_t index = 1; index < rows.size() && ratings.Reach(*rows[index]); ++index) {
        if (tierType.empty() || rows[index]->TierType == tierType)
            result = rows[index];
    }
    return result;
}

/// From 1; 0 when the tier is not among the rows.
int32_t PositionIn(RowSpan<TierLibData> rows, std::string_view tierName)
{
    const auto found = std::ranges::find(rows, tierName, &TierLibData::TierName);
    return found == rows.end() ? 0 : static_cast<int32_t>(found - rows.begin()) + 1;
}

// Logs an unknown name and gives null, whereas TierLibDataByName falls back to the first tier
// without a word.
const TierLibData* RequiredTier(std::string_view tierName)
{
    const TierLibData* row = Tier::Instance->Index_TierName.Find(tierName);
    if (!row)
        Log::Error("[GameDataTier] - No tier is named {}", tierName);
    return row;
}

bool IsOnEventMap()
{
    return WorldMapController::WorldMapTypeCurrent() == WorldMapType::EventLDBFake;
}

// Without a current stage the type is empty, which Climb takes as no limit.
std::string_view StageTierType()
{
    const WorldMapConfigLibData* stage = WorldMapController::CurrentStage();
    return stage ? stage->TierLimit : std::string_view();
}

Masked<int32_t>& RestaurantLevel()
{
    return UserData::UserResource().LevelID;
}

void ShowTierPopup()
{
    AutoPopupController::CheckAndShowPopupViewName("PopupUnlockTier", true);
}

} // namespace

const TierLibData* GameDataTier::TierAchievementDataInWorldMapLimit()
{
    // Noted before RefreshTier fills the cache, because the callback test below still needs to
    // know.
    const bool isStale = !*cacheTierAchieventData;
    if (isStale)
        RefreshTier();
    if (!std::exchange(isWatchingResources, true) || isStale)
        MainGame::UserResourceManager().AddCallbackWhenDirty(this, &GameDataTier::RefreshTier);
    // Moving to another stage may have cleared it again.
    return *cacheTierAchieventData ? *cacheTierAchieventData : TierAchievementDataTierLimit();
}

void GameDataTier::RefreshTier()
{
    // Cached first, because what a level-up sets off reads the tier.
    *cacheTierAchieventData = TierAchievementDataTierLimit();
    // The level goes in by value, so it stays the same even if the steps that follow clear or
    // replace the cached tier.
    CheckLevelUpRevertMap((*cacheTierAchieventData)->Level);
}

void GameDataTier::ClearCached()
{
    *cacheTierAchieventData = nullptr;
}

const TierLibData* GameDataTier::TierAchievementDataTierLimit() const
{
    // An event map has no stage limit, so there the ratings alone decide.
    return Climb(HeldRatings(), IsOnEventMap() ? std::string_view() : StageTierType());
}

// Answers for the ratings passed in, without the stage limit and without touching the cache or the
// stored level.
const TierLibData* GameDataTier::TierAchievementData(
    int64_t facilityRating, int64_t menuRating, int64_t serviceRating) const
{
    return Climb({facilityRating, menuRating, serviceRating});
}

bool GameDataTier::PassRequiredTier(std::string_view tierName)
{
    if (tierName.empty())
        return true;
    const TierLibData* required = RequiredTier(tierName);
    // Compares with the capped tier. Ratings good enough for a tier of a later stage do not pass
    // until the restaurant has moved to that stage. A name that is not in the table fails.
    return required && TierAchievementDataInWorldMapLimit()->Level >= required->Level;
}

bool GameDataTier::PassMaxRequiredTier(std::string_view tierName) const
{
    if (tierName.empty())
        return true;
    const TierLibData* named = RequiredTier(tierName);
    // Asks whether the ratings already go beyond the named tier, ignoring the stage limit. For a
    // tier of level 5 they must reach the row of level 6. The last tier has no row after it, so
    // the answer is false there.
    const TierLibData* next = named ? TierLibDataByLevel(SaturatingAdd(named->Level, 1)) : nullptr;
    return next && HeldRatings().Reach(*next);
}

// Climbs without the stage limit, so it can be true while the current tier is held at the top of
// its stage.
bool GameDataTier::IsTierRealHigher(int32_t level) const
{
    return Climb(HeldRatings())->Level > level;
}

bool GameDataTier::IsMaxAllTier()
{
    // Compares a level with a number of rows, which works only while levels run from 1 without
    // gaps.
    return TierAchievementDataInWorldMapLimit()->Level == Tier::Instance->Index_TierName.Count();
}

bool GameDataTier::IsPassLevelShowWorldMapRequirement(std::string_view tierType)
{
    const TierLibData* top = GetTierLimitMax(tierType);
    return top && PassRequiredTier(top->TierName);
}

const TierLibData* GameDataTier::TierLibDataByLevel(int32_t level) const
{
    const auto rows = Tier::Instance->dataArray();
    const auto found = std::ranges::find(rows, level, &TierLibData::Level);
    return found == rows.end() ? nullptr : *found;
}

const TierLibData* GameDataTier::TierLibDataByName(std::string_view tierName) const
{
    const TierLibData* row = Tier::Instance->Index_TierName.Find(tierName);
    return row ? row : FirstTier();
}

const TierUnlockViewLibData* GameDataTier::TierLibDataByUnlock(std::string_view unlock) const
{
    for (const TierUnlockViewLibData* row : TierUnlockView::Instance->dataArray()) {
        if (Contains(row->Unlock, unlock))
            return row;
    }
    return nullptr;
}

// The lowest and the highest tier of a type are simply its first and last rows, so the order of
// the table matters for both.
const TierLibData* GameDataTier::GetTierLimitMin(std::string_view tierType) const
{
    const auto rows = Tier::Instance->Group_TierType.Find(tierType);
    return rows.empty() ? nullptr : rows.front();
}

const TierLibData* GameDataTier::GetTierLimitMax(std::string_view tierType) const
{
    const auto rows = Tier::Instance->Group_TierType.Find(tierType);
    return rows.empty() ? nullptr : rows.back();
}

int32_t GameDataTier::GetLevelInTier(std::string_view tierType, std::string_view tierName) const
{
    const auto rows = Tier::Instance->Group_TierType.Find(tierType);
    const int32_t position = PositionIn(rows, tierName);
    // Levels count through the whole table, and this turns them into a place within the type. If a
    // type starts at level 4, its tier of level 6 gives 6 - 4 + 1 = 3. A tier outside the type
    // gives 1.
    return position > 0 ? rows[position - 1]->Level - rows.front()->Level + 1 : 1;
}

void GameDataTier::GetStarInTierType(std::string_view tierName, int32_t& star, int32_t& total) const
{
    const auto rows = Tier::Instance->Group_TierType.Find(TierLibDataByName(tierName)->TierType);
    const int32_t position = PositionIn(rows, tierName);
    total = static_cast<int32_t>(rows.size());
    // The second of three tiers gives star 2 of 3. An unknown name takes the type of the first
    // tier, and is then shown with all of its stars.
    star = position > 0 ? position : total;
}

const std::string& GameDataTier::GetCurrentTierType()
{
    return TierAchievementDataInWorldMapLimit()->TierType;
}

const std::string& GameDataTier::GetNextTierType()
{
    const TierLibData* current = TierAchievementDataInWorldMapLimit();
    const TierLibData* next = TierLibDataByLevel(SaturatingAdd(current->Level, 1));
    // At the last tier there is no next row, so the current type is returned.
    return (next ? next : current)->TierType;
}

void GameDataTier::CheckLevelUpRevertMap(int32_t level)
{
    const TierLibData* top = TopOfStage();
    if (!top)
        return;
    // Counts once for each rise, however many levels it spans: going from 3 to 5 adds 1.
    if (MoveLevel(level, *top))
        MainGame::ProgressionQuest().AddProgressionQuestCounter(PROGRESS_QUEST_CODE::UPGRADE_YOUR_RESTAURANT, 1);
    // The rest is only for a restaurant standing exactly at the top of its stage.
    if (level != RestaurantLevel() || level != top->Level)
        return;

    const WorldMapConfigLibData* stage = WorldMapController::CurrentStage();
    if (EnumHelpers<WorldMapStageName>::Convert(stage->StageName) == WorldMapStageName::Stage4) {
        // NoteTopTierPopup writes to the preferences, so it has to come last. Asked earlier, it
        // would use up the single showing before the ratings allow it.
        if (PassMaxRequiredTier(top->TierName) && NoteTopTierPopup(*top))
            ShowTierPopup();
    } else if (WorldMapController::CanAutoReachNextStage()) {
        WorldMapController::SetNextStage();
        // Refresh only if the stage really changed. The new stage has another limit and may allow
        // a higher tier at once, while an unchanged one would bring the same call back here
        // without end.
        if (WorldMapController::CurrentStage() != stage)
            RefreshTier();
    }
}

// Moves the level as the other check does, but does not change the stage or count quest progress.
// At the top it shows the popup once the ratings reach a higher tier.
void GameDataTier::CheckLevelUpSplitMap(int32_t level)
{
    const TierLibData* top = TopOfStage();
    if (!top)
        return;
    MoveLevel(level, *top);
    const bool isAtTop = level == RestaurantLevel() && level == top->Level;
    if (isAtTop && IsTierRealHigher(top->Level) && NoteTopTierPopup(*top))
        ShowTierPopup();
}

// Null tells both level checks to do nothing. On an event map, or before the popup controller
// exists, that is expected and stays silent; a stage without tiers is logged.
const TierLibData* GameDataTier::TopOfStage() const
{
    if (IsOnEventMap() || !AutoPopupController::Instance)
        return nullptr;
    const TierLibData* top = WorldMapController::CurrentStage() ? GetTierLimitMax(StageTierType()) : nullptr;
    if (!top)
        Log::Error("[GameDataTier] - The current stage has no tiers");
    return top;
}

// True only for a rise. A lower level is stored quietly, and a level above the stage's top is
// ignored: with top 5 and a stored 3, being given 6 leaves 3.
bool GameDataTier::MoveLevel(int32_t level, const TierLibData& top)
{
    const int32_t oldLevel = RestaurantLevel();
    if (level < oldLevel)
        RestaurantLevel() = level;
    if (level <= oldLevel || level > top.Level)
        return false;

    RestaurantLevel() = level;
    // Noted before the level popup appears, so the caller's check for the top tier does not show a
    // second one straight after it.
    if (PassMaxRequiredTier(top.TierName))
        NoteTopTierPopup(top);
    ShowTierPopup();
    AnalyticsLogTracking::TrackingRestaurantLvUp();
    CheckDeactiveHintGP(oldLevel);
    return true;
}

// True once for each new top. The stored level only goes up here, so returning to a lower stage
// does not show its popup again.
bool GameDataTier::NoteTopTierPopup(const TierLibData& top)
{
    if (PrefsShowPopupTierMax() >= top.Level)
        return false;
    SetPrefsShowPopupTierMax(top.Level);
    return true;
}

void GameDataTier::CheckDeactiveHintGP(int32_t oldLevel) const
{
    constexpr int32_t kOff = 1;
    const int32_t threshold = MainGame::SingleParams().AutoDeActiveHintHandAtTierLevel();
    // Acts only when the threshold is crossed. With a threshold of 5, going from 4 to 5 switches
    // the hint off, but going from 6 to 7 leaves the player's own choice alone.
    if (oldLevel >= threshold || RestaurantLevel() < threshold)
        return;
    UserData::SingleParams().SettingData.Set(ToString(SettingType::HelpingHand), kOff);
    MainGame::GameSettings().SetData(SettingType::HelpingHand, kOff, true);
}

int32_t GameDataTier::PrefsShowPopupTierMax() const
{
    return platform::Current().preferences->Plain().GetInt(kTopTierPopupKey);
}

void GameDataTier::SetPrefsShowPopupTierMax(int32_t level)
{
    platform::Current().preferences->Plain().SetInt(kTopTierPopupKey, level);
}

} // namespace ct
