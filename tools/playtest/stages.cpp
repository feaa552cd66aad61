/*
 * Keeps the table of named stages and runs them: STAGE fills it through Add during static
 * initialisation, and Set or Play looks a name up later, first bringing a running game past the
 * tutorial if the stage needs that.
 */
#include "playtest/stages.h"

#include "core/main_game.h"
#include "engine/base/strings.h"
#include "playtest/playthrough.h"
#include "playtest/tutorial_pass.h"
#include "progression/tutorial/tutorial_manager.h"

#include <map>

namespace ct::Stages {

struct Stage {
    Setter setter;
    bool isAnyTime;
};

// A static inside the function is built on first use, so it exists whichever source file registers
// first.
static std::map<std::string, Stage>& All()
{
    static std::map<std::string, Stage> stages;
    return stages;
}

bool Add(std::string name, Setter setter, bool isAnyTime)
{
    // A name already taken keeps its first setter, and the answer is false.
    return All().emplace(std::move(name), Stage{setter, isAnyTime}).second;
}

void Set(Playthrough& game, const std::string& name, std::string_view argument)
{
    const auto stage = All().find(name);
    if (stage == All().end())
        throw PlaytestFailure("there is no stage " + name);
    if (MainGame::Instance && !stage->second.isAnyTime) {
        game.WaitForRestaurant();
        if (!MainGame::Tutorial().IsCompleteMainTutorial())
            PassTutorial();
    }
    stage->second.setter(game, argument);
}

void Play(Playthrough& game, std::string_view nameAndArgument)
{
    nameAndArgument = Trim(nameAndArgument);
    const size_t end = std::min(nameAndArgument.find_first_of(" \t"), nameAndArgument.size());
    Set(game, std::string(nameAndArgument.substr(0, end)), Trim(nameAndArgument.substr(end)));
}

} // namespace ct::Stages
