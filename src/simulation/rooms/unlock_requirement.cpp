/*
 * Runs the sign that stands in a closed area until the area opens. CheckPassTier looks up the tier
 * and stores whether it is reached; IsOpen joins that with the lock on the facility that opens the
 * area. RefreshUI turns the result into buttons and visibility, and on the first full refresh that
 * finds the area open it has the room furnished. Separately, OnUpdate offers a tutorial step for
 * signs that carry a condition.
 */
#include "simulation/rooms/unlock_requirement.h"

#include "config/tier_tables.h"
#include "config/world_map_tables.h"
#include "core/game_data.h"
#include "core/hub/main_game_config.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/game_data_tier.h"
#include "core/rules/session_data_tier.h"
#include "core/utils/main_game_utils.h"
#include "data/user_data.h"
#include "data/world_map_records.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/label.h"
#include "framework/data_controller.h"
#include "framework/enum_helpers.h"
#include "framework/text/localization.h"
#include "framework/text/localized_text.h"
#include "framework/views/view_manager.h"
#include "progression/quests/main_game_progression_quest.h"
#include "progression/tutorial/tutorial_manager.h"
#include "progression/world_map/world_map_controller.h"
#include "simulation/rooms/game_view_ui.h"
#include "simulation/rooms/inside_controller.h"

#include <algorithm>

