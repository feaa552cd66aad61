#pragma once

#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"
#include "framework/views/base_view.h"

namespace ct {

/// A line on a customer's page that opens one of the conversations had with them.
class CustomerStoryInfo : public Component {
public:
    Ref<Label> TxtMyStory;
    FIELDS(TxtMyStory)

    std::string ConversationName;

    void InitData(std::string_view conversationName);

    void OnclickMyStory();
    HANDLERS(OnclickMyStory)
};

/// A chat bubble.
class CustomerStoryInfoUI : public Component {
public:
    OptionalRef<Node> ObjIcon;
    OptionalRef<Image> IconHuman;
    Ref<Label> TxtInfo;
    FIELDS(ObjIcon, IconHuman, TxtInfo)

    void InitData(Sprite icon, const std::string& text);
};

/// The whole of the conversation in the slot CUSTOMER_CONVERSATION as a chat, with every answer and its reply.
class PopupCustomerStoryInfoView : public BaseView {
public:
    Ref<CustomerStoryInfoUI> BubbleLeftPrefab, BubbleRightPrefab;
    FIELDS(BubbleLeftPrefab, BubbleRightPrefab)

    void OnClickClose();
    HANDLERS(OnClickClose)

private:
    void OnStart() override;
};

} // namespace ct
