#pragma once

#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"

namespace ct {

class Rig;

/// A conversation box that types its lines letter by letter beside the speaker.
class TextWriter : public Component {
public:
    OptionalRef<Rig> SkeletonViewHuman;
    OptionalRef<Image> ImgHuman;
    Ref<Label> TxtHumanName;
    Ref<Label> UiText;
    std::vector<std::string> TextList; ///< Text keys.
    OptionalRef<Node> ObjNext;
    FIELDS(SkeletonViewHuman, ImgHuman, TxtHumanName, UiText, TextList, ObjNext)

    /// `nameCode` is both the key of the speaker's name and the name of their rig; `sprite` stands in for a missing
    /// rig. `actionWriter` runs whenever a line is complete, and `actionConversation` on going on from the last.
    void InitConversationData(std::vector<std::string> resourceStringCodeList, std::string_view nameCode,
        Sprite sprite = {}, bool hasWriter = true, std::function<void()> actionConversation = {},
        std::function<void()> actionWriter = {}, bool hideNext = false);
    void AddWriter(std::string_view textKey);

    /// Completes the line, or goes on from a complete one.
    void OnclickContinue();
    /// Answers the new speed: 1, 2 or 4.
    int32_t OnclickSpeedUp();
    HANDLERS(OnclickContinue, OnclickSpeedUp)

private:
    static constexpr float speedTimeWriter = 0.05f;
    static constexpr size_t speedTyping = 3; // letters to a sound
    static constexpr int32_t kTopSpeed = 4;

    void OnStart() override;
    void OnUpdate() override;
    void ShowSpeaker(std::string_view nameCode, Sprite sprite);
    void FinishLine();

    std::optional<std::string> textToWrite;
    size_t characterIndex = 0;
    size_t indexText = 0;
    float timer = 0;
    int32_t speedUp = 1;
    bool writerDone = false;
    bool hasWriteAffect = true;
    std::function<void()> actionConversationDone;
    std::function<void()> actionWriterDone;
};

} // namespace ct
