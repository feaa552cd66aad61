/*
 * Gathers each language's texts into an index by key, then measures the translations and the keys
 * in use against the English index. The indexes are built first and report repeated keys on the
 * way; after that each language is compared with English in both directions, and last come the
 * keys that templates and code ask for. Those need only exist in English, because a key that a
 * translation lacks is reported by the comparison. The indexes point into the given Screens, so
 * its texts must stay unchanged while the check runs.
 */
#include "engine/assets/assets.h"
#include "engine/base/strings.h"
#include "platform/unicode.h"
#include "playtest/check/screens/scan.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <set>

namespace ct::check {
namespace {

using LinesByKey = std::map<std::string_view, const TextFiles::Line*>;

LinesByKey IndexLines(const std::vector<TextFiles::Line>& lines, Problems& problems)
{
    // The first line with a key stays in the index, since emplace leaves an existing entry alone.
    // Later checks therefore compare the first definition's text, and a third definition is also
    // reported against the first.
    LinesByKey index;
    for (const TextFiles::Line& line : lines) {
        if (const auto [first, isNew] = index.emplace(line.Key, &line); !isNew)
            problems.push_back(
                fmt::format("{}: {} is defined in {} already", line.File, line.Key, first->second->File));
    }
    return index;
}

std::set<int> Placeholders(const std::string& text)
{
    // A set forgets order and repeats, so "{1} of {0}" agrees with "{0} of {1}", as word order
    // differs between languages.
    std::set<int> numbers;
    for (size_t at = text.find('{'); at != text.npos; at = text.find('{', at + 1)) {
        // The number ends at a colon or a closing brace, so "{0:N0}" and "{0}" both give 0.
        // Without either, the count passed to substr is huge and is cut to the rest of the text.
        if (const auto number = ParseNumber<int>(text.substr(at + 1, text.find_first_of(":}", at) - at - 1)))
            numbers.insert(*number);
    }
    return numbers;
}

/// A text of placeholders, markup, figures and signs alone, like "{0}/1" or "+{0}", says the same in every
/// language, so a translation may leave it to English.
bool HoldsWords(std::string_view text)
{
    std::string bare;
    for (size_t at = 0; at < text.size();) {
        const char close = text[at] == '{' ? '}' : text[at] == '<' ? '>' : '\0';
        // A bracket that is never closed has no end to jump to, so it is kept as an ordinary
        // character and the scan goes on behind it.
        const size_t end = close ? text.find(close, at) : text.npos;
        if (end != text.npos) {
            at = end + 1;
            continue;
        }
        bare += text[at++];
    }
    return std::ranges::any_of(platform::SplitCharacters(bare), [](std::string_view character) {
        // Only one-byte digits are left out. "{0}/1" shrinks to "/1" and holds no words, while
        // "x{0}" keeps its x and needs a translation.
        return platform::IsLetterOrDigit(character) && !(character.size() == 1 && std::isdigit(character[0]));
    });
}

void CheckTranslation(LANGUAGE language, const LinesByKey& translation, const LinesByKey& english, Problems& problems)
{
    for (const auto& [key, line] : english) {
        if (!translation.contains(key) && HoldsWords(line->Text))
            problems.push_back(fmt::format("{}: {} has no translation in {}", line->File, key, language));
    }
    for (const auto& [key, line] : translation) {
        const auto original = english.find(key);
        if (original == english.end())
            problems.push_back(fmt::format("{}: English has no {}", line->File, key));
        else if (Placeholders(line->Text) != Placeholders(original->second->Text))
            problems.push_back(fmt::format("{}: {} has other placeholders than in English", line->File, key));
    }
}

void CheckUses(const Screens& screens, const LinesByKey& english, Problems& problems)
{
    // An empty key passes, so an attribute that is just "@" or a LocalizedText without a Key is no
    // problem here.
    const auto require = [&](const std::string& place, const std::string& key) {
        if (!key.empty() && !english.contains(key))
            problems.push_back(fmt::format("{}: no text {}", place, key));
    };
    for (const auto& [name, root] : screens.Templates) {
        Walk(root, [&](const Element& element) {
            for (const Element::Attribute& attribute : element.attributes) {
                // The sign marks a value as a key: "@Title" asks for the text Title.
                if (attribute.value.starts_with('@'))
                    require(element.source, attribute.value.substr(1));
            }
            if (std::ranges::count(Words(element.Value("component")), "LocalizedText") > 0)
                require(element.source, element.Value("Key"));
        });
    }
    for (const std::string_view lookUp : {"Localize", "GetLocalizedString", "SetKey", "ShowMessage"}) {
        for (const Call& call : FindCalls(screens, lookUp))
            require(call.Place, call.Literals[0]);
    }
}

} // namespace

void CheckTexts(const Screens& screens, Problems& problems)
{
    std::map<LANGUAGE, LinesByKey> languages;
    for (const auto& [language, lines] : screens.Texts) {
        languages[language] = IndexLines(lines, problems);
        if (!Assets::Has(fmt::format("text/{}/{}.tsv", TextFiles::kHeaderFolder, language)))
            problems.push_back(fmt::format("{} has no header file, so its first two lines are lost", language));
    }
    // Without English texts this adds an empty index, and each line of a translation is then
    // reported as unknown to English. English is also compared with itself below, which finds
    // nothing.
    const LinesByKey& english = languages[LANGUAGE::EN];
    for (const auto& [language, index] : languages)
        CheckTranslation(language, index, english, problems);
    CheckUses(screens, english, problems);
}

} // namespace ct::check
