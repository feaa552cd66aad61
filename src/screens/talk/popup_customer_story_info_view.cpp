/*
 * Shows a whole conversation as chat bubbles, and provides the entry that opens it.
 * CustomerStoryInfo keeps a conversation name, and on a click puts that conversation in the
 * session slot and pushes the popup. The popup reads it back with TakeConversation and clones a
 * bubble for each line, each answer and each reply.
 */
#include "screens/talk/popup_customer_story_info_view.h"

#include "common/g_utils_scene.h"
#include "config/customer_tables.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/rules/session_conversation.h"
#include "core/utils/main_game_utils.h"
#include "data/enums/screens.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"
#include "framework/text/localization.h"
#include "framework/text/localized_text.h"
#include "framework/views/view_manager.h"
#include "screens/talk/conversation_data.h"

namespace ct {

REGISTER_COMPONENT(CustomerStoryInfo, Component)
REGISTER_COMPONENT(CustomerStoryInfoUI, Component)
REGISTER_COMPONENT(PopupCustomerStoryInfoView, BaseView)

void CustomerStoryInfo::InitData(std::string_view conversationName)
{
    ConversationName = conversationName;
    if (const auto* row = CustomerConversationConfigs::Instance->Index_ConversationName.Find(ConversationName))
        TxtMyStory->SetText(LocalizedText::FirstSenceToUpper(Localize(row->ConversationTitle)));
    SetActive(true);
}

void CustomerStoryInfo::OnclickMyStory()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    const auto* row = CustomerConversationConfigs::Instance->Index_ConversationName.Find(ConversationName);
    if (!row)
        return;
    // The slot must be filled before the view is pushed, since the popup reads it in OnStart and
    // closes itself when there are no lines.
    DataController::SetSession(
        SESSION_TYPE::CUSTOMER_CONVERSATION, SessionConversation{row->CustomerName, row->ConversationName});
    ViewManager::PushView("PopupCustomerStoryInfo", VIEW_LAYER::POPUP);
}

void CustomerStoryInfoUI::InitData(Sprite icon, const std::string& text)
{
    // Both icon parts are optional. An empty sprite hides ObjIcon, so that a bubble can go without
    // a picture.
    if (ObjIcon)
        ObjIcon->SetActive(static_cast<bool>(icon));
    if (IconHuman)
        IconHuman->SetSprite(icon);
    TxtInfo->SetRichText(text);
    SetActive(true);
}

static void AddBubble(const Ref<CustomerStoryInfoUI>& side, Sprite icon, const std::string& textKey)
{
    GUtils::CloneItem(side, "Bubble")->InitData(icon, Localize(textKey));
}

void PopupCustomerStoryInfoView::OnStart()
{
    const std::vector<ConversationData> lines = TakeConversation("PopupCustomerStoryInfoView");
    if (lines.empty())
        return CloseSelf();

    const Sprite picture
        = MainGame::Utils().GetSpriteFromGeneralResourceData(RESOURCE_GROUP::Customer, lines.front().HumanCode);
    for (const ConversationData& line : lines) {
        // Comparing addresses works because the loop takes the lines by reference; a copy would
        // never match the front.
        const bool isFirst = &line == &lines.front();
        // Two lines with one answer each give six bubbles: left, right, left, and the same again.
        // Of the two lines only the first is given the picture.
        AddBubble(BubbleLeftPrefab, isFirst ? picture : Sprite{}, line.ResourceStringCode);
        for (size_t i = 0; i < line.ConversationOptList.size(); ++i) {
            AddBubble(BubbleRightPrefab, picture, line.ConversationOptList[i]);
            // TakeConversation fills both lists in step, so i is valid here too.
            AddBubble(BubbleLeftPrefab, picture, line.ConversationResList[i]);
        }
    }
}

void PopupCustomerStoryInfoView::OnClickClose()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    CloseSelf();
}

} // namespace ct
