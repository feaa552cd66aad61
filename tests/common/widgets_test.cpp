/*
 * Plays the shared widgets inside a running game, mostly the way a player meets them: by tapping,
 * dragging, waiting and reading the text on screen. The fixture waits for the restaurant, empties
 * the layers above it and pushes the Trial view, whose fields give the tests direct access to the
 * widgets. The trial classes supply buttons, cells and counters for the tests to observe. Many
 * waits are placed just before or after a moment when something should happen, so changing a
 * duration in a widget can mean changing the waits here.
 */
#include "common/effects/fading_controller.h"
#include "common/effects/line_path_controller.h"
#include "common/effects/move_ui_object.h"
#include "common/lists/init_recycle_list_multi.h"
#include "common/resources/resource_hint_ui.h"
#include "common/stars/star_controller.h"
#include "common/stars/tier_star_controller.h"
#include "common/tooltips/tool_tip_resource_view.h"
#include "common/tooltips/tool_tip_view.h"
#include "common/widgets/banner_scroller.h"
#include "common/widgets/text_writer.h"
#include "common/widgets/tilemap_changer.h"
#include "common/widgets/time_counter.h"
#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "data/profile_records.h"
#include "data/user_data.h"
#include "engine/assets/assets.h"
#include "engine/templates/component_type.h"
#include "engine/templates/templates.h"
#include "engine/ui/group.h"
#include "engine/ui/widgets/backdrops.h"
#include "engine/world/tilemap.h"
#include "framework/sheets/table_loader.h"
#include "framework/text/localization.h"
#include "framework/views/view_layer_controller.h"
#include "framework/views/view_manager.h"
#include "support/game_test.h"

#include <numeric>

namespace ct {

namespace {

using enum VIEW_LAYER;
using testing::ElementsAre;

int CountViews(VIEW_LAYER layer)
{
    return ViewManager::GetViewLayerController(layer)->Count();
}

// Writes its number as text, so a test can tell from the screen which items the list is showing.
class TrialCell : public ProvideDataBase<int32_t> {
public:
    Ref<Label> TxtNumber;
    FIELDS(TxtNumber)

    void ScrollCellDataCallback(const int32_t& number) override { TxtNumber->SetText(Format("#{0}", number)); }
};
REGISTER_COMPONENT(TrialCell, Component)

class TrialPopupView : public BaseView {
public:
    // Named after the count before the push, so the first is TrialPopup0 and the next TrialPopup1.
    void OpenPopup() { ViewManager::PushView(Format("TrialPopup{0}", CountViews(POPUP)), POPUP); }
    HANDLERS(OpenPopup)
};
REGISTER_COMPONENT(TrialPopupView, BaseView)

class TrialView : public TrialPopupView {
public:
    Ref<Box> Purse;
    Ref<ResourceHintUI> Reward;
    Ref<TimeCounter> Countdown;
    Ref<StarController> Stars;
    Ref<TierStarController> Tier;
    Ref<TierStarController> TierArc;
    Ref<BannerScroller> Banners;
    Ref<InitRecycleList> Numbers;
    Ref<InitRecycleListMulti> Mixed;
    Ref<TextWriter> Writer;
    FIELDS(Purse, Reward, Countdown, Stars, Tier, TierArc, Banners, Numbers, Mixed, Writer)

    int Arrivals = 0;

    void Collect()
    {
        ToolTipView::ShowMessage("ContinueUpgradingRestaurant", {"Tin 2"});
        ToolTipView::ShowResourceValue(GeneralResourceData(RESOURCE_CONSUMABLES::Cash, 1500));
        ToolTipView::ShowItemLevel("LevelNumber", {"Staff|Mile|2"});
        // The callback runs once per flight, not once per flying picture, so a finished collection
        // adds 2 to Arrivals.
        for (const float y : {300.0f, 600.0f})
            ToolTipView::PlayEffectCollectResource(Sprite("icon/cash"), 20, {800, y}, *Purse, [this] { ++Arrivals; });
    }

