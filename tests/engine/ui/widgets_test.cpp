/*
 * Checks the widgets as a player uses them: typing, sliding, switching, choosing and scrolling
 * through long lists. Each test opens a template, sends keys or touches, and reads the widget's
 * state. The lists are given a function that fills a cell for an index, and are then asked which
 * cell shows an item and where it lies.
 */
#include "canvas_test.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/recycling_list.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/text_input.h"
#include "engine/ui/widgets/toggle.h"

namespace ct {
namespace {

using WidgetsTest = CanvasTest;
using platform::Key;

TEST_F(WidgetsTest, AFieldEditsByCharactersAndKeepsItsLimit)
{
    Open("ShowroomControls");
    const Ref<TextInput> field = Part<TextInput>("Field");
    // Without focus the field takes no text, so this x never shows up.
    Send(platform::TextEvent{"x"});
    Tap("Field");
    Send(platform::TextEvent{"Ca\nfé寿司屋"});
    // The line break is dropped and the text ends after six characters, although some of them take
    // several bytes.
    EXPECT_EQ(field->Text(), "Café寿司");
    // Left and Backspace remove 寿, then Left and Delete remove é. The cursor is left after "Caf",
    // where the è goes in.
    for (const Key key : {Key::Left, Key::Backspace, Key::Left, Key::Delete})
        Send(platform::KeyEvent{key});
    Send(platform::TextEvent{"è"});
    EXPECT_EQ(field->Text(), "Cafè司");

    // The first Escape just leaves the field. The second finds no field to leave and counts as
    // going back.
    Send(platform::KeyEvent{Key::Escape});
    EXPECT_FALSE(field->IsFocused() || Input::BackPressed());
    Send(platform::KeyEvent{Key::Escape});
    EXPECT_TRUE(Input::BackPressed());
}

TEST_F(WidgetsTest, SlidersTogglesTabsAndDropdownsAnswerTheFinger)
{
    Open("ShowroomControls");
    const Ref<Slider> slider = Part<Slider>("Slider");
    Tap("Slider");
    EXPECT_EQ(slider->Value(), 50);
    // Further than the track is long, so the value stops at its upper end.
    Drag(RectOf("Knob").Center(), {500, 0});
    EXPECT_EQ(slider->Value(), 100);
    slider->SetValue(std::nanf(""));
    EXPECT_EQ(slider->Value(), 0);

    Tap("Toggle");
    EXPECT_FALSE(Part<Toggle>("Toggle")->IsOn());

    Tap("Dropdown");
    Tap("Option1"); // lies over the field
    EXPECT_EQ(Part<Dropdown>("Dropdown")->Text(), "Salad");
    EXPECT_FALSE(view->Find("Unfolded")->IsActiveSelf());

    Open("ShowroomStore");
    Tap("Kitchen");
    EXPECT_TRUE(Part<Toggle>("Kitchen")->IsOn());
    EXPECT_FALSE(Part<Toggle>("Hall")->IsOn());
}

TEST_F(WidgetsTest, ALongListReusesAFewCellsOfEachPattern)
{
    Open("TestList");
    const Ref<RecyclingList> list = Part<RecyclingList>("List");
    const Ref<Node> patterns[] = {view->Find("Short"), view->Find("Tall")};
    // One entry for each cell node ever filled, with the item it showed last, so its size tells
    // how many cells were made.
    std::map<Node*, int> shown;
    list->SetItems(1000, [&](Node& cell, int index) { shown[&cell] = index; }, [&](int i) { return patterns[i % 2]; });
    // A short and a tall item take 300 with their gaps, and there are 500 such pairs. The last gap
    // of 10 and the visible 1000 come off.
    EXPECT_EQ(list->MaxOffset().y, 500 * 300 - 10 - 1000);

    list->ScrollToItem(501, 2);
    // A little longer than the 2 seconds the scroll was given. Item 501 is odd, so it is a tall
    // one, and it now touches the top edge.
    Play(2.1);
    EXPECT_EQ(list->CellOf(501)->Get<Box>()->ScreenRect(), (Rect{{0, 1730}, {600, 1920}}));
    EXPECT_EQ(shown[list->CellOf(502)], 502);
    EXPECT_EQ(list->CellOf(502)->Name, "Short");
    EXPECT_FALSE(list->CellOf(0));
    EXPECT_LE(shown.size(), 10u);

    list->SetCount(3);
    Play(2);
    // Three items leave nothing to scroll, so the list comes back to its start.
    EXPECT_EQ(list->Offset(), Vec2{});
    EXPECT_TRUE(list->CellOf(2));
    EXPECT_FALSE(list->CellOf(3));
}

TEST_F(WidgetsTest, AListFindsItemsWhoseSizeIsKnownOnlyOnceFilled)
{
    Open("TestList");
    const Ref<RecyclingList> tiles = Part<RecyclingList>("Tiles");
    // Heights are set while filling, so the list cannot know beforehand how far down an item lies.
    tiles->Show<Box>(100, [](Box& cell, int index) { cell.SetHeight(index % 2 ? 150 : 60); });
    tiles->ScrollToItem(49);
    EXPECT_EQ(tiles->CellOf(49)->Get<Box>()->ScreenRect(), (Rect{{200, 250}, {400, 400}}));
    tiles->ScrollToItem(99);
    // The last item cannot rise to the top, as nothing follows it. It rests on the bottom edge.
    EXPECT_EQ(tiles->CellOf(99)->Get<Box>()->ScreenRect(), (Rect{{0, 0}, {200, 150}}));
}

} // namespace
} // namespace ct