namespace ct {
namespace {

// Ties a view to its store tab and to the facility whose purchase opens it. The two optional tabs
// tell a room's second and third areas apart, and stay empty where the room has just one.
struct RoomKey {
    IN_VIEW view = IN_VIEW::Unknown;
    STORE_TAB tab = STORE_TAB::UNKNOWN;
    FACILITY_TYPE opener = FACILITY_TYPE::Unknown;
    std::optional<SUB_TAB> secondArea, thirdArea;
};

constexpr RoomKey kRoomKeys[] = {
    {IN_VIEW::Outside, STORE_TAB::OUTSIDE_TAB, FACILITY_TYPE::OutsideFloorTile, {}, {}},
    {IN_VIEW::Kitchen, STORE_TAB::KITCHEN_TAB, FACILITY_TYPE::KitchenSink, {}, {}},
    {IN_VIEW::Hall, STORE_TAB::HALL_TAB, FACILITY_TYPE::HallTable1, SUB_TAB::SUB2_TAB, SUB_TAB::SUB3_TAB},
    {IN_VIEW::VIP1, STORE_TAB::VIP_TAB, FACILITY_TYPE::VIP1ChairTable, SUB_TAB::SUB12_TAB, SUB_TAB::SUB13_TAB},
    {IN_VIEW::VIP2, STORE_TAB::VIP_TAB, FACILITY_TYPE::VIP2ChairTable, SUB_TAB::SUB22_TAB, SUB_TAB::SUB23_TAB},
    {IN_VIEW::VIP3, STORE_TAB::VIP_TAB, FACILITY_TYPE::VIP3ChairTable, SUB_TAB::SUB32_TAB, SUB_TAB::SUB33_TAB},
};

constexpr float kDelayAfterView = 3;

RoomKey KeyOf(IN_VIEW view)
{
    const RoomKey* key = std::ranges::find(kRoomKeys, view, &RoomKey::view);
    // A view outside the table gets a default key, with unknown tab and opener, rather than an
    // error.
    return key == std::end(kRoomKeys) ? RoomKey{} : *key;
}

bool IsDueInThisStage(EnumCondition condition)
{
    const auto stage = EnumHelpers<WorldMapStageName>::Convert(UserData::WorldMapDataMain().CurrentStageName);
    return (condition == EnumCondition::CleanVIP1 && stage == WorldMapStageName::Stage2)
        || (condition == EnumCondition::CleanVIP2 && stage == WorldMapStageName::Stage3)
        || (condition == EnumCondition::CleanVIP3 && stage == WorldMapStageName::Stage4);
}

/// Such as "Little Italy Lv.2".
std::string StageText(std::string_view tierName)
{
    const TierLibData* row = GameData::Tier().TierLibDataByName(tierName);
    const WorldMapConfigLibData* stage = row ? MainGame::Config().GetWorldMapConfigByTierType(row->TierType) : nullptr;
    // Either lookup may fail, and the text is then empty.
    if (!stage)
        return {};
    const int32_t level = GameData::Tier().GetLevelInTier(row->TierType, row->TierName);
    return LocalizedText::FirstWordToUpper(Localize(stage->StageLocalize + "_LV", level));
}

} // namespace

REGISTER_COMPONENT(UnlockRequirement, Component)

FACILITY_TYPE UnlockRequirement::ConditionUnlocked() const
{
    return KeyOf(View).opener;
}

int32_t UnlockRequirement::SlotIndex() const
{
    constexpr int32_t kSlotsPerArea = 100;
    const RoomKey key = KeyOf(View);
    // An empty optional never equals a tab, so a room without further areas is always area 0. In
    // the hall, SUB3_TAB gives area 2 and thus the first slot plus 200.
    const int32_t area = SubTab == key.thirdArea ? 2 : SubTab == key.secondArea ? 1 : 0;
    return GameDataFacility::kFirstSlot + area * kSlotsPerArea;
}

SessionStore UnlockRequirement::Session() const
{
    const RoomKey key = KeyOf(View);
    SessionStore session;
    session.StoreStab = key.tab;
    if (key.secondArea)
        session.SubTab = SubTab;
    return session;
}

Routine UnlockRequirement::RefreshOnceLoaded()
{
    // RefreshUI does nothing while a scene loads, so an earlier call would be lost. This first
    // refresh skips the cleaning, as the controller furnishes the rooms itself at the start.
    co_await Until([] { return !WorldMapController::IsLoadingScene(); });
    RefreshUI(true);
}

void UnlockRequirement::CheckPassTier()
{
    tier = GameData::Tier().TierLibDataByUnlock(ToString(DiningArea));
    // An area without a tier row has no tier to reach, so it passes and shows the name of its view
    // instead.
    passTier = true;
    ObjTitleRequire->SetActive(tier != nullptr);
    if (!tier) {
        TxtRequire->SetKey(ToString(View));
        return;
    }
    TxtRequire->SetRichText(MainGame::Utils().GetStringWithParam("ReachLevelValue", StageText(tier->TierName)));
    passTier = GameData::Tier().PassRequiredTier(tier->TierName);
}

bool UnlockRequirement::IsOpen() const
{
    // Uses the stored passTier, so a newly reached tier counts only after the next CheckPassTier.
    // Before the sign is created passTier is false and the area reads as closed.
    return passTier && !GameData::Facility().CheckLockFromType(ConditionUnlocked(), SlotIndex());
}

void UnlockRequirement::RefreshUI(bool skipClean)
{
    if (WorldMapController::IsLoadingScene())
        return;
    CheckPassTier();
    ObjBtnClean->SetActive(passTier);
    ObjBtnView->SetActive(!passTier);
    unlockedRequirement = IsOpen();
    SetActive(!unlockedRequirement);

    // Hangs on wasClean rather than on a change of unlockedRequirement, because IsViewCleaned may
    // already have set the latter. An area open since loading also comes through here once, and
    // CleanView then skips the models already initialized.
    if (!skipClean && !wasClean && unlockedRequirement) {
        // Set before the calls, so a refresh they might set off cannot clean a second time.
        wasClean = true;
        GameViewUI::Instance->InsideController->CleanView(View, DiningArea);
        MainGame::ProgressionQuest().CheckAndGenerateNewQuest();
    }
}

bool UnlockRequirement::IsMatchUnlockRequirement(IN_VIEW view, int32_t slotIndex) const
{
    return View == view && SlotIndex() == slotIndex;
}

bool UnlockRequirement::IsViewCleaned(IN_VIEW view, int32_t slotIndex)
{
    if (!IsMatchUnlockRequirement(view, slotIndex) || unlockedRequirement)
        return true;
    // The assignment is intended: an open result is kept, and later questions skip the rules until
    // RefreshUI works it out afresh.
    return unlockedRequirement = IsOpen();
}

void UnlockRequirement::OnclickView()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // The session goes in before the popup is pushed, so it is there when the popup opens.
    if (tier)
        DataController::SetSession(SESSION_TYPE::POPUP_TIER, SessionDataTier{tier->TierName, false});
    ViewManager::PushView("PopupTier", VIEW_LAYER::POPUP);
}

void UnlockRequirement::OnclickClean()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    DataController::SetSession(SESSION_TYPE::POPUP_STORE, Session());
    ViewManager::PushView("PopupStore", VIEW_LAYER::POPUP);
}

void UnlockRequirement::OnUpdate()
{
    // The left name is the member and the one before the colons is the enum, since only types and
    // namespaces are looked up there.
    if (EnumCondition == EnumCondition::Unknown)
        return;
    timeDelay -= Time::Delta();
    if (timeDelay > 0)
        return;
    if (ViewManager::CheckExistView()) {
        // An open view restarts the wait, so the tutorial step comes no sooner than three seconds
        // after the last view was seen.
        timeDelay = kDelayAfterView;
    } else if (IsDueInThisStage(EnumCondition)) {
        // The callback captures its own reference to the button, not the sign. Its parameter type
        // needs ct:: because the member hides the enum's name.
        MainGame::Tutorial().CheckTutorialTrigger(EnumCondition, [button = Ref<Button>(BtnClean)](ct::EnumCondition) {
            MainGame::Tutorial().FocusOverlayOn(button, false);
        });
    }
}

} // namespace ct
