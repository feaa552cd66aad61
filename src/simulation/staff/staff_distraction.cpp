/*
 * Lets an idle staff member drift off and lets the player wake them with a tap. CheckDistracted
 * adds up frame time until a roll is due; a successful roll sends the member to a point, marks
 * them Distracted and opens the bubble. The daydream ends through the bubble's callback or through
 * OnclickMe and the startle routine, and both lead to SetStaffFree. Workers look for tasks only
 * while Free, so Status alone keeps a dreamer out of work. Waking a dreamer may also leave an item
 * behind.
 */
#include "config/staff_tables.h"
#include "core/hub/developer_switches.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "engine/scene/time.h"
#include "engine/templates/templates.h"
#include "framework/enum_helpers.h"
#include "platform/platform.h"
#include "progression/quests/main_game_daily_quest.h"
#include "progression/world_map/world_map_controller.h"
#include "simulation/characters/ai_movement.h"
#include "simulation/characters/point_controller.h"
#include "simulation/characters/staff_effects.h"
#include "simulation/game_play.h"
#include "simulation/rooms/game_view_ui.h"
#include "simulation/staff/chat_bubble.h"
#include "simulation/staff/drop_storage_item.h"
#include "simulation/staff/staff.h"
#include "simulation/staff/staff_controller.h"

namespace ct {
namespace {

constexpr float kDaydreamSeconds = 10;

int32_t RollPercent()
{
    return platform::Current().random.Range(0, 100);
}

// Chosen by the first job alone. Food and pizza cooks share one kitchen point, while any other
// job, and a member with none (Unknown), gets a point from GetDistractedPointInside.
Ref<Point> PlaceToDaydream(SERVES_TYPE mainJob)
{
    const PointController& points = GamePlay::Points();
    switch (mainJob) {
    case SERVES_TYPE::CookFood:
    case SERVES_TYPE::CookFood2:
    case SERVES_TYPE::CookFood3:
    case SERVES_TYPE::CookFood4:
    case SERVES_TYPE::CookPizza:
    case SERVES_TYPE::CookPizza2: return points.GetPoint(IN_VIEW::Kitchen, POINT_TYPE::Distracted);
    case SERVES_TYPE::Cashier: return points.GetPoint(IN_VIEW::Hall, POINT_TYPE::Distracted);
    case SERVES_TYPE::Welcome: return points.GetPoint(IN_VIEW::Outside, POINT_TYPE::Distracted);
    default: return points.GetDistractedPointInside();
    }
}

AudioLibrarySounds TouchSound(std::string_view gender)
{
    using enum AudioLibrarySounds;
    const bool first = platform::Current().random.Range(1, 3) == 1;
    if (gender == "Male")
        return first ? ui_male_staff_touching_1 : ui_male_staff_touching_2;
    return first ? ui_female_staff_touching_1 : ui_female_staff_touching_2;
}

} // namespace

void Staff::CheckDistracted()
{
    // The count is kept, not cleared, while one of these holds, so the wait goes on from where it
    // stood.
    if (!ChatBubble || IsFire || BoostSecondsLeft(BoostType::BoostNoDistraction) > 0)
        return;
    timeDistractedCount += Time::Delta();
    if (timeDistractedCount <= static_cast<float>(configStaff->DistractedTimeDelay))
        return;

    const int32_t roll = RollPercent();
    if (roll >= configStaff->DistractedPercent || Status != StaffStatus::Free) {
        // A failed roll also sets how much of the next wait is already served: roll 40 with a
        // delay of 60 starts the count at 24, leaving 36 seconds. The product is taken in 64 bits
        // so that a long delay can't overflow it.
        const int64_t headStart = int64_t{roll} * configStaff->DistractedTimeDelay / 100;
        timeDistractedCount = static_cast<float>(headStart);
        return;
    }
    GotoDistractedPoint();
    timeDistractedCount = 0;
    Status = StaffStatus::Distracted;
    StaffHeadIcon->SetActive(false);
    ChatBubble->BubbleDistract(kDaydreamSeconds, [this] {
        SetStaffFree();
        StaffHeadIcon->SetActive(true);
    });
}

void Staff::GotoDistractedPoint()
{
    // Without a point the member daydreams where they stand. The empty action means arrival
    // triggers nothing; the bubble ends the daydream.
    if (const Ref<Point> place = PlaceToDaydream(Serves.empty() ? SERVES_TYPE::Unknown : Serves.front()))
        GoTo(place, EnumAnim::Walk, {});
}

void Staff::OnclickMe()
{
    MainGame::Sound().PlaySound(TouchSound(Gender));
    if (Status != StaffStatus::Distracted && Status != StaffStatus::Lazy)
        return;
    MainGame::DailyQuest().AddDailyQuestCounter(DAILY_QUEST_CODE::WAKE_UP_STAFF, 1);

    if (Status == StaffStatus::Lazy) {
        CalculateProperties();
        // Passing true grants the member's skills without a roll, as the reward for waking a lazy
        // one.
        CalculatePropertiesSkill(true);
        SetStaffFree();
        ChatBubble->CashierLazy(false);
    } else if (ChatBubble->IsActiveBubbleChat()) {
        // A greeter has no tasks, so being woken is their only chance of a skill.
        if (CanServe(SERVES_TYPE::Welcome))
            ReCalculateProperties();
        StartRoutine(CoroutineStartle());
        ChatBubble->DisableBubbleChat();
        StaffHeadIcon->SetActive(true);
        DropItem();
    }
}

Routine Staff::CoroutineStartle()
{
    Perform(EnumAnim::Startle);
    // Holds a member who was tapped on the way to the point in place while the animation plays.
    // The hold must be lifted before SetStaffFree, or a walk started from there would be stuck.
    aIMovement->NaviMeshIsStop(true);
    co_await Seconds(aIMovement->DurationAnimation(EnumAnim::Startle));
    aIMovement->NaviMeshIsStop(false);
    SetStaffFree();
}

void Staff::DropItem()
{
    // With both switches on the roll is 0, which passes for any percentage above 0 and also gets
    // past the daily limit below.
    const int32_t roll = Developer->UseWrenko && Developer->StaffDropItemTest ? 0 : RollPercent();
    if (WorldMapController::WorldMapTypeCurrent() != WorldMapType::GamePlay || roll >= configStaff->DistractedPercent
        || EnumHelpers<RESOURCE_STORAGE>::Convert(configStaff->ResourceNameDrop) == RESOURCE_STORAGE::Unknown)
        return;
    // The luckiest roll drops even beyond the day's limit.
    if (!GamePlay::Staffs().StaffDropItem(*configStaff) && roll > 0)
        return;
    // Made a sibling of the member rather than a child, so it stays put when they walk off.
    const Ref<Node> item = Templates::Instantiate(GameViewUI::Instance->DropStorageItemPrefab, GetNode()->Parent());
    item->Get<DropStorageItem>()->InitData(configStaff->ResourceGroupDrop, configStaff->ResourceNameDrop);
    item->SetWorldPosition(GetNode()->WorldPosition());
}

} // namespace ct
