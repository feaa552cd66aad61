/*
 * Filters and builds links before they reach the platform's own way of opening them, and derives
 * the language from the locale.
 */
#include "platform/system.h"

#include "platform/http.h"

#include <fmt/core.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace ct::platform {

bool System::OpenLink(std::string_view url)
{
    const bool isLink = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    return isLink && Open(std::string(url));
}

// The last @ divides the address, as a quoted part before it may hold another; it stays unescaped
// between the two escaped halves. An address without one opens nothing and gives false.
bool System::OpenMail(std::string_view to, std::string_view subject, std::string_view body)
{
    // The address is escaped too, or it could bring fields of its own, such as an attachment.
    const size_t at = to.rfind('@');
    return at != std::string_view::npos
        && OpenLink(fmt::format("mailto:{}@{}?subject={}&body={}", UrlEscape(to.substr(0, at)),
            UrlEscape(to.substr(at + 1)), UrlEscape(subject), UrlEscape(body)));
}

std::string System::Language() const
{
    return icu::Locale(Locale().c_str()).getLanguage();
}

std::string System::LanguageName() const
{
    icu::UnicodeString name;
    // For "zh_TW" this gives "Chinese", whatever language the user reads.
    icu::Locale(Locale().c_str()).getDisplayLanguage(icu::Locale::getEnglish(), name);
    std::string result;
    return name.toUTF8String(result);
}

bool SimulatedSystem::Open(const std::string& url)
{
    openedLinks.push_back(url);
    return true;
}

} // namespace ct::platform
