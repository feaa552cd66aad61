/*
 * Finds the events that give staff outfits and presents them twice: as cards on the staff screen
 * and as a popup listing one event's outfits. The EventNameType is the key throughout, and the
 * helpers use it to reach that event's milestones, parameters and outfits. A click on a card sends
 * the type to "PopupStaff", which passes it on as SKIN_DETAIL and opens the popup.
 */
#include "screens/staff/skins/event_outfits.h"

#include "config/event_tables.h"
#include "config/staff_tables.h"
#include "core/game_data.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/rules/game_data_skin_staff.h"
#include "core/utils/main_game_utils.h"
#include "engine/templates/component_type.h"
#include "events/beginner_pass/event_beginner_manager.h"
#include "framework/text/localization.h"
#include "framework/views/view_manager.h"

#include <algorithm>

namespace ct {

REGISTER_COMPONENT(GroupSkinUI, Component)
REGISTER_COMPONENT(PopupSkinDetailView, BaseView)

namespace {

// Gives null when there is no manager, no input data for the event or no such table, so callers
// check before reading.
template <class Table>
const Table* TableOf(EventNameType type)
{
    const auto manager = EventBeginnerManager::Instance;
    const auto* input = manager ? manager->GetEventInputDataFromEventName(ToString(type)) : nullptr;
    return input ? input->ConfigList.Find<Table>() : nullptr;
}

bool CheckResourceInStaffStore(EventNameType type)
{
    const auto* milestones = TableOf<EventBeginnerConfig>(type);
    return milestones && std::ranges::any_of(milestones->dataArray(), [](const EventBeginnerConfigLibData* row) {
        const std::string_view outfit = ToString(RESOURCE_GROUP::SkinStaff);
        // One milestone is enough, whether the outfit is its free or its paid reward.
        return row->FreeResourceGroup == outfit || row->PaidResourceGroup == outfit;
    });
}

std::string ParamOf(EventNameType type, std::string_view param)
{
    const auto* params = TableOf<EventBeginnerSingleParamsConfig>(type);
    const EventParamRow* row = params ? params->Index_Param.Find(param) : nullptr;
    // A missing table and a missing parameter look the same to callers: both give empty text.
    return row ? row->ValueString : "";
}

std::span<const SkinStaffConfigsLibData* const> OutfitsOf(EventNameType type)
{
    // The outfits of no event are grouped under the empty name.
    const std::string eventName = ParamOf(type, "EventName");
    if (eventName.empty())
        return {};
    return SkinStaffConfigs::Instance->Group_EventNameGroup.Find(eventName);
}

void Introduce(EventNameType type, Label& title, Label& description, Image& picture)
{
    title.SetKey(ParamOf(type, "EventName"));
    description.SetKey(ParamOf(type, "EventDescription"));
    // The picture is filed among the outfits under the event type's own name, not under the
    // "EventName" parameter used for the title.
    picture.SetSprite(MainGame::Utils().GetSpriteFromGeneralResourceData(RESOURCE_GROUP::SkinStaff, ToString(type)));
}

} // namespace

std::vector<EventNameType> EventsWithOutfits()
{
    std::vector<EventNameType> events;
    // Walks the numeric values from 1 up to, but without, Total, so the result follows the order
    // of the enum and value 0 is not asked about.
    for (int value = 1; value < static_cast<int>(EventNameType::Total); ++value) {
        if (const auto type = static_cast<EventNameType>(value); CheckResourceInStaffStore(type))
            events.push_back(type);
    }
    return events;
}

void GroupSkinUI::InitData(EventNameType type)
{
    // Kept for OnClickDetail, which has no other way to know which event the card shows.
    eventType = type;
    GetNode()->Name = ToString(type);
    Introduce(type, *TxtTitle, *TxtOutfitDes, *ImgOutfit);
    const auto outfits = OutfitsOf(type);
    const auto owned = std::ranges::count_if(
        outfits, [](const SkinStaffConfigsLibData* skin) { return GameData::SkinStaff().SkinOwners(skin->SkinName); });
    // With 2 of 5 outfits owned the fraction reads "2/5". An event without outfits has no fraction
    // to write.
    if (!outfits.empty())
        TxtOwned->SetText(Localize("OwnedValue", Format("{0}/{1}", owned, outfits.size())));
}

void GroupSkinUI::OnClickDetail()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    // Goes through the staff screen because the card is a Component, not a view that opens popups
    // itself.
    ViewManager::SendEvent("PopupStaff", "SHOW_SKIN_DETAIL", eventType);
}

void PopupSkinDetailView::OnUIEvent(std::string_view viewName, std::string_view message, const Payload& eventData)
{
    const auto type = eventData.As<EventNameType>();
    // Events for other views, other messages and payloads that hold no event type leave the popup
    // as it is.
    if (viewName != ViewName || message != "SKIN_DETAIL" || !type)
        return;
    Introduce(*type, *TxtTitle, *TxtSkinDes, *ImgSkin);
    // With 0 fragments required, the cell hides its fragment counter, and false leaves the outfit
    // unselected.
    cells.Show(PrefabSkinItemUI, OutfitsOf(*type),
        [](SkinItemUI& cell, const SkinStaffConfigsLibData* skin) { cell.InitData(skin->SkinName, false, 0, 0); });
}

void PopupSkinDetailView::OnclickClose()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    BasicAction(BASIC_ACTION_TYPE::BACK);
}

} // namespace ct
