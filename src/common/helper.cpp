/*
 * Turns numbers and texts into other texts and back, and keeps no state between calls. The base 62
 * pair shares the alphabet BaseChars62, so that writer and reader agree on the digits. The cipher
 * pair goes through CipherKey, which reads the setting anew on each call and hashes it, so a text
 * reads back only under the pass phrase it was written with.
 */
#include "common/helper.h"

#include "engine/base/date_time.h"
#include "platform/crypto.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace ct::Helper {

static std::optional<std::string> CipherKey()
{
    const std::string passPhrase = platform::Current().settings.Get("cipher.pass_phrase");
    if (passPhrase.empty()) {
        Log::Error("[Helper] The text cipher needs the setting cipher.pass_phrase");
        return std::nullopt;
    }
    return platform::Md5(passPhrase);
}

std::string ULongToBase62(uint64_t value)
{
    std::string digits;
    // Tests at the end, so that 0 still gives one digit. 125 leaves 1, then 2, and each digit goes
    // in front: "21".
    do {
        digits.insert(digits.begin(), BaseChars62[value % BaseChars62.size()]);
        value /= BaseChars62.size();
    } while (value > 0);
    return digits;
}

std::optional<uint64_t> Base62ToULong(std::string_view text)
{
    uint64_t value = 0;
    for (const char character : text) {
        const size_t digit = BaseChars62.find(character);
        // Checks the limit before multiplying, since an unsigned value past UINT64_MAX would wrap
        // around unnoticed.
        if (digit == BaseChars62.npos || value > (UINT64_MAX - digit) / BaseChars62.size())
            return std::nullopt;
        value = value * BaseChars62.size() + digit;
    }
    return value;
}

std::string ULongToBase16(uint64_t value)
{
    return fmt::format("{:X}", value);
}

std::string AddDateTimeStick(std::string_view text)
{
    return fmt::format("{}_{}", text, DateTime::Now().Ticks());
}

std::optional<std::string> RemoveDateTimeStick(std::string_view text)
{
    const size_t underscore = text.find('_');
    if (underscore == text.npos)
        return std::nullopt;
    return std::string(text.substr(0, underscore));
}

std::optional<std::string> Encypt(std::string_view text)
{
    const std::optional<std::string> key = CipherKey();
    if (!key)
        return std::nullopt;
    return platform::Base64Encode(platform::TripleDesEncrypt(*key, text));
}

std::optional<std::string> Decypt(std::string_view text)
{
    const std::optional<std::string> key = CipherKey();
    const std::optional<std::string> bytes = platform::Base64Decode(text);
    // Decrypts only when there is a key and the text was valid Base64.
    return key && bytes ? platform::TripleDesDecrypt(*key, *bytes) : std::nullopt;
}

} // namespace ct::Helper
