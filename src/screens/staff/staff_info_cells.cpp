/*
 * Fills two kinds of cell for a member of staff: a line about a property, with what training would
 * change, and a dish that comes with a certain level.
 */
#include "screens/staff/staff_info_cells.h"

#include "config/staff_tables.h"
#include "core/game_data.h"
#include "core/main_game.h"
#include "core/rules/game_data_menu.h"
#include "core/utils/main_game_utils.h"
#include "engine/templates/component_type.h"
#include "screens/staff/staff_properties.h"

namespace ct {

REGISTER_COMPONENT(StaffInfoPropertyItem, Component)
REGISTER_COMPONENT(StaffUnlockedReceiptItem, Component)

void StaffInfoPropertyItem::Show(const StaffPropertyLine& line)
{
    // An empty text hides the whole item; below, the next text and the next value are hidden
    // separately.
    SetActive(!line.Text.empty());
    TxtProperties1->SetRichText(line.Text);
    ObjNextText->SetActive(!line.NextText.empty());
    TxtProperties2->SetRichText(line.NextText);
    ObjNextValue->SetActive(!line.NextValue.empty());
    TxtUpgradeValue->SetText(line.NextValue);
    TxtUpgradePlusValue->SetText(line.Change);
}

void StaffUnlockedReceiptItem::LoadingUI(const StaffUnlockReceiptsLibData* row)
{
    DishName = row->DishName;
    GetNode()->Name = "Receipt_" + DishName;
    ImgDish->SetSprite(MainGame::Utils().GetSpriteFromGeneralResourceData(RESOURCE_GROUP::Menu, DishName));
    // These are the stars at which the dish comes, not the member's present ones.
    StarController->SetStarWithMax(row->StaffLevel);
    // The lock depends on owning the dish, whatever the member's level.
    ObjLock->SetActive(!GameData::Menu().MenuOwnerByName(DishName));
}

} // namespace ct
