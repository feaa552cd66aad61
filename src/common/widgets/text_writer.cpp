/*
 * Plays a conversation line by line, writing each line letter by letter or all at once.
 * InitConversationData sets the speaker and the first line, OnUpdate adds letters as the timer
 * runs out, and FinishLine puts up the full text. OnclickContinue completes an unfinished line,
 * goes on to the next, or reports that the conversation is done.
 */
#include "common/widgets/text_writer.h"

#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "engine/rig/rig.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "framework/text/localization.h"
#include "platform/log.h"
#include "platform/unicode.h"

namespace ct {

REGISTER_COMPONENT(TextWriter, Component)

/// By value, since a callback may begin another conversation and so replace itself.
static void RunIfSet(std::function<void()> callback)
{
    if (callback)
        callback();
}

void TextWriter::InitConversationData(std::vector<std::string> resourceStringCodeList, std::string_view nameCode,
    Sprite sprite, bool hasWriter, std::function<void()> actionConversation, std::function<void()> actionWriter,
    bool hideNext)
{
    SetActive(true);
    actionConversationDone = std::move(actionConversation);
    actionWriterDone = std::move(actionWriter);
    TextList = std::move(resourceStringCodeList);
    indexText = 0;
    timer = 0;
    hasWriteAffect = hasWriter;
    ShowSpeaker(nameCode, sprite);
    if (ObjNext)
        ObjNext->SetActive(!hideNext);
    if (TextList.empty()) {
        Log::Error("[TextWriter] The conversation of {} has no lines", nameCode);
        // With no lines, the next press on continue goes straight to the callback for the end of
        // the conversation.
        writerDone = true;
    } else {
        AddWriter(TextList.front());
    }
}

void TextWriter::ShowSpeaker(std::string_view nameCode, Sprite sprite)
{
    if (!nameCode.empty())
        TxtHumanName->SetKey(std::string(nameCode));
    const auto rig = SkeletonViewHuman ? Rigs::Load(nameCode) : nullptr;
    // A rig takes precedence over the picture, which shows only if there is no rig and a sprite
    // was given.
    if (SkeletonViewHuman) {
        SkeletonViewHuman->SetActive(rig != nullptr);
        SkeletonViewHuman->Show(rig);
    }
    if (ImgHuman) {
        ImgHuman->SetSprite(sprite);
        ImgHuman->SetActive(!rig && sprite);
    }
}

void TextWriter::AddWriter(std::string_view textKey)
{
    characterIndex = 0;
    writerDone = false;
    textToWrite = Localize(textKey);
    UiText->SetText("");
    if (!hasWriteAffect)
        FinishLine();
}

void TextWriter::OnStart()
{
    // Begins lines that were already in TextList, unless InitConversationData has started one.
    if (!textToWrite && !TextList.empty())
        AddWriter(TextList.front());
}

void TextWriter::OnUpdate()
{
    if (!textToWrite || writerDone || (timer -= Time::Delta()) > 0)
        return;
    timer = speedTimeWriter / static_cast<float>(speedUp);
    // Letters are counted without markup, so a half-written tag never shows. The styled text
    // arrives with FinishLine.
    const std::string letters = ParseMarkup(*textToWrite).text;
    if (characterIndex >= platform::CountCharacters(letters)) {
        FinishLine();
        return;
    }
    UiText->SetText(std::string(platform::FirstCharacters(letters, ++characterIndex)));
    if (characterIndex % speedTyping == 0)
        MainGame::Sound().PlaySound(AudioLibrarySounds::typing);
}

void TextWriter::FinishLine()
{
    UiText->SetRichText(textToWrite.value_or(""));
    // Set before the callback, which may begin another conversation and so set it to false again.
    writerDone = true;
    RunIfSet(actionWriterDone);
}

void TextWriter::OnclickContinue()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    if (!writerDone)
        FinishLine();
    else if (++indexText < TextList.size())
        AddWriter(TextList[indexText]);
    else
        RunIfSet(actionConversationDone);
}

int32_t TextWriter::OnclickSpeedUp()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // The speed doubles until it reaches kTopSpeed, then returns to 1. At 2 the wait between
    // letters is halved.
    speedUp = speedUp < kTopSpeed ? speedUp * 2 : 1;
    return speedUp;
}

} // namespace ct
