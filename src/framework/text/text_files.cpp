/*
 * Finds a language's tab-separated files by the end of their paths and splits them into keys and
 * texts. Languages uses the same search to tell which languages have files.
 */
#include "framework/text/text_files.h"

#include "engine/assets/assets.h"
#include "engine/base/strings.h"
#include "framework/enum_helpers.h"
#include "platform/unicode.h"

namespace ct::TextFiles {

static std::vector<std::string> FilesOf(LANGUAGE language, std::string_view folder)
{
    return Assets::List(folder, fmt::format("/{}.tsv", language));
}

std::vector<Line> Read(LANGUAGE language, std::string_view folder)
{
    constexpr int kHeaderLines = 2;
    std::vector<Line> lines;
    // Declared outside the file loop, so the count runs on: if the first file has two lines, the
    // second is read from its first line.
    int lineNumber = 0;
    for (const std::string& file : FilesOf(language, folder)) {
        for (const std::string& line : Split(Assets::ReadText(file).value_or(""), '\n')) {
            const std::vector<std::string> cells = Split(line, '\t');
            // The count goes up before the cells are checked, so short lines count as well. A line
            // without a tab is dropped, and cells after the second are ignored.
            if (++lineNumber > kHeaderLines && cells.size() >= 2)
                lines.push_back({cells[0], std::string(platform::Trim(ReplaceAll(cells[1], "\\n", "\n"))), file});
        }
    }
    return lines;
}

std::vector<LANGUAGE> Languages(std::string_view folder)
{
    std::vector<LANGUAGE> languages = EnumHelpers<LANGUAGE>::GetValues();
    std::erase_if(languages, [&](LANGUAGE language) { return FilesOf(language, folder).empty(); });
    return languages;
}

} // namespace ct::TextFiles
