#include "progression/tutorial/tutorial_manager.h"

#include "data/restaurant_records.h"
#include "data/user_data.h"

#include <algorithm>

namespace ct {

bool TutorialManager::IsCompleteMainTutorial() const
{
    return IsCompleteTutorialStep(EnumTutorialStep::OutsideMasterCongratulation_Dialog);
}

bool TutorialManager::IsCompleteTutorialStep(EnumTutorialStep step) const
{
    return IsCompleteTutorialStepString(ToString(step));
}

bool TutorialManager::IsCompleteTutorialStepString(std::string_view step) const
{
    const std::vector<std::string>& complete = UserData::UserResource().TutorialStepComplete;
    return std::ranges::find(complete, step) != complete.end();
}

} // namespace ct
