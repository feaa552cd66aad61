/*
 * Checks the lookup of translated texts, the choice of language and the capitalising helpers. Most
 * tests load a language into the fixture's Localization and then ask through Localize() or read
 * open labels, which take their text from the same loaded language.
 */
#include "engine/templates/templates.h"
#include "engine/ui/widgets/label.h"
#include "framework/text/localization.h"
#include "framework/text/localized_text.h"
#include "support/engine_test.h"
#include "support/faults.h"

namespace ct {
namespace {

class LocalizationTest : public EngineTest {
protected:
    Ref<Localization> texts = Templates::Instantiate("TestTexts", nullptr)->Get<Localization>();
};

TEST_F(LocalizationTest, ReadsTheFilesAndFallsBackToEnglish)
{
    texts->LoadLocalizedText(LANGUAGE::FR, false);
    EXPECT_EQ(Localize("Pie"), "Tarte salée");
    // The true asks for the English text whatever language is loaded.
    EXPECT_EQ(Localization::GetLocalizedString("Pie", true), "Pie");
    EXPECT_EQ(Localize("Hi"), "Hi\nthere");
    // Arguments are filled in once: a "{0}" that arrives inside an argument stays as it is.
    EXPECT_EQ(Localize("Slices", 2, "{0}"), "2 of {0}");
    EXPECT_EQ(Localize(" "), "");

    ExpectedFaults faults;
    EXPECT_EQ(Localize("Key"), "Localized text not found Key"); // only in the header
    EXPECT_EQ(faults.Messages.size(), 1u);
}

TEST_F(LocalizationTest, ALanguageWithoutTextsGivesEnglish)
{
    texts->LoadLocalizedText(LANGUAGE::NONE, false);
    EXPECT_EQ(Localize("Pie"), "Pie");
    texts->LoadLocalizedText(LANGUAGE::FR, false);
    // A language without texts does not displace one already loaded, so French stays current.
    texts->LoadLocalizedText(LANGUAGE::NONE, false);
    EXPECT_EQ(texts->CurrentLanguage(), LANGUAGE::FR);
    texts->LoadLocalizedText(LANGUAGE::TH, false);
    EXPECT_EQ(Localize("Pie"), "Pie");
}

TEST_F(LocalizationTest, OpenLabelsFollowTheLanguageAndTheLongestTextMode)
{
    const Ref<Node> view = Templates::Instantiate("StackWords", nullptr);
    const auto shown
        = [&] { return view->Find("Plain")->Get<Label>()->Text() + " " + view->Find("Shouted")->Get<Label>()->Text(); };
    texts->LoadLocalizedText(LANGUAGE::FR, false);
    EXPECT_EQ(shown(), "Tarte salée TARTE SALÉE!");
    texts->LoadLocalizedText(LANGUAGE::EN, true);
    EXPECT_EQ(shown(), "Pie PIE!");
    // The mode is a switch. With English loaded, labels show the longer French text, and the
    // second call brings English back.
    texts->ChangeLocalizationLongestTest();
    EXPECT_EQ(shown(), "Tarte salée TARTE SALÉE!");
    texts->ChangeLocalizationLongestTest();
    EXPECT_EQ(shown(), "Pie PIE!");
}

TEST_F(LocalizationTest, MapsTheDevicesLanguage)
{
    using enum LANGUAGE;
    // Hindi falls back to English, and Chinese without a region counts as simplified.
    for (const auto& [locale, language] :
        {std::pair{"hi_IN", EN}, {"zh", SC}, {"zh_CN", SC}, {"zh_TW", TC}, {"ja_JP", JP}, {"pt_BR", PT}}) {
        machine->simulatedSystem->locale = locale;
        EXPECT_EQ(Localization::GetSystemLang(), language) << locale;
    }
}

TEST_F(LocalizationTest, OnlyEnglishNamesTakeACapitalOnEveryWord)
{
    texts->LoadLocalizedText(LANGUAGE::FR, false);
    // French names come back unchanged, since only English capitalises each word.
    EXPECT_EQ(LocalizedText::FirstWordToUpper("épi de blé, rayon de miel"), "épi de blé, rayon de miel");
    texts->LoadLocalizedText(LANGUAGE::EN, false);
    EXPECT_EQ(LocalizedText::FirstWordToUpper("wheat ear, honeycomb"), "Wheat Ear, Honeycomb");
}

TEST(LocalizedTextTest, CapitalisesByCharacters)
{
    // The accented letters take two bytes in UTF-8, so changing case byte by byte would miss them.
    // The rest of each word is lowered, double spaces are kept, and a hyphen does not start a new
    // word.
    EXPECT_EQ(LocalizedText::FirstWordToUpper("éCLAIR  à-la mode"), "Éclair  À-la Mode");
    // Only the first letter of the whole text is raised; "Du" becomes "du".
    EXPECT_EQ(LocalizedText::FirstSenceToUpper("éCLAIR Du jour"), "Éclair du jour");
    EXPECT_EQ(LocalizedText::FirstSenceToUpper(""), "");
}

} // namespace
} // namespace ct
