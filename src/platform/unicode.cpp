/*
 * Handles UTF-8 text by way of ICU. Case changes and repair convert to UTF-16 and back, while
 * counting, splitting and trimming step through the bytes one code point at a time and give views
 * into the caller's text, which must outlive them. Currency formatting first looks for a locale
 * where the code is in use, then lets that locale decide the symbol, its place and the decimals.
 */
#include "platform/unicode.h"

#include <unicode/numfmt.h>
#include <unicode/uchar.h>
#include <unicode/ucurr.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <span>

namespace ct::platform {
namespace {

icu::UnicodeString Decode(std::string_view text)
{
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())});
}

std::string Encode(const icu::UnicodeString& text)
{
    std::string result;
    return text.toUTF8String(result);
}

/// Takes the first character off a text that is not empty. Negative for bytes that are not UTF-8.
UChar32 TakeCharacter(std::string_view& text)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    size_t length = 0;
    UChar32 character = 0;
    // The macro moves `length` past at least one byte even when the bytes are malformed, so loops
    // that call this until the text is empty do end.
    U8_NEXT(bytes, length, text.size(), character);
    text.remove_prefix(length);
    return character;
}

bool IsAscii(std::string_view text)
{
    return std::ranges::all_of(text, [](unsigned char c) { return c < 0x80; });
}

bool UsesCurrency(const icu::Locale& locale, const icu::UnicodeString& code)
{
    // Three letters and a terminator.
    UChar own[4]{};
    UErrorCode status = U_ZERO_ERROR;
    return *locale.getCountry() && ucurr_forLocale(locale.getName(), own, 4, &status) == 3 && code == own;
}

/// A code mostly starts with its home region, whose main language is the best choice; else any user of it will do.
std::optional<icu::Locale> HomeOfCurrency(const std::string& code)
{
    const icu::UnicodeString wanted = Decode(code);
    UErrorCode status = U_ZERO_ERROR;
    // The euro's first letters name no country, so Germany stands in. For "USD" the region is US,
    // and the likely subtags turn "und" into "en".
    icu::Locale home("und", code == "EUR" ? "DE" : code.substr(0, 2).c_str());
    home.addLikelySubtags(status);
    if (UsesCurrency(home, wanted))
        return icu::Locale(home.getLanguage(), home.getCountry());

    int32_t count = 0;
    const icu::Locale* first = icu::Locale::getAvailableLocales(count);
    // Reached by codes such as "XOF", which belong to several countries and start with none of
    // them.
    for (const icu::Locale& locale : std::span(first, static_cast<size_t>(count))) {
        if (UsesCurrency(locale, wanted))
            return locale;
    }
    return {};
}

} // namespace

std::string ToUpper(std::string_view text)
{
    // The root locale keeps "i" to "I" even for Turkish users. The result can be longer than the
    // text: "ß" becomes "SS".
    return Encode(Decode(text).toUpper(icu::Locale::getRoot()));
}

std::string ToLower(std::string_view text)
{
    return Encode(Decode(text).toLower(icu::Locale::getRoot()));
}

std::string ToTitle(std::string_view text)
{
    return Encode(Decode(text).toTitle(nullptr, icu::Locale::getRoot()));
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    if (IsAscii(a) && IsAscii(b))
        return std::ranges::equal(a, b, {}, lower, lower);
    // Full case folding can match texts of different lengths, such as "ß" and "ss".
    return Decode(a).caseCompare(Decode(b), U_FOLD_CASE_DEFAULT) == 0;
}

size_t CountCharacters(std::string_view text)
{
    size_t count = 0;
    for (; !text.empty(); ++count)
        TakeCharacter(text);
    return count;
}

std::vector<std::string_view> SplitCharacters(std::string_view text)
{
    std::vector<std::string_view> characters;
    // The piece just added is never empty here, so each round shortens the text.
    for (; !text.empty(); text.remove_prefix(characters.back().size()))
        characters.push_back(FirstCharacters(text, 1));
    return characters;
}

std::string_view FirstCharacters(std::string_view text, size_t count)
{
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count)
        TakeCharacter(rest);
    // What was not consumed gives the length: for "aé", 3 bytes, and a count of 1, 2 bytes remain
    // and the first 1 is returned.
    return text.substr(0, text.size() - rest.size());
}

bool IsLetterOrDigit(std::string_view character)
{
    // Malformed bytes come out negative, which is no letter or digit.
    return !character.empty() && u_isalnum(TakeCharacter(character));
}

std::string_view Trim(std::string_view text)
{
    const char* begin = nullptr;
    const char* end = nullptr;
    while (!text.empty()) {
        const char* start = text.data();
        if (!u_isUWhiteSpace(TakeCharacter(text))) {
            // The start is fixed at the first character that is not white space, while the end
            // moves past each later one: " a b " gives bytes 1 up to 4, inner space included.
            begin = begin ? begin : start;
            end = text.data();
        }
    }
    // By now the text is used up, so a blank one gives an empty view.
    return begin ? std::string_view(begin, end) : text;
}

std::string RepairUtf8(std::string_view bytes)
{
    return Encode(Decode(bytes));
}

std::optional<std::string> FormatCurrency(double amount, std::string_view isoCode)
{
    // The length check also ensures that there are two letters to take a region from.
    const auto home = isoCode.size() == 3 && IsAscii(isoCode) ? HomeOfCurrency(ToUpper(isoCode)) : std::nullopt;
    if (!home)
        return {};
    UErrorCode status = U_ZERO_ERROR;
    // The format uses the locale's own currency, which the search has matched to the code.
    const std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createCurrencyInstance(*home, status));
    if (U_FAILURE(status))
        return {};
    // ICU rounds halves to even by default, which would make 0.125 dollars $0.12 instead of $0.13.
    format->setRoundingMode(icu::NumberFormat::kRoundHalfUp);
    icu::UnicodeString text;
    return Encode(format->format(amount, text));
}

} // namespace ct::platform
