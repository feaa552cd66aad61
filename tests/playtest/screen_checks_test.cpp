/*
 * Feeds small hand-made Screens to the flow and text checks, without loading the game's own
 * screens. Pantry builds two views that lead to each other through OPEN and LEAVE; each test then
 * spoils its own copy, adds source text to be scanned and compares the full list of problems in
 * whatever order they come.
 */
#include "playtest/check/screens/screen_checks.h"

#include <gmock/gmock.h>

namespace ct::check {
namespace {

using testing::HasSubstr;
using testing::UnorderedElementsAre;

Screens Pantry()
{
    Screens screens;
    screens.Templates["Pantry"] = {"view", {{"component", "PantryView"}}};
    screens.Templates["Larder"] = {"view"};
    screens.Flow.StartViewNode = "Pantry";
    screens.Flow.ViewNodes = {{"Pantry", {{.ActionName = "OPEN", .View = "Larder"}}},
        {"Larder", {{.ActionName = "LEAVE", .View = "Pantry"}}}};
    return screens;
}

TEST(ScreenChecks, FindBrokenFlow)
{
    Screens screens = Pantry();
    // SPIN is broken twice: it names itself as its next action, and its view Cellar has no
    // template.
    screens.Flow.ViewNodes[0].ViewActions.push_back({.ActionName = "SPIN", .View = "Cellar", .NextAction = "SPIN"});
    screens.Templates["Larder"].children = {{"tap", {{"on-click", "Action(LEAVE); Action(OPEN)"}}}};
    screens.Sources["pantry.cpp"] = R"(
void PantryView::OnclickGo()
{
    Action("OPEN");
    Action("LEAVE");
    Action("GOTO_" + place); // Action("COMMENT")
    other->Action("LEAVE");
    ViewManager::Action("Larder", "STAY");
    ViewManager::Action("Larder", chosen);
    ViewManager::PushView("Attic", VIEW_LAYER::POPUP);
})";
    Problems problems;
    CheckFlow(screens, problems);
    EXPECT_THAT(problems,
        UnorderedElementsAre(HasSubstr("no view \"Cellar\""), HasSubstr("SPIN loops"), HasSubstr("OPEN for Larder"),
            "pantry.cpp:5: no action LEAVE for Pantry", HasSubstr("STAY for Larder"), HasSubstr("no view \"Attic\"")));
}

TEST(ScreenChecks, FindBrokenTexts)
{
    Screens screens = Pantry();
    // Shelf is missing in Thai as well but is not expected as a problem: apart from its tags and
    // placeholder it holds just figures and signs, which need no translation.
    screens.Texts[LANGUAGE::EN]
        = {{"Jars", "{0} of {1:D2}"}, {"Pie", "Pie"}, {"Pie", "Tart"}, {"Cook", "Cook"}, {"Shelf", "<b>{0}</b>/12 ×2"}};
    screens.Texts[LANGUAGE::TH] = {{"Jars", "{0}"}, {"Pie", "Pie"}};
    screens.Templates["Larder"].children = {{"label", {{"text", "@Pie"}}}, {"label", {{"text", "@Cake"}}}};
    screens.Sources["pantry.cpp"] = R"( Localize("Jars", 1, 2); Localize("Tins"); Localize("Dish_" + name);)";
    Problems problems;
    CheckTexts(screens, problems);
    EXPECT_THAT(problems,
        UnorderedElementsAre(HasSubstr("Pie is defined"), HasSubstr("Jars has other placeholders"),
            HasSubstr("TH has no header"), HasSubstr("Cook has no translation in TH"), HasSubstr("no text Cake"),
            HasSubstr("no text Tins")));
}

} // namespace
} // namespace ct::check
