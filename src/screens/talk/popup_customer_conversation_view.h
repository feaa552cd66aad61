/*
 * Declares the popup in which a guest's lines can be answered, and the widgets of one answer
 * button.
 */
#pragma once

#include "common/widgets/text_writer.h"
#include "engine/motion/animator.h"
#include "framework/views/base_view.h"
#include "screens/talk/conversation_data.h"

namespace ct {

struct OptionResponse {
    Ref<Node> ObjOption;
    Ref<ct::Animator> Animator;
    Ref<Label> TxtOption;
    FIELDS(ObjOption, Animator, TxtOption)
};

/// A chat with a guest. An answer changes nothing but the reply.
class PopupCustomerConversationView : public BaseView {
public:
    Ref<ct::TextWriter> TextWriter;
    Ref<Node> ObjNext, ObjGroupOptionEffect;
    // The position in this list is the answer's index, and OnclickOption expects the same number.
    std::vector<OptionResponse> OptionResponses;
    FIELDS(TextWriter, ObjNext, ObjGroupOptionEffect, OptionResponses)

    void OnclickOption(int32_t index);
    HANDLERS(OnclickOption)

    void OnBackKey() override { TextWriter->OnclickContinue(); }

private:
    void OnStart() override;
    /// Closes after the last.
    void ShowLine(size_t index);
    void OfferAnswers();

    std::vector<ConversationData> conversationDataList;
    // The writer's callbacks read this when they run, so it has to name the line on screen.
    size_t conversationIndex = 0;
};

} // namespace ct
