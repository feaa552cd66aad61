/*
 * Opens dialogs through the game's view and reads the screen back through Sight: which views are
 * open and what text they show. Expected texts come from localisation keys, so the tests do not
 * spell out the wording of a language. The tests that loop over cases clear the popups after each
 * one, since a dialog left open could be found, or counted, in the next.
 */
#include "core/hub/main_game_view.h"
#include "framework/text/localization.h"
#include "framework/views/view_manager.h"
#include "support/hub_test.h"

namespace ct {
namespace {

class Dialogs : public HubTest {
protected:
    static MainGameView& View() { return MainGame::View(); }
    static std::string Shown(std::string_view path) { return Sight::TextOf(*Sight::Find(path)); }
    // Asks first whether the tooltip is open, because Shown dereferences what Find returns and
    // needs the node to exist.
    static std::string Toast() { return Sight::IsOpen("ToolTip") ? Shown("ToolTip") : ""; }
};

TEST_F(Dialogs, ACodedMessageShowsItsOwnTitleAndTextWithTheReason)
{
    using enum DIALOG_MESSAGE_INFO;
    const struct {
        DIALOG_MESSAGE_INFO code;
        std::string title, message;
    } cases[] = {
        {NetworkError, "UI_Error_Network_Error", "UI_Error_Network_Failed"},
        {CannotConnectToServer, "", "UI_Error_Cannot_Connect_To_Server"},
        {SignInApple, "UI_Error_Cannot_Complete", "UI_Error_Sorry"},
    };
    for (const auto& expected : cases) {
        View().ShowDialogMessage(expected.code, "E42");
        const Ref<Node> title = Sight::Find("DialogMessage/TxtTitle");
        // A message without a title may have no title node at all, so a missing node counts the
        // same as an empty text.
        EXPECT_EQ(title ? Sight::TextOf(*title) : "",
            expected.title.empty() ? "" : Localization::GetLocalizedString(expected.title))
            << ToString(expected.code);
        EXPECT_EQ(Shown("DialogMessage/TxtDes"), Format(Localization::GetLocalizedString(expected.message), "E42"))
            << ToString(expected.code);
        ViewManager::ClearAllView(VIEW_LAYER::POPUP);
    }
}

TEST_F(Dialogs, TheSupportDialogFallsBackToTheGeneralMessageForAccountNews)
{
    View().ShowDialogMessageWithCustomerSupport(DIALOG_MESSAGE_INFO::SaveData, "E42");
    EXPECT_TRUE(Sight::IsOpen("DialogMessageWithCustomerSupport"));
    EXPECT_THAT(Shown("DialogMessageWithCustomerSupport"),
        testing::HasSubstr(Format(Localization::GetLocalizedString("UI_Error_Sorry"), "E42")));
}

TEST_F(Dialogs, AMissingResourceLeadsWhereItCanBeHad)
{
    // openBefore is a view already on screen when the shortage is reported, openAfter the one that
    // must be open afterwards; null means none. Energy and clovers bring just the toast.
    const struct {
        std::string missing;
        const char* openBefore;
        std::string toast;
        const char* openAfter;
    } cases[] = {
        {"Consumables|Cash|750", nullptr, "Not_Enough_CashValue", "PopupCatSupply"},
        {"Consumables|Cash|750", "PopupCatSupply", "Not_Enough_CashValue", "PopupCatSupply"},
        {"Consumables|Diamond|20", nullptr, "Not_Enough_DiamondValue", "ShopMain"},
        {"Consumables|Diamond|20", "ShopMain", "Not_Enough_DiamondValue", "ShopMain"},
        {"Consumables|Energy|5", nullptr, "NeedMoreResource", nullptr},
        {"ResourceStorage|FourLeafClover|1", nullptr, "NeedMoreResource", nullptr},
    };
    for (const auto& step : cases) {
        if (step.openBefore)
            ViewManager::PushView(step.openBefore, VIEW_LAYER::POPUP);
        game.Step();
        const auto before = Sight::OpenViews().size();

        View().ShowDialogWhenRequestMoreResource(GeneralResourceData(step.missing));
        game.Step();
        const std::string amount = Split(step.missing, '|')[2];
        // The general text takes no amount, while the others are filled with the third part of the
        // resource string, such as 750 for cash.
        const std::string toast = step.toast == "NeedMoreResource" ? Localization::GetLocalizedString(step.toast)
                                                                   : Localize(step.toast, amount);
        EXPECT_THAT(Toast(), testing::HasSubstr(toast)) << step.missing;
        if (step.openAfter)
            EXPECT_TRUE(Sight::IsOpen(step.openAfter)) << step.missing;
        // A view that was already open must not be stacked twice, so one is added just when the
        // target was closed before. The tooltip counts as an open view too: from 0 views, missing
        // cash gives 0 + 1 + 1 = 2.
        const size_t added = step.openBefore || !step.openAfter ? 0 : 1;
        EXPECT_EQ(Sight::OpenViews().size(), before + added + (Sight::IsOpen("ToolTip") ? 1 : 0)) << step.missing;

        ViewManager::ClearAllView(VIEW_LAYER::POPUP);
        ViewManager::ClearAllView(VIEW_LAYER::HINT);
        game.Step();
    }
}

} // namespace
} // namespace ct
