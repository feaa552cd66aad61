/*
 * Picks one of two greetings when the popup opens: a new city with its own text and picture, or a
 * new stage with the picture and name that ShowStage fills in. Both work from the row of the
 * player's current stage; without one, an error is logged and neither group is switched.
 */
#include "progression/world_map/views/popup_world_map_welcome_view.h"

#include "config/world_map_tables.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"
#include "framework/text/localization.h"
#include "platform/log.h"
#include "progression/world_map/stage_departure.h"
#include "progression/world_map/views/world_map_pieces.h"
#include "progression/world_map/world_map_controller.h"

namespace ct {

REGISTER_COMPONENT(PopupWorldMapWelcomeView, BaseView)

void PopupWorldMapWelcomeView::OnStart()
{
    // Only the presence of a value in the slot decides; the string itself is not used.
    const bool isNewRegion = DataController::TakeSession<std::string>(StageDeparture::kNewRegionSlot).has_value();
    const WorldMapConfigLibData* stage = WorldMapController::CurrentStage();
    if (!stage)
        return Log::Error("[WorldMap]: There is no stage to welcome the player to");

    GroupRegion->SetActive(isNewRegion);
    GroupStage->SetActive(!isNewRegion);
    if (!isNewRegion)
        return ShowStage(*stage, *ImageLoc, *TextMapName);
    TextWelcome->SetText(Localize("WorldMap_WelcomeTo", Localize(stage->MapNameLocalize)));
    // The key ends in the city's name, so NewYork gives "WorldMap_GreetingNewYork".
    TextGreeting->SetKey("WorldMap_Greeting" + stage->MapName);
    ImageRegion->SetSprite(MainGame::Utils().GetSpriteFromWorldMapName(stage->MapName));
}

void PopupWorldMapWelcomeView::OnClickOK()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    Close();
}

} // namespace ct
