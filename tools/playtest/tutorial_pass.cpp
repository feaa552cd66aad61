#include "playtest/tutorial_pass.h"

#include "core/main_game.h"
#include "data/restaurant_records.h"
#include "data/user_data.h"
#include "progression/tutorial/tutorial_manager.h"

namespace ct {

void RecordTutorialThrough(EnumTutorialStep last)
{
    UserResource& record = UserData::UserResource();
    record.TutorialStep = ToString(last);
    record.TutorialStepComplete.clear();
    for (int step = 1; step <= static_cast<int>(last); ++step)
        record.TutorialStepComplete.emplace_back(ToString(static_cast<EnumTutorialStep>(step)));
}

void PassTutorial()
{
    RecordTutorialThrough(EnumTutorialStep::ServeVisitorClaim_Click);
    MainGame::Tutorial().Initiation();
    MainGame::Instance->StartRoutine(MainGame::Tutorial().CoroutineInitTutorial());
}

} // namespace ct
