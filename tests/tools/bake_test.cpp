/*
 * Runs the bake program as a separate process on small assets that each test writes, then reads
 * back what it wrote. BakeTest's helpers form a round trip: Write and WriteSheet fill the input
 * folder, Bake runs the program, and Row and FirstTexel look into the index and the pack. One test
 * calls Bitmap directly instead.
 */
#include "art/bitmap.h"
#include "audio/wave.h"
#include "support.h"

#include <gmock/gmock.h>

#include <iterator>
#include <map>
#include <sstream>

#include <unistd.h>

namespace ct::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Runs the real program on a tiny assets folder.
class BakeTest : public testing::Test {
protected:
    // Each colour uses a single channel, so one byte of a texel tells which of them was drawn.
    BakeTest() { Write("art/palette.css", ".teal{fill:#00A000} .tomato{fill:#F00000}"); }
    ~BakeTest() override { fs::remove_all(root); }

    void Write(const std::string& file, std::string_view text) { WriteFile(root / "in" / file, text); }
    void WriteSheet(const std::string& file, const std::string& symbols)
    {
        Write("art/" + file, "<svg>" + symbols + "</svg>");
    }

    /// What it complained of; empty if it succeeded.
    std::string Bake()
    {
        // The cache lies in the test's own folder: bakes within a test share it, different tests
        // do not.
        const std::string command = fmt::format(
            "CT_BAKE_CACHE='{0}/cache' '{1}' assets '{0}/in' '{0}/out' 2>'{0}/log'", root.string(), CT_BAKE_PROGRAM);
        // The prefix keeps a failure from reading as success when the log is empty.
        return std::system(command.c_str()) == 0 ? "" : "failed: " + ReadFile(root / "log");
    }

    std::vector<float> Row(const std::string& index, const std::string& name)
    {
        const std::string text = ReadFile(root / "out" / index);
        // The line break before the name keeps "in" from matching the end of "twin". Reading
        // starts at the tab behind the name, so index 0 is the column after it: in an atlas, 14 is
        // the offset and 15 the length of the full-size PNG.
        const size_t start = text.find('\n' + name + '\t') + name.size() + 1;
        std::istringstream line(text.substr(start, text.find('\n', start) - start));
        return {std::istream_iterator<float>(line), {}};
    }

    Texel FirstTexel(const std::string& name)
    {
        const std::vector<float> row = Row("atlases/ui.tsv", name);
        // Texel (0, 0) belongs to the border; the picture itself begins at (1, 1).
        return Bitmap::FromPng(ReadFile(root / "out/atlases/ui.pack").substr(row[14], row[15])).At(1, 1);
    }

    const fs::path root = fs::temp_directory_path() / fmt::format("bake-test-{}", getpid());
};

TEST_F(BakeTest, TrimsRecoloursSharesAndFollowsAnEditOfASharedSymbol)
{
    WriteSheet("shared/a.svg", R"(<rect id="box" x="-4" y="-6" width="8" height="6" class="teal"/>)");
    WriteSheet("ui/a.svg", R"(
        <g data-sprite="plain" data-box="-10 -10 20 20" data-scale="2"><use href="#box"/></g>
        <g data-sprite="twin" data-scale="2"><use href="#box"/></g>
        <g data-sprite="red" data-swap="teal:tomato"><use href="#box"/></g>)");
    ASSERT_EQ(Bake(), "");
    const std::vector<float> plain = Row("atlases/ui.tsv", "plain"), twin = Row("atlases/ui.tsv", "twin");
    // At scale 2 the box of 8 x 6 becomes 16 x 12 texels. Its trimmed bounds and the wider frame
    // stay in drawing units.
    EXPECT_THAT(std::vector(&plain[0], &plain[10]), ElementsAre(16, 12, -4, -6, 8, 6, -10, -10, 20, 20));
    // The twin has another frame but the same pixels, so both rows point to the same bytes.
    EXPECT_EQ(plain[14], twin[14]);
    EXPECT_EQ(FirstTexel("plain").G, 0xA0);
    EXPECT_EQ(FirstTexel("red").R, 0xF0);

    // The sheet in ui stays untouched, so plain only turns red if the bake notices a change behind
    // its reference.
    WriteSheet("shared/a.svg", R"(<rect id="box" width="8" height="6" class="tomato"/>)");
    ASSERT_EQ(Bake(), "");
    EXPECT_EQ(FirstTexel("plain").R, 0xF0);
}

TEST(BakeBitmap, HalvingKeepsThinLinesAndTheirColour)
{
    Bitmap stripes(8, 8);
    for (int y = 0; y < 8; ++y)
        stripes.At(3, y) = {255, 0, 0, 255};
    // The alpha of the one red column goes from 255 to 128, 64 and 32, while its red stays at 255
    // because clear neighbours have no weight.
    const Texel eighth = stripes.Halved(false).Halved(false).Halved(false).At(0, 0);
    EXPECT_EQ(eighth.R, 255);
    EXPECT_EQ(eighth.A, 32);
}

TEST_F(BakeTest, NamesWhatIsWrongWithASheet)
{
    const std::string dot = R"(<circle data-sprite="dot" r="3"/>)";
    const std::map<std::string, std::string> complaints{
        {dot + dot, "two pictures are named dot"},
        {R"(<g data-sprite="dot"><use href="#lost"/></g>)", "lost"},
        {R"(<circle data-sprite="dot" r="3" data-swap="teal:puce"/>)", "puce"},
        {R"(<rect data-sprite="wall" width="2100" height="9"/>)", "do not fit"},
        {"<g>", "a.svg:1"},
    };
    // Every sheet overwrites the one before, so each bake sees a single mistake.
    for (const auto& [symbols, complaint] : complaints) {
        WriteSheet("ui/a.svg", symbols);
        EXPECT_THAT(Bake(), HasSubstr(complaint));
    }
}

TEST_F(BakeTest, ASoundGetsItsLoudnessAndATuneWholeBars)
{
    Write("audio/a.sounds", "sound beep -20\n  sine 1000 for=.5 decay=0\n");
    Write("audio/waltz.abc", "X:1\nM:3/4\nL:1/4\nQ:1/4=120\nK:C\nCEG|c2z|\n");
    ASSERT_EQ(Bake(), "");
    // At 1 kHz, a sine on both speakers reads as many LUFS as its peak has decibels.
    EXPECT_NEAR(Wave::Decode(ReadFile(root / "out/audio/beep.ogg")).Peak(), -20, 0.5);
    EXPECT_EQ(Row("audio/lengths.tsv", "beep")[0], 0.5);
    // Two bars of three beats at 120 beats a minute: 6 x 0.5 = 3 seconds.
    EXPECT_EQ(Row("audio/lengths.tsv", "waltz")[0], 3);

    Write("audio/a.sounds", "sound beep -20\n  sine 1000 fro=.5\n");
    EXPECT_THAT(Bake(), HasSubstr("fro"));
}

} // namespace
} // namespace ct::bake
