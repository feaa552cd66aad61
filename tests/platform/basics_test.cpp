/*
 * Checks the platform services that need no window: random numbers, time zones, cryptography,
 * Unicode text, money, settings and links. Each test builds its own objects and shares nothing
 * with the others. Simulated objects stand in for the machine, so the test picks the time zone and
 * opened links are only recorded in a list.
 */
#include "platform/crypto.h"
#include "platform/platform.h"
#include "platform/unicode.h"
#include "scratch_folder.h"

#include <gmock/gmock.h>

#include <climits>

namespace ct::platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Random, RollsStayInRangeAndASeedAlwaysGivesTheSame)
{
    Random random(0);
    EXPECT_EQ(random.Next(), 0xE220A8397B1DCDAF);

    std::set<int> up;
    std::set<int> down;
    for (int i = 0; i < 200; ++i) {
        // The first bound is included and the second excluded, in either order: -1, 2 gives -1 to
        // 1, while 2, -1 gives 2 down to 0. The fixed seed makes the 200 draws repeatable.
        up.insert(random.Range(-1, 2));
        down.insert(random.Range(2, -1));
        // This span is wider than an int can hold, so subtracting the bounds as int would
        // overflow.
        EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
        EXPECT_NEAR(random.Range(2.0f, 4.0f), 3, 1);
    }
    EXPECT_THAT(up, ElementsAre(-1, 0, 1));
    EXPECT_THAT(down, ElementsAre(0, 1, 2));
    EXPECT_EQ(random.Range(5, 5), 5);
}

TEST(Clock, ConvertsAcrossDaylightSaving)
{
    SimulatedClock clock;
    clock.SetTimeZone("Europe/Paris");
    constexpr int64_t kHour = 3600;
    constexpr int64_t kSpring = 1'743'296'400; // 02:00 becomes 03:00
    constexpr int64_t kAutumn = 1'761'440'400; // 03:00 becomes 02:00
    for (const int64_t utc : {kSpring - 1, kSpring, kAutumn - 1, kAutumn + kHour})
        EXPECT_EQ(clock.ToUtc(clock.ToLocal(utc)), utc);
    EXPECT_EQ(clock.ToLocal(kSpring), kSpring + 2 * kHour);
    // Local 02:30 is skipped that night. It is converted with the winter offset of one hour,
    // giving 01:30 UTC, which shows as 03:30.
    EXPECT_EQ(clock.ToUtc(kSpring + kHour + 1800), kSpring + 1800);
    // Local 02:00 comes twice in autumn and the earlier pass wins, so the result lies one hour
    // before the instant that went in.
    EXPECT_EQ(clock.ToUtc(clock.ToLocal(kAutumn)), kAutumn - kHour);
    EXPECT_THROW(clock.SetTimeZone("Europe/Atlantis"), std::invalid_argument);
}

TEST(Crypto, MatchesKnownAnswersAndRejectsBadInput)
{
    EXPECT_EQ(Base64Encode(Md5("abc")), "kAFQmDzST7DWlj99KOF/cg==");
    EXPECT_EQ(Base64Encode(TripleDesEncrypt(Md5("abc"), "pizza")), "sY3gv6O6kGE=");
    EXPECT_EQ(TripleDesDecrypt(Md5("abc"), *Base64Decode("sY3gv6O6kGE=")), "pizza");
    EXPECT_FALSE(TripleDesDecrypt(Md5("abc"), "short"));
    for (const char* bytes : {"", "a", "ab", "abc"})
        EXPECT_EQ(Base64Decode(Base64Encode(bytes) + "\r\n"), bytes);
    for (const char* text : {"YQ", "Y===", "YQ=a", "YQ==YQ==", "Y*Q="})
        EXPECT_FALSE(Base64Decode(text)) << text;

    const std::string key = SecureRandomBytes(kSealKeySize);
    // Equal input must seal differently each time, and the second argument must match on opening
    // even when the key is right.
    EXPECT_NE(Seal(key, "a", "text"), Seal(key, "a", "text"));
    EXPECT_FALSE(Unseal(key, "b", Seal(key, "a", "text")));
}

TEST(Unicode, WorksOnCharactersNotBytes)
{
    EXPECT_EQ(ToUpper("crème i"), "CRÈME I");
    EXPECT_EQ(ToTitle("éCLAIR chef's"), "Éclair Chef's");
    EXPECT_TRUE(EqualsIgnoringCase("ÉCLAIR", "éclair"));
    EXPECT_EQ(CountCharacters("ピザ🍕é"), 4u);
    EXPECT_EQ(FirstCharacters("ピザ🍕é", 3), "ピザ🍕");
    EXPECT_THAT(SplitCharacters("a\xFFé"), ElementsAre("a", "\xFF", "é"));
    EXPECT_EQ(Trim("\u3000 a b\t\n"), "a b");
    EXPECT_EQ(RepairUtf8("a\xC3"), "a\uFFFD");
}

TEST(Unicode, FormatsMoneyAsAtHome)
{
    EXPECT_EQ(FormatCurrency(1234.5, "usd"), "$1,234.50");
    EXPECT_EQ(FormatCurrency(1.5, "EUR"), "1,50\u00A0€");
    EXPECT_EQ(FormatCurrency(150, "JPY"), "￥150");
    EXPECT_TRUE(FormatCurrency(150, "XOF"));
    EXPECT_FALSE(FormatCurrency(1.5, "ZZZ"));
}

TEST(Settings, TheDataFolderOverridesAndMistakesNameTheirLine)
{
    const ScratchFolder folder;
    const auto load = [&](const std::string& text) {
        folder.Write("settings.ini", text);
        return Platform::Simulate({.dataDir = folder.path, .settingsFile = SHIPPED_SETTINGS})->settings;
    };
    // A # inside an address does not begin a comment, and both kinds of line ending are accepted.
    const Settings settings
        = load("# mine\r\n[clock]\r\nurls = https://a/?x=1#y  http://b\r\n[server.mail]\npath=post");
    EXPECT_THAT(settings.GetList("clock.urls"), ElementsAre("https://a/?x=1#y", "http://b"));
    EXPECT_EQ(settings.Get("server.mail.path"), "post");
    EXPECT_EQ(settings.Get("server.live_url"), "");

    for (const char* text :
        {"[clock]\nurl = http://a", "[clock]\nurls", "[clock]\nurls = ftp://a", "[payment]\noutcome = no"})
        EXPECT_THAT([&] { load(text); }, ThrowsMessage<StartError>(HasSubstr("settings.ini:2: "))) << text;
}

TEST(System, OpensOnlyWebAndMailAddresses)
{
    SimulatedSystem system;
    for (const char* url : {"", "/bin/sh", "file:///etc/passwd", "--help"})
        EXPECT_FALSE(system.OpenLink(url)) << url;
    EXPECT_FALSE(system.OpenMail("", "Hi", "There"));
    EXPECT_TRUE(system.OpenMail("help@host?attach=x", "a b&c", "1+1\r\n"));
    // The ? in the recipient is escaped so that it cannot begin the mail's parameters. The single
    // entry also shows that the refused calls recorded nothing.
    EXPECT_THAT(system.openedLinks, ElementsAre("mailto:help@host%3Fattach%3Dx?subject=a%20b%26c&body=1%2B1%0D%0A"));
}

} // namespace
} // namespace ct::platform
