/*
 * Looks texts up by key in the current language's table and then in the English one.
 * LoadLocalizedText fills these tables and refreshes the labels on the first load or when forced.
 * OnCreated also makes this look-up the translator of Label. A test mode searches the tables of
 * all languages that have files and picks the longest text.
 */
#include "framework/text/localization.h"

#include "engine/scene/node_tree.h"
#include "engine/templates/component_type.h"
#include "engine/ui/widgets/label.h"
#include "framework/text/localized_text.h"
#include "framework/text/text_files.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/unicode.h"

#include <algorithm>

namespace ct {
namespace {

std::string MissingText(std::string_view key)
{
    return fmt::format("Localized text not found {}", key);
}

// The pointer leads into the table, so it holds only until that table is cleared or replaced.
const std::string* FindIn(const auto& table, std::string_view key)
{
    const auto found = table.find(key);
    return found == table.end() ? nullptr : &found->second;
}

} // namespace

REGISTER_COMPONENT(Localization, Component)

void Localization::OnCreated()
{
    Log::Info("Controller: Localization");
    if (BecomeInstance())
        Label::SetTranslator([](std::string_view key) { return GetLocalizedString(key); });
}

std::string Localization::GetLocalizedString(KeyName key, bool forceEN)
{
    return Instance ? Instance->GetLocalizedValue(key, forceEN) : MissingText(key);
}

bool Localization::HasKey(KeyName key)
{
    // A key that only English has counts as present too.
    return Instance && Instance->Find(key, false);
}

std::string Localization::GetLocalizedValue(std::string_view key, bool forceEN) const
{
    if (platform::Trim(key).empty())
        return "";
    if (const std::string* text = Find(key, forceEN))
        return *text;
    Log::Info(" +++ Key not found{}: {}", forceEN ? " in localizedTextEN" : "", key);
    // Before the first load the tables are empty and a miss is expected, so it is only logged.
    if (LoadTextDone)
        Faults::Report("missing text {}", key);
    return MissingText(key);
}

const std::string* Localization::Find(std::string_view key, bool forceEN) const
{
    // With forceEN the first look-up is skipped, so English shows even in the test mode.
    const std::string* own = forceEN ? nullptr : textLongestTest ? FindLongest(key) : FindIn(localizedText, key);
    return own ? own : FindIn(localizedTextEN, key);
}

const std::string* Localization::FindLongest(std::string_view key) const
{
    const std::string* longest = nullptr;
    for (const Table& table : allLocalizedTestDict) {
        const std::string* text = FindIn(table, key);
        // Only a strictly longer text replaces the choice, so on a tie the earlier table wins:
        // lengths 4, 7 and 7 give the second.
        if (text && (!longest || platform::CountCharacters(*text) > platform::CountCharacters(*longest)))
            longest = text;
    }
    return longest;
}

Localization::Table Localization::ReadTable(LANGUAGE lang) const
{
    Table table;
    for (TextFiles::Line& line : TextFiles::Read(lang, Folder))
        table.try_emplace(std::move(line.Key), std::move(line.Text));
    return table;
}

void Localization::LoadLocalizedText(LANGUAGE lang, bool forceLoad)
{
    // Once texts are loaded, asking for the same language, NONE or ACCEPT ends here, so not even
    // forceLoad refreshes the labels then.
    if (LoadTextDone && (lang == curLang || lang == LANGUAGE::NONE || lang == LANGUAGE::ACCEPT))
        return;
    localizedText = ReadTable(lang);
    curLang = lang;
    if (localizedText.empty()) {
        Log::Error("There are no texts in {}; English stands in", ToString(lang));
        // The language's own table stays empty, so each look-up falls through to the English one.
        curLang = LANGUAGE::EN;
    }
    // English is kept across switches: going from EN to FR finds it filled and reads only the FR
    // files.
    if (lang == LANGUAGE::EN)
        localizedTextEN = localizedText;
    else if (localizedTextEN.empty())
        localizedTextEN = ReadTable(LANGUAGE::EN);

    // Labels that were made before the first load have been waiting for it.
    if (!std::exchange(LoadTextDone, true) || forceLoad)
        ForceLoadText();
}

void Localization::ForceLoadText()
{
    Label::Relabel();
    // The labels are collected first, so the walk over the trees is finished before any LoadText
    // runs.
    std::vector<Ref<LocalizedText>> labels;
    for (const Node* root : NodeTree::Roots())
        std::ranges::copy(root->GetAllInChildren<LocalizedText>(), std::back_inserter(labels));
    for (const Ref<LocalizedText>& label : labels) {
        // Labels that are inactive now load their text in OnEnabled.
        if (label->IsActiveAndEnabled())
            Guarded(label, [&] { label->LoadText(); });
    }
}

bool Localization::ChangeLocalizationLongestTest()
{
    textLongestTest = !textLongestTest;
    // Cleared in both directions: switching off drops the extra tables, and switching on reads
    // them afresh.
    allLocalizedTestDict.clear();
    if (textLongestTest) {
        for (const LANGUAGE lang : TextFiles::Languages(Folder))
            allLocalizedTestDict.push_back(ReadTable(lang));
    }
    ForceLoadText();
    return textLongestTest;
}

LANGUAGE Localization::GetSystemLang()
{
    using enum LANGUAGE;
    static constexpr std::pair<std::string_view, LANGUAGE> kByCode[] = {{"fr", FR}, {"de", DE}, {"id", ID}, {"it", IT},
        {"ja", JP}, {"ko", KR}, {"pt", PT}, {"ru", RU}, {"es", ES}, {"th", TH}, {"tr", TR}, {"vi", VI}, {"zh", SC}};
    const platform::System& system = *platform::Current().system;
    const std::string locale = system.Locale();
    // Must come before the table of codes, where "zh" means SC: the locale "zh_TW" gives TC here,
    // while "zh_CN" passes on to that table.
    for (const std::string_view traditional : {"zh_TW", "zh_HK", "zh_MO", "zh_Hant"}) {
        if (locale.starts_with(traditional))
            return TC;
    }
    for (const auto& [code, language] : kByCode) {
        if (code == system.Language())
            return language;
    }
    return EN;
}

} // namespace ct
