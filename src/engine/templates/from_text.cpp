/*
 * Reads template text into field values: each overload returns whether the whole text could be
 * read, and a failed read may already have written part of the value. Vectors and rectangles are
 * split into words that go through the arithmetic overload, while a colour is first looked up by
 * name in the current TemplateLibrary.
 */
#include "engine/templates/from_text.h"

#include "engine/templates/template_library.h"

namespace ct {

bool FromText(std::string_view text, bool& value)
{
    value = text == "true";
    return value || text == "false";
}

bool FromText(std::string_view text, std::string& value)
{
    value = text;
    return true;
}

bool FromText(std::string_view text, Vec2& value)
{
    const std::vector<std::string_view> words = Words(text);
    // With one word, front and back are the same, so "2" gives x = 2 and y = 2.
    return (words.size() == 1 || words.size() == 2) && FromText(words.front(), value.x)
        && FromText(words.back(), value.y);
}

bool FromText(std::string_view text, Rect& value)
{
    const std::vector<std::string_view> words = Words(text);
    return words.size() == 4 && FromText(words[0], value.min.x) && FromText(words[1], value.min.y)
        && FromText(words[2], value.max.x) && FromText(words[3], value.max.y);
}

bool FromText(std::string_view text, Color& value)
{
    const std::vector<std::string_view> words = Words(text);
    if (words.empty() || words.size() > 2)
        return false;
    std::string_view hex = words[0];
    // The name is looked up only once, so a declared colour must itself be spelt in hex digits.
    if (const std::string* named = TemplateLibrary::Current().FindColor(hex))
        hex = *named;
    if (!hex.starts_with('#') || (hex.size() != 7 && hex.size() != 9))
        return false;
    uint32_t digits = 0;
    // Parsing stops at the first character that is no hex digit, so the end has to be compared to
    // refuse "#12345G".
    if (std::from_chars(hex.data() + 1, hex.data() + hex.size(), digits, 16).ptr != hex.data() + hex.size())
        return false;
    // Six digits get full opacity: 0x102030 becomes 0x102030FF.
    value = Color::FromRgba(hex.size() == 7 ? digits << 8 | 0xFF : digits);
    return words.size() == 1 || FromText(words[1], value.a);
}

std::vector<std::string> ListItems(std::string_view text)
{
    std::vector<std::string> items;
    // Items set apart by commas may hold spaces: "a b, c" gives "a b" and "c".
    if (Contains(text, ",")) {
        for (const std::string& item : Split(text, ',')) {
            if (!Trim(item).empty())
                items.emplace_back(Trim(item));
        }
    } else {
        for (const std::string_view word : Words(text))
            items.emplace_back(word);
    }
    return items;
}

} // namespace ct