    void SpeakTurkish()
    {
        // The stored setting is what a relaunch picks up. The texts are loaded before the views
        // are told, or they would relabel themselves from the old language.
        UserData::Language().LangCurrent = ToString(LANGUAGE::TR);
        Localization::Instance->LoadLocalizedText(LANGUAGE::TR, true);
        MainGame::Utils().ProcessWhenLanguageChange();
    }
    HANDLERS(Collect, SpeakTurkish)
};
REGISTER_COMPONENT(TrialView, TrialPopupView)

class WidgetsTest : public GameTest {
protected:
    WidgetsTest()
        : GameTest(Options())
    {
    }

    static PlaythroughOptions Options()
    {
        // Options runs while the base class is being constructed, so the test assets are mounted
        // before the game starts. The static makes that happen once, however many tests run.
        [[maybe_unused]] static const bool isMounted = (Assets::Mount("tests/assets"), true);
        const char* shots = std::getenv("CT_SHOTS");
        // An unset variable gives a null pointer, which must not become a string, hence the empty
        // fallback.
        return {.canDraw = true, .shotFolder = shots ? shots : ""};
    }

    void SetUp() override
    {
        game.WaitForRestaurant();
        // Views left on these layers would spoil the counts that the tests compare with exact
        // numbers.
        for (const VIEW_LAYER layer : {POPUP, HINT, TUTORIAL})
            ViewManager::ClearAllView(layer);
        trial = ViewManager::PushView("Trial", MAIN).As<TrialView>();
        game.Step();
    }

    // The path must lead to an open node, as the result of Find is used without a check.
    static std::string Text(std::string_view path) { return Sight::TextOf(*Sight::Find(path)); }

