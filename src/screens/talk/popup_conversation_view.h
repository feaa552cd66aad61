#pragma once

#include "common/widgets/text_writer.h"
#include "framework/views/base_view.h"

namespace ct {

struct MonologueData {
    std::string HumanCode;
    std::vector<std::string> ResourceStringCodeList;
};

/// Plays the std::vector<MonologueData> in the slot POPUP_CONVERSATION, one speaker after another.
class PopupConversationView : public BaseView {
public:
    Ref<ct::TextWriter> TextWriter;
    Ref<Label> TxtSpeedUp;
    FIELDS(TextWriter, TxtSpeedUp)

    void OnclickSkip();
    void OnclickSpeedUp();
    HANDLERS(OnclickSkip, OnclickSpeedUp)

    void OnBackKey() override { TextWriter->OnclickContinue(); }

private:
    void OnStart() override;
    /// Closes after the last.
    void ShowSpeaker(size_t conversationIndex);

    std::vector<MonologueData> conversationList;
};

} // namespace ct
