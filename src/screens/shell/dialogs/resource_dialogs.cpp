/*
 * Dialogs about a resource: what it is, how much of it is lacking, and where to get more. The
 * first two take a GeneralResourceData from a session slot in OnCreated and remember what their
 * button will need later. On a click they turn that into a destination, which is an action, a tab
 * of a screen, a tooltip or just closing. The third has fixed destinations and takes no data.
 * Where a target screen needs more than a tab name, the detail goes into a session slot before the
 * screen is opened.
 */
#include "screens/shell/dialogs/resource_dialogs.h"

#include "common/tooltips/tool_tip_view.h"
#include "core/hub/main_game_view.h"
#include "core/main_game.h"
#include "core/resources/main_game_find_resource.h"
#include "core/utils/main_game_utils.h"
#include "engine/templates/component_type.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"
#include "framework/data_controller.h"
#include "platform/log.h"

#include <algorithm>

namespace ct {

REGISTER_COMPONENT(DialogItemInfoView, DialogView)
REGISTER_COMPONENT(DialogRequestMoreResourceView, DialogView)
REGISTER_COMPONENT(DialogDevelopFindResourceView, DialogView)

namespace {

// An empty Tab means that the screen is opened by its action alone.
struct EventSource {
    FIND_RESOURCE_FROM From;
    std::string_view Action;
    std::string_view Tab;
};

/// In order of preference. The shop comes after them all.
constexpr EventSource kEventSources[] = {
    {FIND_RESOURCE_FROM::EVENT_BEGINNER, "POPUP_EVENT_BEGINNER", ""},
    {FIND_RESOURCE_FROM::EventLDBFake_Milestone, "POPUP_EVENT_LDB_FAKE", "Milestones"},
    {FIND_RESOURCE_FROM::EventLDBFake_Reward, "POPUP_EVENT_LDB_FAKE", "Rewards"},
    {FIND_RESOURCE_FROM::EventLDBBeginner_Milestone, "POPUP_EVENT_LDB_BEGINNER", "Milestones"},
    {FIND_RESOURCE_FROM::EventLDBBeginner_Reward, "POPUP_EVENT_LDB_BEGINNER", "Rewards"},
};

} // namespace

void DialogItemInfoView::OnCreated()
{
    // With nothing in the slot the comparison is false, so the find button's group stays hidden
    // unless the opener asked for it.
    const auto fromType = DataController::TakeSession<DialogItemInfoType>("DialogItemInfoType");
    ObjGroupFindItem->SetActive(fromType == DialogItemInfoType::FindItem);
    if (const auto resource = DataController::TakeSession<GeneralResourceData>("DialogItemInfoResource")) {
        // Taking the value empties the slot, so a copy is kept for OnClickFindItem.
        generalResourceData = *resource;
        ImgResource->SetSprite(MainGame::Utils().GetSpriteFromGeneralResourceData(*resource));
        TxtName->SetText(MainGame::Utils().GetResourceNameFromGeneralResourceData(*resource));
        TxtDes->SetRichText(MainGame::Utils().GetResourceDescriptionFromGeneralResourceData(*resource));
    }
}

void DialogItemInfoView::OnClickFindItem()
{
    PlayClick();
    const auto sources = MainGame::FindResource().FindResourceFrom(generalResourceData);
    const auto has = [&](FIND_RESOURCE_FROM source) { return std::ranges::count(sources, source) > 0; };
    // The first entry of the table that is among the sources wins, and the shop is not looked at
    // then. An item found both in EventLDBFake_Reward and in SHOP_ITEM therefore leads to the
    // event's "Rewards" tab.
    for (const EventSource& event : kEventSources) {
        if (!has(event.From))
            continue;
        // Must be stored before the action, which opens the screen that the name is meant for.
        DataController::SetSession(SESSION_TYPE::FIND_MORE_RESOURCE, generalResourceData.ResourceName);
        return event.Tab.empty() ? Action(std::string(event.Action)) : OpenTab(event.Tab, std::string(event.Action));
    }

    const std::string& offerName = MainGame::FindResource().GetLastOfferNameFindResource();
    // Single items come before packs. A pack also needs an offer name to focus on, so SHOP_PACK
    // with an empty name ends in the tooltip.
    if (has(FIND_RESOURCE_FROM::SHOP_ITEM)) {
        OpenTab("BTN_ITEM", "SHOW_SHOP_MAIN");
    } else if (has(FIND_RESOURCE_FROM::SHOP_PACK) && !offerName.empty()) {
        DataController::SetSession(SESSION_TYPE::SHOP_MAIN_OFFER_FOCUS, offerName);
        OpenTab("BTN_PACK", "SHOW_SHOP_MAIN");
    } else {
        ToolTipView::ShowMessage("UIText_ItemNotFound");
    }
}

void DialogRequestMoreResourceView::OnCreated()
{
    // With an empty slot goTo stays None, and the button then only makes its sound.
    if (const auto required
        = DataController::TakeSession<GeneralResourceData>(SESSION_TYPE::DIALOG_REQUEST_MORE_RESOURCE))
        SwitchUI(*required);
}

void DialogRequestMoreResourceView::SwitchUI(const GeneralResourceData& required)
{
    // Only Cash and Diamond have a destination. Another consumable still gets its picture and
    // amount, but its button reads "OK" and closes the dialog. A resource of another group leaves
    // the picture and amount untouched as well.
    const bool isConsumable = required.Group() == RESOURCE_GROUP::Consumables;
    if (isConsumable) {
        ImgResource->SetSprite(MainGame::Utils().GetSpriteFromGeneralResourceData(required));
        // The value is text already, so "50" is shown as "x50".
        TxtValue->SetText("x" + required.ResourceValue);
    }
    if (isConsumable && required.ResourceName == ToString(RESOURCE_CONSUMABLES::Cash)) {
        goTo = GO_TO::Cat_Supply;
        TxtGo->SetKey("GoTo_CatSupply");
    } else if (isConsumable && required.ResourceName == ToString(RESOURCE_CONSUMABLES::Diamond)) {
        goTo = GO_TO::Shop_Main_Currency;
        TxtGo->SetKey("GoTo_CurrencyShop");
    } else {
        Log::Info("Not support Resource = {}", required.ResourceName);
        goTo = GO_TO::Close;
        TxtGo->SetKey("OK");
    }
}

void DialogRequestMoreResourceView::OnClickBtnGo()
{
    PlayClick();
    // The action's name is made from the enumerator, so renaming Shop_Main_Currency or Cat_Supply
    // also changes the action that is raised.
    switch (goTo) {
    case GO_TO::None: return;
    case GO_TO::Shop_Main_Currency: return OpenTab("BTN_CURRENCY", ToString(goTo));
    case GO_TO::Cat_Supply: return Action(ToString(goTo));
    case GO_TO::Close: return CloseSelf();
    }
}

void DialogDevelopFindResourceView::OnBtnStorage()
{
    PlayClick();
    Action("GOTO_STORAGE");
}

void DialogDevelopFindResourceView::OnBtnItems()
{
    PlayClick();
    // The tab names are those that DialogItemInfoView uses, but the action is GOTO_SHOP_MAIN here
    // and SHOW_SHOP_MAIN there.
    OpenTab("BTN_ITEM", "GOTO_SHOP_MAIN");
}

void DialogDevelopFindResourceView::OnBtnOffers()
{
    PlayClick();
    OpenTab("BTN_PACK", "GOTO_SHOP_MAIN");
}

} // namespace ct
