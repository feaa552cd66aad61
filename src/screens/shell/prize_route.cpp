/*
 * Finds where a prize can be had and opens that place through the given view. Events are tried
 * first in a fixed order, then the shop's offer, and a tooltip is the last resort. Details for the
 * target screen travel in session slots, which are set before its action is raised.
 */
#include "screens/shell/prize_route.h"

#include "common/tooltips/tool_tip_view.h"
#include "core/main_game.h"
#include "core/resources/main_game_find_resource.h"
#include "data/enums/screens.h"
#include "framework/data_controller.h"
#include "framework/views/base_view.h"

#include <algorithm>

namespace ct {
namespace {

/// An event's screen, and the tab of it on which a prize is listed.
struct PrizeSource {
    FIND_RESOURCE_FROM from;
    // For the beginner event this is the caller's own pointer, so it has to stay valid during the
    // call.
    const char* action;
    std::string_view tab;
};

} // namespace

void LeadToPrize(BaseView& view, const GeneralResourceData& prize, const char* passAction)
{
    // Built anew on each call because the first entry depends on passAction.
    const std::array events{
        PrizeSource{FIND_RESOURCE_FROM::EVENT_BEGINNER, passAction, ""},
        PrizeSource{FIND_RESOURCE_FROM::EventLDBFake_Milestone, "POPUP_EVENT_LDB_FAKE", "Milestones"},
        PrizeSource{FIND_RESOURCE_FROM::EventLDBFake_Reward, "POPUP_EVENT_LDB_FAKE", "Rewards"},
        PrizeSource{FIND_RESOURCE_FROM::EventLDBBeginner_Milestone, "POPUP_EVENT_LDB_BEGINNER", "Milestones"},
        PrizeSource{FIND_RESOURCE_FROM::EventLDBBeginner_Reward, "POPUP_EVENT_LDB_BEGINNER", "Rewards"},
    };
    const std::vector<FIND_RESOURCE_FROM> sources = MainGame::FindResource().FindResourceFrom(prize);
    for (const PrizeSource& event : events) {
        if (std::ranges::count(sources, event.from) == 0)
            continue;
        // The beginner entry has no tab, so the slot is left as it is.
        if (!event.tab.empty())
            DataController::SetSession(SESSION_TYPE::OPEN_TAB_NAME, event.tab);
        DataController::SetSession(SESSION_TYPE::FIND_MORE_RESOURCE, prize.ResourceName);
        return view.Action(event.action);
    }
    const std::string& offer = MainGame::FindResource().GetLastOfferNameFindResource();
    // An offer needs both the source and a name. A prize found only as SHOP_ITEM gets the tooltip
    // too, as that source is not considered here.
    if (std::ranges::count(sources, FIND_RESOURCE_FROM::SHOP_PACK) == 0 || offer.empty())
        return ToolTipView::ShowMessage("AvailableOnlyEvents");
    DataController::SetSession(SESSION_TYPE::OPEN_TAB_NAME, "BTN_PACK");
    DataController::SetSession(SESSION_TYPE::SHOP_MAIN_OFFER_FOCUS, offer);
    view.Action("SHOW_SHOP_MAIN");
}

} // namespace ct
