/*
 * Strips spreadsheet quoting from cells and cuts a cell into pieces at semicolons.
 */
#include "framework/sheets/data_util.h"

#include "platform/log.h"

namespace ct::DataUtil {

std::string RemoveQuote(std::string_view text)
{
    // Without this case a lone quote would be stripped to empty text.
    if (text == "\"") {
        Log::Warning("A cell holds nothing but a quote");
        return std::string(text);
    }
    if (text.starts_with('"'))
        text.remove_prefix(1);
    if (text.ends_with('"'))
        text.remove_suffix(1);

    std::string plain(text);
    // The search resumes after the quote that stays, so a ""b"" c becomes a "b" c. A quote at
    // position 0 ends the loop at once.
    for (size_t quote = plain.find('"'); quote != 0 && quote != plain.npos && plain[quote + 1] == '"';
        quote = plain.find('"', quote + 1))
        plain.erase(quote, 1);
    return plain;
}

std::string RemoveDoubleQuote(std::string_view text)
{
    return ReplaceAll(std::string(text), "\"\"", "\"");
}

std::vector<std::string> Pieces(std::string_view cell)
{
    std::vector<std::string> pieces = Split(cell, ';');
    std::erase(pieces, "");
    return pieces;
}

} // namespace ct::DataUtil
