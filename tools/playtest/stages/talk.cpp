#include "core/game_data.h"
#include "core/rules/game_data_customer.h"
#include "data/enums/screens.h"
#include "data/guest_records.h"
#include "data/user_data.h"
#include "engine/base/strings.h"
#include "framework/data_controller.h"
#include "framework/views/view_manager.h"
#include "playtest/playthrough.h"
#include "playtest/stages.h"
#include "screens/talk/popup_conversation_view.h"

namespace ct {
namespace {

/// `stage met NPC_Ivy NPC_Hank`: those customers have eaten here.
void Meet(Playthrough& game, std::string_view names)
{
    game.WaitForRestaurant();
    for (const std::string_view name : Words(names))
        GameData::Customer().CollectCustomer(name);
}

/// `stage request NPC_Hank HoneyCake 2`: what the next visitor comes for.
void BeginRequest(Playthrough& game, std::string_view arguments)
{
    game.WaitForRestaurant();
    const std::vector<std::string_view> words = Words(arguments);
    VisitorQuestData& quest = UserData::VisitorQuestData();
    quest.VisitorName = words.at(0);
    quest.ChainQuestID = words.at(1);
    quest.ChainStep = ParseNumber<int32_t>(words.at(2)).value();
}

/// `stage story NPC_Ivy Talk_Ivy1`: that conversation has been had.
void RememberStory(Playthrough& game, std::string_view arguments)
{
    game.WaitForRestaurant();
    const std::vector<std::string_view> words = Words(arguments);
    CustomerConversationData& had = UserData::CustomerConversationDatas().Add();
    had.CustomerName = words.at(0);
    had.ConversationNames.assign(words.begin() + 1, words.end());
}

/// `stage monologue NPC_Ivy NPC_Hank`: each says what the collection book says of them.
void PlayMonologue(Playthrough& game, std::string_view names)
{
    game.WaitForRestaurant();
    std::vector<MonologueData> speakers;
    for (const std::string_view name : Words(names))
        speakers.push_back({std::string(name), {std::string(name) + "_Desc"}});
    DataController::SetSession(SESSION_TYPE::POPUP_CONVERSATION, speakers);
    ViewManager::PushView("PopupConversation", VIEW_LAYER::POPUP);
}

} // namespace

STAGE("met", Meet)
STAGE("request", BeginRequest)
STAGE("story", RememberStory)
STAGE("monologue", PlayMonologue)

} // namespace ct