    Ref<TrialView> trial;
};

TEST_F(WidgetsTest, PopupsStackOverABlurOfTheRoomAndTheBackKeyClosesThemInTurn)
{
    const Ref<Tilemap> floor = Templates::Instantiate("TrialRoom", nullptr)->GetInChildren<Tilemap>();
    // Each round presses the button in the view that the round before opened, which stacks three
    // popups.
    for (const char* view : {"Trial", "TrialPopup0", "TrialPopup1"}) {
        game.Tap(Format("{0}/BtnPopup", view));
        game.Wait(0.5);
        // The room must stay visible until the blur has captured it, and that happens in Draw.
        // Waiting alone is not enough, so the test draws by hand before expecting the floor to be
        // off.
        EXPECT_TRUE(floor->IsEnabled()) << "the blur has no picture yet";
        game.GameEngine().Draw();
        game.Wait(0.5);
        EXPECT_FALSE(floor->IsEnabled());
    }
    game.Shot("popups.png");
    // `left` is the number of popups remaining after the key press. Closing one makes the blur
    // beneath it wait for a new picture, and nothing is drawn in this loop, so one keeps waiting
    // until the last popup is gone.
    for (int left = 2; left >= 0; --left) {
        EXPECT_TRUE(Sight::Find(Format("TrialPopup{0}", left))->GetInChildren<FrozenBlur>());
        game.Back();
        game.Step(2);
        EXPECT_EQ(CountViews(POPUP), left);
        EXPECT_EQ(FrozenBlur::IsAnyWaiting(), left > 0);
    }
    EXPECT_TRUE(floor->IsEnabled());

    floor->Get<TilemapChanger>()->ChangeTile(2);
    // A number without a tile leaves the last valid choice in place.
    floor->Get<TilemapChanger>()->ChangeTile(9);
    EXPECT_EQ(floor->Get<TilemapChanger>()->TilePairList[0].CurTile.Name(), "world/HallFloor_02-tile");
}

TEST_F(WidgetsTest, ANewLanguageRelabelsOpenViewsAndSurvivesARelaunch)
{
    EXPECT_EQ(Text("Trial/BtnPopup"), "Buy");
    game.Tap("BtnLanguage");
    EXPECT_EQ(Text("Trial/BtnPopup"), "Satın al");
    game.Relaunch();
    // The trial view has to be put up again after the relaunch before its labels can be read.
    Stage("view", "Trial MAIN");
    EXPECT_EQ(Text("Trial/BtnPopup"), "Satın al");
    EXPECT_EQ(Text("Trial/BtnCollect"), "Collect");
}

TEST_F(WidgetsTest, ToastsAndFlyingResourcesPlayOutAndLeaveNothing)
{
    game.Tap("BtnCollect");
    game.Wait(0.5);
    game.Shot("toasts.png");
    EXPECT_EQ(Text("ToolTip"), "Keep improving! This opens at Tin 2. | + 1500 | Level 2");
    // Nothing has landed after 0.5 seconds, and both flights have by 1.1, while the toasts stay up
    // longer. The last check shows that no callback runs twice.
    EXPECT_EQ(trial->Arrivals, 0);
    game.Wait(0.6);
    EXPECT_EQ(trial->Arrivals, 2);
    EXPECT_TRUE(Sight::IsOpen("ToolTip")) << "the toasts are still being read";
    game.Wait(2);
    EXPECT_EQ(CountViews(HINT), 0);
    EXPECT_EQ(trial->Arrivals, 2);
}

TEST_F(WidgetsTest, ClosingTheToastsFinishesTheEffectsInFlightOnce)
{
    game.Tap("BtnCollect");
    game.Step(3);
    // Clearing the layer cuts the flights short, yet their callbacks still have to run: fewer than
    // 2 would lose a reward and more would pay it twice.
    ViewManager::ClearAllView(HINT);
    game.Wait(2);
    EXPECT_EQ(trial->Arrivals, 2);
}

TEST_F(WidgetsTest, TheBackKeyPassesTheToastsToTheCardAndThenThePopup)
{
    trial->Reward->SetResourceName({RESOURCE_CONSUMABLES::Energy, 5});
    EXPECT_EQ(Text("Trial/Reward"), "x5");
    game.Tap("Trial/Reward");
    trial->OpenPopup();
    trial->Collect();
    // The card closes first although the popup was opened after it. The toasts take no key press
    // and are still there at the end.
    game.Back();
    EXPECT_FALSE(Sight::IsOpen("ToolTipResource"));
    EXPECT_EQ(CountViews(POPUP), 1);
    game.Back();
    EXPECT_EQ(CountViews(POPUP), 0);
    EXPECT_TRUE(Sight::IsOpen("ToolTip"));
}

TEST_F(WidgetsTest, TheCardDescribesEveryKindOfResourceAndClosesForAnUnknownOne)
{
    const struct {
        // `suffix` is what the title adds after the localised name; only the facility entry has
        // one.
        const char *group, *name, *key, *suffix = "";
    } cases[] = {{"Consumables", "Diamond", "Diamond"}, {"General", "SkipAds", "SkipAds"},
        {"Facility", "HallTable1_01#10203", "HallTable1_01", " #3"}, {"Staff", "Mile", "Mile"},
        {"SkinStaff", "Mile_Sunday", "Mile_Sunday"}};
    for (const auto& each : cases) {
        ToolTipResourceView::ShowResourceHint(each.group, each.name);
        game.Step();
        // Compared without regard to case, so the card's styling of the name doesn't matter.
        EXPECT_THAT(Text("TxtResourceName"), testing::StrCaseEq(Localize(each.key) + each.suffix));
        EXPECT_TRUE(Sight::Find("ToolTipResource/ImgResource")->Get<Image>()->GetSprite()) << each.name;
        EXPECT_FALSE(Sight::Find("ObjItemInfo"));
        game.Tap("ToolTipResource/BtnClose");
    }
    // There is nothing to describe for this name, so the card must go away by itself within two
    // steps.
    ToolTipResourceView::ShowResourceHint("Staff", "Nobody");
    game.Step(2);
    EXPECT_EQ(CountViews(HINT), 0);

    ToolTipResourceView::ShowResourceHint("Facility", "VIP1ChairTable_01");
    game.Step();
    EXPECT_THAT(Text("ObjItemInfo"), testing::HasSubstr(Localize("VIP1")));
    game.Tap("ToolTipResource/BtnRoom");
    EXPECT_EQ(CountViews(HINT), 0);
}

TEST_F(WidgetsTest, TheRoomLinkSaysWhereAShutRoomOpensAndNothingWhenNoStageHasItsTier)
{
    // A stage without tables for the room knows only its floor.
    Tables::Parse("FacilityConfigs\nFacilityName\tFacilityType\nstring\tstring\nVIP2Floor_01\tVIP2Floor\n")
        ->OverrideData();
    const auto followRoomLink = [&] {
        ToolTipResourceView::ShowResourceHint("Facility", "VIP2Floor_01");
        game.Step();
        game.Tap("ToolTipResource/BtnRoom");
        // Closes the card by hand, so that a toast is the only thing left to count on the hint
        // layer.
        game.Tap("ToolTipResource/BtnClose");
        game.Step();
    };
    followRoomLink();
    EXPECT_EQ(Text("ToolTip"), "That room opens its doors at Bronze 1.");
    // Lets the first toast run out; otherwise it would be counted in the second half, which
    // expects none.
    game.Wait(3);
    ASSERT_EQ(CountViews(HINT), 0);

    // Leaves a single stage, of another tier, so the search for the stage that opens the room
    // finds nothing.
    Tables::Parse("WorldMapConfig\nIndex\tMapName\tStageName\tStageLocalize\tTierLimit\n"
                  "int\tstring\tstring\tstring\tstring\n1\tNewYork\tStage1\tNewYork_Stage1\tIRON\n")
        ->OverrideData();
    followRoomLink();
    EXPECT_EQ(CountViews(HINT), 0) << "no toast that names no stage";
}

TEST_F(WidgetsTest, TheReceiverSkipsWhatHasNoPictureAndToastsTheRest)
{
    // The second entry has no picture and takes no slot, so the cash, third in the list, lands in
    // Item2.
    MainGame::Utils().ShowResourceReceiver(
        {{RESOURCE_CONSUMABLES::Diamond, 80}, {"Staff", "Nobody", "1"}, {RESOURCE_CONSUMABLES::Cash, 9000}});
    game.Wait(0.6);
    game.Shot("receiver.png");
    EXPECT_EQ(Text("ResourceReceiver/Item2"), "x9000");
    // The toasts are read only after the receiver has been closed with the back key.
    game.Back();
    game.Wait(0.4);
    EXPECT_EQ(Text("ToolTip"), "+ 80 | + 9000");
    EXPECT_EQ(CountViews(POPUP), 0);
}

TEST_F(WidgetsTest, ALongListKeepsOnlyAScreenfulOfCells)
{
    std::vector<int32_t> numbers(10'000);
    std::iota(numbers.begin(), numbers.end(), 0);
    const Ref<RecyclingList> list = trial->Numbers->Get<RecyclingList>();
    trial->Numbers->InitData<TrialCell>(numbers, 5000, 0, 80);
    game.Wait(1);
    // Cells are 108 high, so item 5000 begins at 540000, and the 80 passed above is taken off:
    // 539920.
    EXPECT_NEAR(list->Offset().y, 5000 * 108 - 80, 1);
    // Ten drags of 500, followed one to one, lead from 539920 to 544920, just past the 544320
    // checked below.
    for (int i = 0; i < 10; ++i)
        game.DragBy("Numbers", {0, 500});
    game.Wait(3);
    EXPECT_GT(list->Offset().y, 5040 * 108);
    // Ten thousand items must not mean ten thousand nodes: cells that leave the screen are used
    // again.
    EXPECT_LE(list->GetNode()->Children().size(), 12u);

    // The old offset lies far beyond the end of three rows, so the list has to return to where
    // there are rows.
    trial->Numbers->ProcessRefreshMenuItem(std::vector{20'000, 7, 3});
    game.Wait(1);
    EXPECT_EQ(Text("Numbers"), "#3 | #7");
}

TEST_F(WidgetsTest, AMixedListPicksEachItemsCellAndFocusesOnce)
{
    std::vector<LoopMultiData<int32_t>> items;
    // Odd numbers get the second kind of cell, so the focused item, 21, must arrive in the one
    // named Fancy.
    for (int32_t number = 0; number < 50; ++number)
        items.push_back({number, number % 2 ? PrefabType::Type_02 : PrefabType::Type_01});
    std::vector<std::string> focused;
    trial->Mixed->InitData(items, 21, [&](Component& cell) { focused.push_back(cell.GetNode()->Name); });
    game.Step();
    const Vec2 place = trial->Mixed->ViewPosition();
    // Moving away and back again must not report the focus a second time.
    trial->Mixed->SetViewToCachePosition({});
    trial->Mixed->SetViewToCachePosition(place);
    EXPECT_THAT(focused, ElementsAre("Fancy"));
    EXPECT_THAT(Text("Mixed"), testing::HasSubstr("#21 | #22"));
}

TEST_F(WidgetsTest, StarsStartAgainInASecondLook)
{
    // Collects the name of the star in each active slot; slots switched off are left out, so the
    // length of the result matters too.
    const auto tierStars = [&] {
        std::vector<std::string> statuses;
        for (const Ref<Node>& slot : trial->Tier->StarTransformList) {
            if (slot->IsActiveSelf())
                statuses.push_back(slot->Children().at(0)->Name);
        }
        return statuses;
    };
    trial->Tier->SetStarForTier(0, 5);
    EXPECT_EQ(tierStars(), std::vector<std::string>(5, "StarOff"));
    trial->Tier->SetStarForMenu(5);
    EXPECT_EQ(tierStars().back(), "StarOrange");
    trial->Tier->SetStarForTier(7, 8);
    // Eight stars don't fit five slots, so the second look shows the three beyond the first five.
    // Of these, 7 - 5 = 2 are reached: one lit and the latest blinking.
    EXPECT_THAT(tierStars(), ElementsAre("Star2On", "Star2Blink", "StarOff"));

    trial->TierArc->SetStarForTier(3, 10);
    // Slot 2 is the middle one of five.
    EXPECT_NEAR(trial->TierArc->StarTransformList[2]->Position.y, -120, 0.01);
    EXPECT_LT(trial->TierArc->StarTransformList[0]->Position.x, 0);

    // Ten tints all the stars first. Seven then leaves 7 - 5 = 2 in the second look, so the third
    // star has to give up both its picture and its tint.
    trial->Stars->SetStarWithMax(10);
    trial->Stars->SetStarWithMax(7);
    EXPECT_EQ(trial->Stars->StarList[1]->Tint, trial->Stars->OrangeColor);
    EXPECT_EQ(trial->Stars->StarList[2]->GetSprite(), trial->Stars->StarOff);
    EXPECT_EQ(trial->Stars->StarList[2]->Tint, Color{}) << "an unlit star keeps no colour from the second pass";

    // Nothing is checked from here on; these calls only fill the remaining widgets for the
    // picture.
    trial->Reward->SetResourceName({RESOURCE_CONSUMABLES::Energy, 5});
    trial->Countdown->SetTimeCounter(4000);
    trial->Writer->InitConversationData({"Mile_Desc"}, "Mile");
    game.Wait(1.5);
    game.Shot("widgets.png");
}

TEST_F(WidgetsTest, ACountdownCallsBackEachPeriodAndAtItsEnd)
{
    int calls = 0;
    EXPECT_FALSE(trial->Countdown->IsActiveSelf());
    trial->Countdown->SetTimeCounter(3.5, [&] { ++calls; }, 1);
    game.Wait(3.3);
    // The periods end at 1, 2 and 3 seconds. The fourth call comes from the end at 3.5, and the
    // further wait shows that none follows.
    EXPECT_EQ(calls, 3);
    EXPECT_THAT(Text("Countdown"), testing::StartsWith("Free "));
    game.Wait(2);
    EXPECT_EQ(calls, 4);
    EXPECT_FALSE(trial->Countdown->IsActiveSelf());
}

TEST_F(WidgetsTest, ATapCompletesTheTypedLineAndTheNextGoesOn)
{
    int lines = 0, conversations = 0;
    trial->Writer->InitConversationData(
        {"Mile_Desc", "OK"}, "Mile", {}, true, [&] { ++conversations; }, [&] { ++lines; });
    game.Wait(0.2);
    // Shows that typing has begun but is far from finished, so the next tap meets an incomplete
    // line.
    EXPECT_THAT(Text("UiText").size(), testing::AllOf(testing::Gt(1u), testing::Lt(6u)));
    game.Tap("BtnContinue");
    EXPECT_EQ(Text("UiText"), Localize("Mile_Desc"));
    // With the line complete, this tap moves on to the second, which is short enough to finish
    // typing by itself in the wait below.
    game.Tap("BtnContinue");
    game.Wait(0.5);
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(conversations, 0);
    game.Tap("BtnContinue");
    EXPECT_EQ(conversations, 1);
}

TEST_F(WidgetsTest, BannersGoThereAndBackAndCopeWithLosingOne)
{
    const Ref<Node> banners = trial->Banners->GetNode();
    std::vector<float> places;
    for (int i = 0; i < 6; ++i) {
        // The longer first wait moves the samples into the pause between two moves, and 2.02 keeps
        // them there. The places are compared exactly, so a sample taken during a move would fail.
        game.Wait(i == 0 ? 2.8 : 2.02);
        places.push_back(banners->Position.y);
    }
    EXPECT_THAT(places, ElementsAre(136, 272, 136, 0, 136, 272));
    // The banners rest at 272, the third place, when the third one disappears. With that place
    // gone, the next stop is the start.
    banners->Children().back()->SetActive(false);
    game.Wait(2);
    EXPECT_EQ(banners->Position.y, 0);
}

TEST_F(WidgetsTest, EffectsRecoverFromBeingCutShort)
{
    const Ref<Node> view = ViewManager::PushView("TrialEffects", MAIN)->GetNode();
    bool isFadedOut = false;
    view->GetInChildren<FadingController>()->FadeOut([&] { isFadedOut = true; });
    const Ref<MoveUIObject> mover = view->GetInChildren<MoveUIObject>();
    std::string arrivals;
    mover->Move({}, {100, 0}, [&] { arrivals += "hidden"; });
    // Switching the mover off has to drop the running move together with its callback. If it still
    // counted as moving, the next Move would be ignored.
    mover->SetActive(false);
    mover->SetActive(true);
    mover->Move({}, {100, 0}, [&] { arrivals += "shown"; });
    // A move is already under way, so this one and its callback are discarded.
    mover->Move({}, {100, 0}, [&] { arrivals += "ignored"; });
    game.Wait(0.65);
    EXPECT_TRUE(isFadedOut);
    EXPECT_TRUE(view->Find("Fader")->Get<Group>()->BlocksInput);
    EXPECT_EQ(arrivals, "shown");
    EXPECT_TRUE(view->Find("First")->IsActiveSelf());
    // The entries appear one after another: the third is still hidden at 0.65 seconds and visible
    // at 0.8.
    EXPECT_FALSE(view->Find("Third")->IsActiveSelf());
    game.Wait(0.15);
    EXPECT_TRUE(view->Find("Third")->IsActiveSelf());
    EXPECT_FALSE(view->Find("Skipped")->IsActiveSelf());
}

TEST_F(WidgetsTest, AFlightLineFillsUpToItsMarker)
{
    const Ref<Node> view = ViewManager::PushView("TrialEffects", MAIN)->GetNode();
    const Ref<LinePathController> flight = view->GetInChildren<LinePathController>();
    // Gives the view a frame to settle before the line's rectangle is measured.
    game.Step();
    const Rect line = flight->LinePath->Get<Box>()->ScreenRect();
    const struct {
        float y, fill;
    } cases[] = {{line.min.y - 50, 0}, {line.min.y + line.Height() / 4, 0.25f}, {line.max.y + 50, 1}};
    for (const auto& each : cases) {
        flight->AirPlane->SetWorldPosition({line.Center().x, each.y});
        game.Step();
        EXPECT_NEAR(flight->LinePath->FillAmount, each.fill, 0.001) << each.y;
    }
}

} // namespace

} // namespace ct
