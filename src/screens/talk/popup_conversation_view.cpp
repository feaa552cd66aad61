/*
 * Plays a list of monologues through one TextWriter. OnStart moves the list out of what the
 * session slot held, and ShowSpeaker hands the writer one speaker along with a callback that calls
 * ShowSpeaker for the next. The buttons work beside this chain: one closes the popup at once, the
 * other changes the writer's speed.
 */
#include "screens/talk/popup_conversation_view.h"

#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "data/enums/screens.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"
#include "framework/text/localization.h"
#include "platform/log.h"

namespace ct {

REGISTER_COMPONENT(PopupConversationView, BaseView)

void PopupConversationView::OnStart()
{
    if (auto handed = DataController::TakeSession<std::vector<MonologueData>>(SESSION_TYPE::POPUP_CONVERSATION))
        conversationList = std::move(*handed);
    if (conversationList.empty())
        return Log::Error("[PopupConversationView] - Can not get session SESSION_TYPE.POPUP_CONVERSATION");
    ShowSpeaker(0);
}

void PopupConversationView::ShowSpeaker(size_t conversationIndex)
{
    // This is the normal way out: with two speakers, the callback of index 1 asks for index 2 and
    // the popup closes.
    if (conversationIndex >= conversationList.size())
        return CloseSelf();
    const MonologueData& speaker = conversationList[conversationIndex];
    TextWriter->InitConversationData(speaker.ResourceStringCodeList, speaker.HumanCode,
        MainGame::Utils().GetSpriteFromGeneralResourceData(RESOURCE_GROUP::Customer, speaker.HumanCode), true,
        [this, conversationIndex] { ShowSpeaker(conversationIndex + 1); });
}

void PopupConversationView::OnclickSkip()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    CloseSelf();
}

void PopupConversationView::OnclickSpeedUp()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // The label shows the number that the writer's own OnclickSpeedUp returns, so 2 becomes 2x.
    TxtSpeedUp->SetText(Format("{0}x", TextWriter->OnclickSpeedUp()));
}

} // namespace ct
