#include "framework/text/localized_text.h"

#include "engine/templates/component_type.h"
#include "engine/ui/widgets/label.h"
#include "framework/text/localization.h"
#include "platform/log.h"
#include "platform/unicode.h"

namespace ct {

REGISTER_COMPONENT(LocalizedText, Component)

void LocalizedText::OnEnabled()
{
    LoadText();
}

void LocalizedText::SetKey(KeyName id, std::string_view value1, std::string_view value2)
{
    Key = id.View();
    LoadText(value1, value2);
}

void LocalizedText::LoadText(std::string_view value1, std::string_view value2)
{
    // The first load of a language refreshes whatever had to wait for it.
    if (!Localization::Instance || !Localization::Instance->LoadTextDone)
        return;
    if (Key.empty()) {
        Log::Warning("Key is null!");
        return;
    }
    const std::string text = Localization::GetLocalizedString(Key, ForceEN) + AddVal;
    // Values such as a player's name are markup only where the template says that the label is rich.
    Get<Label>()->SetText(ApplyCase(Format(text, value1, value2)));
}

std::string LocalizedText::ApplyCase(const std::string& text) const
{
    if (UpperCase)
        return platform::ToUpper(text);
    if (LowerCase)
        return platform::ToLower(text);
    if (UpperFirstWordCase)
        return ForceEN ? TitleCase(text) : FirstWordToUpper(text);
    return UpperFirstSenceCase ? FirstSenceToUpper(text) : text;
}

std::string LocalizedText::FirstSenceToUpper(std::string_view text)
{
    const std::string lower = platform::ToLower(text);
    const std::string_view first = platform::FirstCharacters(lower, 1);
    return platform::ToUpper(first) + lower.substr(first.size());
}

// A capital on every word is an English habit: "Épi de blé" or "Recette hors ligne" would read wrongly with more.
std::string LocalizedText::FirstWordToUpper(std::string_view text)
{
    const bool isEnglish = !Localization::Instance || Localization::Instance->CurrentLanguage() == LANGUAGE::EN;
    return isEnglish ? TitleCase(text) : std::string(text);
}

std::string LocalizedText::TitleCase(std::string_view text)
{
    std::vector<std::string> words = Split(text, ' ');
    for (std::string& word : words)
        word = FirstSenceToUpper(word);
    return Join(words, " ");
}

} // namespace ct
