#pragma once

#include "engine/base/format.h"
#include "engine/base/signal.h"
#include "engine/base/strings.h"
#include "engine/scene/component.h"
#include "framework/key_name.h"
#include "framework/text/language.h"

#include <unordered_map>

namespace ct {

/// Holds the texts of the current language, and the English ones for the keys that it lacks.
class Localization : public Component, public SingleInstance<Localization> {
public:
    std::string Folder = "text/";
    FIELDS(Folder)

    bool LoadTextDone = false;

    /// A key that English lacks too is a fault. A blank key gives the empty text.
    static std::string GetLocalizedString(KeyName key, bool forceEN = false);
    std::string GetLocalizedValue(std::string_view key, bool forceEN = false) const;
    /// For texts that are optional.
    static bool HasKey(KeyName key);

    /// `forceLoad` refreshes every label afterwards. A language that has no texts gives English.
    void LoadLocalizedText(LANGUAGE lang, bool forceLoad);
    LANGUAGE CurrentLanguage() const { return curLang; }
    static LANGUAGE GetSystemLang();
    static void ForceLoadText();

    /// Toggles showing every text in whichever language makes it longest, and answers the new state.
    bool ChangeLocalizationLongestTest();

private:
    using Table = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;

    void OnCreated() override;
    Table ReadTable(LANGUAGE lang) const;
    const std::string* Find(std::string_view key, bool forceEN) const;
    const std::string* FindLongest(std::string_view key) const;

    Table localizedText;
    Table localizedTextEN;
    LANGUAGE curLang = LANGUAGE::ACCEPT;
    bool textLongestTest = false;
    std::vector<Table> allLocalizedTestDict;
};

/// The text of a key, with the values in place of {0}, {1} and so on: Localize("LoadingValue", 55).
template <class... Values>
std::string Localize(KeyName key, const Values&... values)
{
    return Format(Localization::GetLocalizedString(key), values...);
}

} // namespace ct
