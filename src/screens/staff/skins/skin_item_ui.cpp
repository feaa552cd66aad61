/*
 * Draws one outfit in a list and, when asked, opens its popup, handing over the name through a
 * session slot.
 */
#include "screens/staff/skins/skin_item_ui.h"

#include "core/game_data.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/rules/game_data_skin_staff.h"
#include "core/utils/main_game_utils.h"
#include "data/enums/screens.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"
#include "framework/views/base_view.h"

namespace ct {

REGISTER_COMPONENT(SkinItemUI, Component)

void SkinItemUI::InitData(const std::string& skinName, bool select, int32_t fragment, int32_t required)
{
    SkinName = skinName;
    GetNode()->Name = "Skin_" + skinName;
    ObjSelect->SetActive(select);
    ImgSkin->SetSprite(MainGame::Utils().GetSpriteFromGeneralResourceData(RESOURCE_GROUP::SkinStaff, skinName));
    ObjLock->SetActive(!GameData::SkinStaff().SkinOwners(skinName));

    // Holding 3 of 10 shows a red "3" beside "/10"; holding 10 shows a green "10". Only the label
    // that is switched on gets the number.
    const bool isShort = fragment < required;
    // A requirement of 0 or 1 hides the counter.
    ObjFragment->SetActive(required > 1);
    TxtServiceRating->SetText(Format("/{0}", required));
    TxtServiceRed->SetActive(isShort);
    TxtServiceGreen->SetActive(!isShort);
    (isShort ? TxtServiceRed : TxtServiceGreen)->SetText(std::to_string(fragment));
}

void SkinItemUI::OpenInfo(BaseView& view) const
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // Set before the action, because the popup reads the slot in its OnStart.
    DataController::SetSession(SESSION_TYPE::POP_UP_SKIN_STAFF_INFO, SkinName);
    view.Action("POPUP_SKIN_STAFF_INFO");
}

} // namespace ct
