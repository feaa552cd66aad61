/*
 * Edits the saved tutorial progress directly, so that a playtest need not play the lessons. One
 * path replaces the record and restarts the tutorial from it; the other only adds the event
 * lessons to what is there.
 */
#include "playtest/tutorial_pass.h"

#include "core/main_game.h"
#include "data/restaurant_records.h"
#include "data/user_data.h"
#include "events/leaderboard/event_ldb_beginner_manager.h"
#include "events/leaderboard/event_ldb_fake_manager.h"
#include "progression/tutorial/tutorial_manager.h"

namespace ct {

void RecordTutorialThrough(EnumTutorialStep last)
{
    UserResource& record = UserData::UserResource();
    record.TutorialStep = ToString(last);
    record.TutorialStepComplete.clear();
    // Counts from 1, so a last step of value 3 records 1, 2 and 3, and value 0 records none.
    for (int step = 1; step <= static_cast<int>(last); ++step)
        record.TutorialStepComplete.emplace_back(ToString(static_cast<EnumTutorialStep>(step)));
}

void PassTutorial()
{
    RecordTutorialThrough(EnumTutorialStep::ServeVisitorClaim_Click);
    MainGame::Tutorial().Initiation();
    MainGame::Instance->StartRoutine(MainGame::Tutorial().CoroutineInitTutorial());
}

void SkipEventLessons()
{
    using enum EnumTutorialStep;
    auto& done = UserData::UserResource().TutorialStepComplete;
    for (const EnumTutorialStep step : {UnlockEventLDBFake_Dialog, UnlockEventLDBFake_Click,
             UnlockEventLDBBeginner_Dialog, UnlockEventLDBBeginner_Click}) {
        // Keeps a repeated call from listing a step twice.
        if (!MainGame::Tutorial().IsCompleteTutorialStep(step))
            done.emplace_back(ToString(step));
    }
    // Each run has its own flag besides the step list, so a run added later needs another call.
    for (const auto& [id, run] : SavedBeginnerEvents::Runs())
        run->WasTutorialFocused = true;
    for (const auto& [id, run] : SavedSeasonalEvents::Runs())
        run->WasTutorialFocused = true;
}

} // namespace ct
