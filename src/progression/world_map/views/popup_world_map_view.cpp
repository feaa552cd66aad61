/*
 * Draws the world map with two faces, all cities or the stages of one, and plays the flight
 * between cities. Refresh takes a flight from its slot if there is one, shows the world and takes
 * off; otherwise it shows the city in regionName. The stage moves on in FlyDone, after the fare
 * was paid elsewhere, so a flight must end there exactly once. Losing focus or pausing lands it
 * early. Tapping a stage hands its names to the reward popup and remembers the city for the way
 * back.
 */
#include "progression/world_map/views/popup_world_map_view.h"

#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "data/enums/screens.h"
#include "data/user_data.h"
#include "data/world_map_records.h"
#include "engine/base/run_static.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"
#include "progression/tutorial/tutorial_manager.h"
#include "progression/tutorial/views/tutorial_view.h"
#include "progression/world_map/stage_departure.h"
#include "progression/world_map/views/session_data_world_map.h"

namespace ct {

REGISTER_COMPONENT(PopupWorldMapView, BaseView)

namespace {

constexpr size_t kStagesPerCity = 4;

/// The stage popup replaces the map, which then comes back on the same city.
RunStatic<std::string> cacheRegionName;

const std::string& CurrentRegion()
{
    return UserData::WorldMapDataMain().CurrentMapName;
}

std::string_view NameOf(const WorldMapMapData& city)
{
    return ToString(city.WorldMapRegionName);
}

bool IsDestination(const WorldMapMapData& city, std::string_view flight)
{
    // Has to build the same text as StageDeparture::FlightFrom. With no flight the text is empty
    // and matches no city.
    return flight == fmt::format("FlyTo{}", NameOf(city));
}

void ShowUnder(Node& marker, Node* parent)
{
    marker.SetParent(parent);
    marker.SetActive(true);
}

} // namespace

void PopupWorldMapView::OnStart()
{
    // The remembered city is used up here, so the next opening starts at the player's own city
    // unless another stage was tapped. It is cleared even when a flight then shows the world
    // instead.
    regionName = cacheRegionName->empty() ? CurrentRegion() : std::exchange(*cacheRegionName, {});
    Refresh();
}

void PopupWorldMapView::OnUIEvent(std::string_view viewName, std::string_view message, const Payload& eventData)
{
    if (viewName != ViewName)
        return;
    if (message == "REFRESH_UI")
        return Refresh();

    const Ref<TutorialView> overlay = MainGame::Tutorial().TutorialView;
    const auto step = eventData.As<EnumTutorialStep>();
    if (message == "Tutorial_Click" && overlay && step && *step == EnumTutorialStep::ReachWorldMap_Map_View_Click) {
        BtnTutorial->SetActive(true);
        overlay->FocusToTarget(BtnTutorial, [this] { BasicAction(BASIC_ACTION_TYPE::BACK); }, true, 0);
    }
}

void PopupWorldMapView::Refresh()
{
    // The slot was emptied at take-off, so a refresh in mid-air would find no flight, clear flyTo
    // and turn to the city face.
    if (isFlying)
        return;
    flyTo = DataController::TakeSession<std::string>(StageDeparture::kFlightSlot).value_or("");
    if (flyTo.empty())
        return ShowRegion();
    ShowWorld();
    TakeOff();
}

void PopupWorldMapView::ShowFace(SHOW_TYPE face)
{
    const bool isWorld = face == SHOW_TYPE::WorldMap;
    ObjGroupRegions->SetActive(isWorld);
    ObjGroupStages->SetActive(!isWorld);
    // Reads flyTo, which therefore has to be set before a face is shown.
    TxtTitle->SetKey(!isWorld ? regionName : flyTo.empty() ? "WorldMap_Title" : "WorldMap_InFlight");
    // The markers move between parents, so they are hidden here and the face being drawn puts back
    // those it needs.
    for (const Ref<Node>& marker : {ObjYouAreHereRegion, ObjYouAreHereStages, ObjGlow})
        marker->SetActive(false);
}

void PopupWorldMapView::ShowWorld()
{
    ShowFace(SHOW_TYPE::WorldMap);
    bool isReached = true;
    for (const WorldMapMapData& city : WorldMapMapDataList) {
        // Relies on the list being in travel order: cities up to and including the player's are
        // on, later ones off. With the player in the second of four cities, the first two are lit,
        // and a flight to the third lights that one as well.
        const bool isOn = isReached || IsDestination(city, flyTo);
        city.ObjOn->SetActive(isOn);
        city.ObjOff->SetActive(!isOn);
        if (NameOf(city) != CurrentRegion())
            continue;
        isReached = false;
        if (flyTo.empty())
            ShowUnder(*ObjYouAreHereRegion, city.ObjGroupRegion);
    }
}

void PopupWorldMapView::ShowRegion()
{
    ShowFace(SHOW_TYPE::Region);
    for (const WorldMapMapData& city : WorldMapMapDataList) {
        city.ObjGroup->SetActive(NameOf(city) == regionName);
        if (NameOf(city) != regionName)
            continue;
        BG->Tint = city.TopColor;
        BG->Gradient = city.BottomColor;
        ShowStages(city);
    }
}

void PopupWorldMapView::ShowStages(const WorldMapMapData& city)
{
    using enum WorldMapStageData::Progress;
    // A city that is not drawn with its four stages gets no progress marked on it.
    if (city.StageDataList.size() != kStagesPerCity)
        return;
    // Pins before the current stage show Passed and those after it Ahead: at Stage3 the four read
    // Passed, Passed, Current, Ahead. In a city other than the player's, no pin matches and all
    // four show Passed.
    auto progress = Passed;
    for (const Ref<WorldMapStageData>& pin : city.StageDataList) {
        if (regionName != CurrentRegion()
            || ToString(pin->WorldMapStageName) != UserData::WorldMapDataMain().CurrentStageName) {
            pin->Show(progress);
            continue;
        }
        pin->Show(Current);
        progress = Ahead;
        ShowUnder(*ObjYouAreHereStages, pin->GetNode());
        ShowUnder(*ObjGlow, pin->GetNode());
        // Moves the glow to the front of the pin's children, before the marker that was just
        // added.
        ObjGlow->SetSiblingIndex(0);
    }
}

void PopupWorldMapView::TakeOff()
{
    // Starts at 1 because the flight is drawn by the city before the destination: flying to the
    // city at index 1 switches on ObjFlyTo of index 0. If no city matches, isFlying stays false
    // and the controls stay usable.
    for (size_t index = 1; index < WorldMapMapDataList.size(); ++index) {
        if (!IsDestination(WorldMapMapDataList[index], flyTo))
            continue;
        isFlying = true;
        for (const Ref<Node>& control : ObjControlList)
            control->SetActive(false);
        WorldMapMapDataList[index - 1].ObjFlyTo->SetActive(true);
    }
}

void PopupWorldMapView::FlyDone()
{
    // Clears the flag as it tests it, so a landing forced by a pause and the regular end of the
    // flight cannot both move the player on.
    if (!std::exchange(isFlying, false))
        return;
    // Filled before MoveOn, which queues the welcome that this slot is meant for.
    DataController::SetSession(StageDeparture::kNewRegionSlot, std::string());
    StageDeparture::MoveOn();
}

void PopupWorldMapView::OnApplicationFocus(bool hasFocus)
{
    // Losing focus and pausing may both arrive for one interruption; the second finds isFlying
    // false and does nothing.
    if (!hasFocus)
        LandAtOnce();
}

void PopupWorldMapView::OnApplicationPause(bool isPaused)
{
    if (isPaused)
        LandAtOnce();
}

// The fare is paid, and the game may never come back: what is saved now has to hold the move too.
void PopupWorldMapView::LandAtOnce()
{
    if (!isFlying)
        return;
    FlyDone();
    MainGame::Utils().SaveGame(true);
}

void PopupWorldMapView::OnClickClose()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    BasicAction(BASIC_ACTION_TYPE::BACK);
}

void PopupWorldMapView::OnClickWorldMap()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    ShowWorld();
}

void PopupWorldMapView::OnClickRegions(const std::string& region)
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // An empty name stands for the player's own city.
    regionName = region.empty() ? CurrentRegion() : region;
    ShowRegion();
}

void PopupWorldMapView::OnClickStage(Ref<WorldMapStageData> stageData)
{
    if (stageData->IsLocked())
        return;
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // The names are handed over before the popup is opened, because it takes them in its OnStart.
    DataController::SetSession(SESSION_TYPE::POPUP_WORLDMAP_REWARD_DATA,
        SessionDataWorldMap{
            std::string(ToString(stageData->WorldMapRegionName)), std::string(ToString(stageData->WorldMapStageName))});
    Action("POPUP_WORLDMAP_REWARD");
    *cacheRegionName = regionName;
}

} // namespace ct
