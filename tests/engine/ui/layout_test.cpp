/*
 * Checks where boxes land, how labels fit their text, and how markup is read. Rectangles are
 * compared in canvas units with y upwards. Reading one is enough to bring the layout up to date,
 * so the tests change the tree and ask straight away. A step is needed after the window is
 * resized.
 */
#include "canvas_test.h"
#include "engine/ui/screen.h"
#include "engine/ui/widgets/label.h"

namespace ct {
namespace {

using LayoutTest = CanvasTest;

TEST_F(LayoutTest, PlacesBoxesWithoutWaitingForAFrame)
{
    Open("TestLayout");
    const std::pair<const char*, Rect> expected[] = {
        {"Corner", {{20, 1850}, {120, 1900}}},
        {"Badge", {{1060, 1900}, {1100, 1940}}},
        {"Foot", {{10, 0}, {1070, 80}}},
        {"Row", {{0, 935}, {500, 985}}},
        {"Fixed", {{5, 940}, {105, 980}}},
        {"Grid", {{0, 0}, {110, 80}}},
        {"Cell2", {{60, 50}, {110, 80}}},
        {"Cell3", {{30, 0}, {80, 30}}},
    };
    for (const auto& [name, rect] : expected)
        EXPECT_EQ(RectOf(name), rect) << name;
    // Between the end of Fixed at 105 and the row's inner edge at 495 there are 390 units. Without
    // 20 for the gaps 370 remain, of which One takes a third.
    EXPECT_NEAR(RectOf("One").Width(), 370.0f / 3, 0.01f);
    EXPECT_NEAR(RectOf("Two").max.x, 495, 0.01f);
    EXPECT_EQ(RectOf("Two").Height(), 40);
}

TEST_F(LayoutTest, FollowsChangesToTheTreeAndTheWindow)
{
    Open("TestLayout");
    // The layout is settled by a whole frame first, so the changes below have to undo a finished
    // result.
    engine.Step(kFrameSeconds);
    view->Find("Hidden")->SetActive(true);
    // The row was 50 high. The box that has just appeared is taller and stretches it.
    EXPECT_EQ(RectOf("Row").Height(), 100);
    view->Find("Fixed")->DestroyImmediately();
    // With Fixed gone the box moves up to the row's start at 5, which puts its middle at 55.
    EXPECT_EQ(view->Find("Hidden")->WorldPosition(), (Vec2{55, 960}));

    // Changing the parent keeps the box where it is on screen, but the row it left shrinks.
    view->Find("Hidden")->SetParentKeepingPlace(view);
    EXPECT_EQ(RectOf("Hidden").Center(), (Vec2{55, 960}));
    EXPECT_EQ(RectOf("Row").Height(), 30);

    machine->window->Resize({1920, 960});
    Step();
    // The canvas keeps its height of 1920 and widens with the window's shape of 2 to 1. Foot keeps
    // its margin of 10 on either side: 3840 - 20.
    EXPECT_EQ(Screen::Size(), (Vec2{3840, 1920}));
    EXPECT_EQ(RectOf("Foot").Width(), 3820);

    Part<Box>("Corner")->SetScreenRect({{100, 200}, {400, 300}});
    EXPECT_EQ(RectOf("Corner"), (Rect{{100, 200}, {400, 300}}));
}

TEST_F(LayoutTest, LabelsWrapShrinkAndOwnUpToOverflowing)
{
    Open("TestLayout");
    const float line = RectOf("Wrapped").Height();
    Part<Label>("Wrapped")->SetText("Soup of the day with a slice of bread");
    // Nearly twice the height of one line means that the text has wrapped.
    EXPECT_GT(RectOf("Wrapped").Height(), 1.9f * line);
    EXPECT_FALSE(Part<Label>("Wrapped")->Overflows());

    const Ref<Label> label = Part<Label>("Line");
    label->SetText("Soup of the day with bread");
    // At full size the text would be wider than 300, yet it fits, because the label shrinks it.
    // The longer text below is too much even for that.
    EXPECT_GT(label->PreferredSize().x, 300);
    EXPECT_FALSE(label->Overflows());
    label->SetText("Soup of the day with a slice of bread and butter");
    EXPECT_TRUE(label->Overflows());
}

TEST_F(LayoutTest, OnlyKeysFollowTheLanguageAndPlainTextIsNeverMarkup)
{
    std::string soup = "<b>Soup</b>";
    // The translator reads `soup` at each call, so changing the string stands for changing the
    // language.
    Label::SetTranslator([&](std::string_view) { return soup; });
    Open("TestLayout");
    // Set from code, this is plain text: neither the @ nor the tag means anything, and relabelling
    // leaves it alone.
    Part<Label>("Wrapped")->SetText("@Soup <b>");
    EXPECT_EQ(Part<Label>("Line")->Text(), "Soup");
    const float height = RectOf("Line").Height();

    soup = "Zuppa\ndel giorno";
    Label::Relabel();
    EXPECT_EQ(Part<Label>("Line")->Text(), soup);
    EXPECT_GT(RectOf("Line").Height(), height);
    EXPECT_EQ(Part<Label>("Wrapped")->Text(), "@Soup <b>");
}

TEST_F(LayoutTest, ReadsNestedMarkupAndLeavesTheRestAlone)
{
    const StyledText styled = ParseMarkup("a<color=#FF000080>b<b>c</b></color></color> 1<2 <i><color=nope>");
    EXPECT_EQ(styled.text, "abc 1<2 <i><color=nope>");
    const Color red = Color::FromRgba(0xFF000080);
    // Spans count in the text without tags, with the end left out: b is 1 to 2, c is 2 to 3 and
    // also bold. The surplus closing tag vanishes, while unknown tags stay as text.
    EXPECT_EQ(styled.spans, (std::vector<platform::TextSpan>{{1, 2, red, false}, {2, 3, red, true}}));
}

} // namespace
} // namespace ct
