/*
 * Runs a conversation line by line, with a choice of answers for a line that has them. ShowLine
 * gives the writer two callbacks, one that moves to the next line and one that calls OfferAnswers.
 * A click on an answer plays the matching reply, whose callback moves on in the same way.
 */
#include "screens/talk/popup_customer_conversation_view.h"

#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "engine/templates/component_type.h"

namespace ct {

REGISTER_COMPONENT(PopupCustomerConversationView, BaseView)

void PopupCustomerConversationView::OnStart()
{
    conversationDataList = TakeConversation("PopupCustomerConversationView");
    ShowLine(0);
}

void PopupCustomerConversationView::ShowLine(size_t index)
{
    conversationIndex = index;
    // The back key goes on without an answer, and those on offer belong to the line before.
    for (const OptionResponse& option : OptionResponses)
        option.ObjOption->SetActive(false);
    ObjGroupOptionEffect->SetActive(false);
    if (index >= conversationDataList.size())
        return CloseSelf();

    const ConversationData& line = conversationDataList[index];
    TextWriter->InitConversationData(
        {line.ResourceStringCode}, line.HumanCode,
        MainGame::Utils().GetSpriteFromGeneralResourceData(RESOURCE_GROUP::Customer, line.HumanCode), true,
        [this] { ShowLine(conversationIndex + 1); }, [this] { OfferAnswers(); });
}

void PopupCustomerConversationView::OfferAnswers()
{
    const std::vector<std::string>& answers = conversationDataList[conversationIndex].ConversationOptList;
    ObjNext->SetActive(answers.empty());
    ObjGroupOptionEffect->SetActive(!answers.empty());
    // Answers beyond the number of buttons are not shown: with 4 answers and 3 buttons the fourth
    // is left out.
    for (size_t i = 0; i < std::min(answers.size(), OptionResponses.size()); ++i) {
        OptionResponses[i].ObjOption->SetActive(true);
        OptionResponses[i].TxtOption->SetKey(answers[i]);
    }
}

void PopupCustomerConversationView::OnclickOption(int32_t index)
{
    // The buttons linger while they fade.
    if (!ObjGroupOptionEffect->IsActiveSelf())
        return;
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // Switching the group off is what makes the check above turn down a second click, which would
    // start the reply again.
    ObjGroupOptionEffect->SetActive(false);
    for (const OptionResponse& option : OptionResponses) {
        if (option.ObjOption->IsActiveSelf())
            option.Animator->Play("DialogHide");
    }

    const ConversationData& line = conversationDataList[conversationIndex];
    // Button i was filled with answer i, so the button's index also picks the reply. No second
    // callback is passed, so the answers are not offered again after it.
    TextWriter->InitConversationData({line.ConversationResList.at(static_cast<size_t>(index))}, line.HumanCode, {},
        true, [this] { ShowLine(conversationIndex + 1); });
    ObjNext->SetActive(true);
}

} // namespace ct
