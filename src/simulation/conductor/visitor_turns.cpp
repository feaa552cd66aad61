// The conductor lets the two kinds of visitor take turns.

#include "config/customer_tables.h"
#include "core/clock/time_controller.h"
#include "core/game_data.h"
#include "core/hub/main_single_params.h"
#include "core/main_game.h"
#include "core/rules/game_data_customer.h"
#include "core/scene_link.h"
#include "data/guest_records.h"
#include "data/parameter_records.h"
#include "data/user_data.h"
#include "data/world_map_records.h"
#include "engine/base/run_static.h"
#include "engine/scene/time.h"
#include "online/remote/country_segments_controller.h"
#include "platform/log.h"
#include "progression/tutorial/tutorial_manager.h"
#include "progression/world_map/world_map_controller.h"
#include "simulation/dining/first_quests.h"
#include "simulation/dining/visitors/visitor.h"
#include "simulation/game_play.h"
#include "simulation/rooms/game_view_ui.h"

namespace ct {

static RunStatic<bool> firstInitVisitorCountDown;

static bool IsOnRestaurantStage()
{
    return WorldMapController::WorldMapTypeCurrent() == WorldMapType::GamePlay;
}

static bool IsOnVeryFirstStage()
{
    const WorldMapDataMain& career = UserData::WorldMapDataMain();
    return IsOnRestaurantStage() && career.CurrentMapName == ToString(WorldMapRegionName::NewYork)
        && career.CurrentStageName == ToString(WorldMapStageName::Stage1);
}

static void RefreshDisplay()
{
    // Other types of map do not get the signal, although visitors may come there too.
    if (IsOnRestaurantStage())
        SceneLink::Tell().VisitorCame.Emit();
}

void GamePlay::SeedVisitorCountdowns()
{
    const MainSingleParamsTier& params = MainGame::SingleParamsTier();
    // True from the second call of the run on. The first call gives the quest visitor its opening
    // wait; later ones go through ProcessVisitor as if an ads visitor had just left.
    if (std::exchange(*firstInitVisitorCountDown, true))
        ProcessVisitor(VISITOR_TYPE::WatchAds);
    else
        visitorQuestComebackSeconds = static_cast<float>(params.VisitorWatchAdsCommingSeconds());

    const int64_t sinceLastSeries
        = TimeController::GetTimestampFromRealTime() - UserData::SingleParams().LastVisitorAdsWatchedTimestamp;
    // Has to follow the branch above, because any time left replaces what that set for the ads
    // visitor. With a comeback of 600 seconds and the last series 200 seconds ago, 400 remain; at
    // zero or less the countdown stays as it was.
    if (const int64_t left = params.VisitorWatchAdsComebackSeconds() - sinceLastSeries; left > 0)
        visitorWatchAdsComebackSeconds = static_cast<float>(left);

    Log::Info("[VisitorWatchAds]: CountrySegment: {0}", CountrySegmentsController::GetCountryTier());
    Log::Info("[VisitorWatchAds]: visitorWatchAdsComebackSeconds: {0}", visitorWatchAdsComebackSeconds);
}

bool GamePlay::IsVisitorFeatureOpen()
{
    // Once open it stays open for this object, and the quest and tutorial lookups are then
    // skipped.
    isVisitorFeatureOpen = isVisitorFeatureOpen || FirstQuests::HasServedVisitor()
        || MainGame::Tutorial().IsCompleteTutorialStep(EnumTutorialStep::ServeVisitorClaim_Click);
    return isVisitorFeatureOpen;
}

void GamePlay::CheckGenerateVisitorQuest()
{
    // The quest countdown stands still on other types of map and until the feature is open.
    if (!IsOnRestaurantStage() || !IsVisitorFeatureOpen())
        return;
    visitorQuestComebackSeconds -= Time::Delta();

    const TutorialManager& tutorial = MainGame::Tutorial();
    if (tutorial.TutorialShowing) {
        // Until the main tutorial is complete the countdown is put back to its full length on each
        // call. In a later tutorial it keeps running and only the visitor has to wait.
        if (!tutorial.IsCompleteMainTutorial())
            visitorQuestComebackSeconds
                = static_cast<float>(MainGame::SingleParamsTier().VisitorWatchAdsComebackSeconds());
    } else if (visitorQuestComebackSeconds <= 0) {
        // Null while a visitor is present. The countdown is not reset then, so the next call tries
        // again and the visitor comes as soon as one can.
        if (const VisitorQuestData* quest = GenerateVisitorQuest()) {
            CreateVisitorQuest(quest->VisitorName);
            RefreshDisplay();
        }
    }
}

void GamePlay::CheckGenerateVisitorWatchAds()
{
    // Runs down before the checks, so a visitor that falls due during a tutorial comes right after
    // it.
    visitorWatchAdsComebackSeconds -= Time::Delta();
    if (visitorWatchAdsComebackSeconds > 0 || MainGame::Tutorial().TutorialShowing || !IsVisitorFeatureOpen())
        return;
    // The first stage has no ads visitors: the turn passes to the quest visitor, and SetVisitor
    // parks this countdown at kNever.
    if (IsOnVeryFirstStage())
        return SetVisitor(VISITOR_TYPE::Quest);

    const std::string name = GenerateVisitorWatchAds();
    // Empty when a visitor is already there or the draw gives no row; the countdown stays run
    // down, so the next call asks again.
    if (name.empty())
        return;
    VisitorWatchAds = CreateVisitor();
    VisitorWatchAds->InitDataWatchAds(name);
    RefreshDisplay();
}

const VisitorQuestData* GamePlay::GenerateVisitorQuest()
{
    // The two kinds share one place: while either is present, neither generator offers another.
    return VisitorQuest || VisitorWatchAds ? nullptr : GameData::Customer().GetCustomerVisitorQuestData();
}

std::string GamePlay::GenerateVisitorWatchAds()
{
    if (VisitorQuest || VisitorWatchAds)
        return {};
    const CustomerConfigsLibData* row = GameData::Customer().GenerateCustomerConfig();
    return row ? row->CustomerName : "";
}

Ref<Visitor> GamePlay::CheckAndGenerateVisitorQuestTutorial()
{
    // A quest visitor who is already there is used again, so repeated calls do not bring a second
    // one.
    if (!VisitorQuest)
        CreateVisitorQuest(GameData::Customer().GetCustomerVisitorQuestDataTutorial()->VisitorName);
    return VisitorQuest;
}

Ref<Visitor> GamePlay::CreateVisitor()
{
    // Without that point a visitor still comes, from the front door.
    return Spawn(VisitorRigPrefab, SpawnPosition(RollSpawnSide()).value_or(Vec2{}))->Get<Visitor>();
}

void GamePlay::CreateVisitorQuest(const std::string& codeName)
{
    VisitorQuest = CreateVisitor();
    VisitorQuest->InitDataQuest(codeName);
}

// The argument is the kind whose turn is over. On a restaurant map Quest leads to WatchAds and
// WatchAds to Quest; on the event map it is WatchAds every time.
void GamePlay::ProcessVisitor(VISITOR_TYPE kind)
{
    if (WorldMapController::WorldMapTypeCurrent() == WorldMapType::EventLDBFake || kind == VISITOR_TYPE::Quest)
        SetVisitor(VISITOR_TYPE::WatchAds);
    else if (kind == VISITOR_TYPE::WatchAds)
        SetVisitor(VISITOR_TYPE::Quest);
}

void GamePlay::SetVisitor(VISITOR_TYPE kind)
{
    if (kind != VISITOR_TYPE::Quest && kind != VISITOR_TYPE::WatchAds)
        return;
    const auto delay = static_cast<float>(MainGame::SingleParamsTier().VisitorTransitionDelaySeconds());
    // One countdown gets the delay and the other kNever, so just one kind is due next. With a
    // delay of 30, a Quest turn sets 30 for the quest visitor and kNever for the ads visitor.
    visitorQuestComebackSeconds = kind == VISITOR_TYPE::Quest ? delay : kNever;
    visitorWatchAdsComebackSeconds = kind == VISITOR_TYPE::WatchAds ? delay : kNever;
}

std::string GamePlay::GetCurrentVisitorName() const
{
    // The quest visitor comes first if both are set; the name is empty if neither is.
    const Ref<Visitor> visitor = VisitorQuest ? VisitorQuest : VisitorWatchAds;
    return visitor ? visitor->VisitorData.VisitorCodeName : "";
}

void GamePlay::CheckHintVisitorWatchAds(bool forceUpdate)
{
    if (VisitorWatchAds)
        VisitorWatchAds->CheckHint(forceUpdate);
}

void GamePlay::CameraFocusVisitor()
{
    if (VisitorWatchAds)
        GameViewUI::Instance->CameraFocus(VisitorWatchAds->GetNode()->WorldPosition());
}

void GamePlay::VisitorQuestWrenko()
{
    // Passes over the countdown, the tutorial and the type of map, but still brings nobody while a
    // visitor is present.
    if (const VisitorQuestData* quest = GenerateVisitorQuest())
        CreateVisitorQuest(quest->VisitorName);
}

} // namespace ct
