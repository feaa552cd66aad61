/*
 * Moves a hired member between work place, tasks and the way out, and keeps rig, outfit and clip
 * in step. Walks go through GoTo, which stores one arrival action, and end in Arrive, which hands
 * it on. Perform is the one way to change the clip here, since it also picks the front or back rig
 * and the pace. Status governs leaving: a dismissed member goes only after becoming Free, so a
 * running task is finished first.
 */
#include "simulation/staff/staff.h"

#include "config/staff_tables.h"
#include "core/game_data.h"
#include "core/hub/main_game_config.h"
#include "core/main_game.h"
#include "core/rules/game_data_skin_staff.h"
#include "core/rules/game_data_staff.h"
#include "engine/templates/component_type.h"
#include "engine/ui/widgets/button.h"
#include "events/boosts/boost_campaign_controller.h"
#include "platform/log.h"
#include "progression/world_map/world_map_controller.h"
#include "simulation/characters/ai_movement.h"
#include "simulation/characters/point_controller.h"
#include "simulation/characters/rig_skeleton_control.h"
#include "simulation/characters/staff_effects.h"
#include "simulation/game_play.h"
#include "simulation/staff/chat_bubble.h"
#include "simulation/staff/staff_controller.h"

#include <algorithm>

namespace ct {

REGISTER_COMPONENT(Staff, Component)

void Staff::OnCreated()
{
    configStaff = GameData::Staff().StaffConfigData(StaffName);
    if (!configStaff)
        throw FaultError("no member of staff is called " + StaffName);
    RigNameBack = configStaff->SkeletonNameBack;
    aIMovement = Get<AIMovement>();
    rigSkeletonControl = Get<RigSkeletonControl>();
    rigSkeletonControl->LoadSkeletonDataAssetWithName(StaffName);
    ChatBubble = GetNode()->GetInChildren<ct::ChatBubble>();
    StaffSkillEffect = GetNode()->GetInChildren<ct::StaffSkillEffect>();
    StaffHeadIcon = GetNode()->GetInChildren<ct::StaffHeadIcon>();
    GetNode()->GetInChildren<Button>()->OnClick.Add(this, [this] { OnclickMe(); });
    GamePlay::Staffs().RegisterStaff(this);

    // SetStaffFree starts a walk at once, so the components above and the bonuses that set its
    // pace must be ready by now.
    CalculateProperties();
    SetStaffFree();
    LoadSkin();
    ActiveStaffActiveSkillIcon(BoostSecondsLeft(BoostType::BoostStaffSkill));
    ActiveStaffNoDistractionIcon(BoostSecondsLeft(BoostType::BoostNoDistraction));
}

void Staff::OnUpdate()
{
    UpdateStatus();
    CheckDistracted();
    UpdateSkillTime();
}

int64_t Staff::BoostSecondsLeft(BoostType boost)
{
    return static_cast<int64_t>(
        BoostCampaignController::GetRemainSeconds(boost, WorldMapController::WorldMapTypeCurrent()));
}

bool Staff::CanServe(SERVES_TYPE job) const
{
    return std::ranges::find(Serves, job) != Serves.end();
}

bool Staff::CanServe(SERVES_TYPE job, IN_VIEW room) const
{
    return CanServe(job) && std::ranges::find(ServeViews, room) != ServeViews.end();
}

bool Staff::CooksPizza() const
{
    return CanServe(SERVES_TYPE::CookPizza) || CanServe(SERVES_TYPE::CookPizza2);
}

bool Staff::CooksFood() const
{
    using enum SERVES_TYPE;
    return std::ranges::any_of(std::array{CookFood, CookFood2, CookFood3, CookFood4, CookAppetizers, CookAppetizers2},
        [this](SERVES_TYPE job) { return CanServe(job); });
}

void Staff::ProcessRequest(Ref<Point>)
{
    Status = StaffStatus::Busy;
    CalculateProperties();
    CalculatePropertiesSkill(false);
}

void Staff::SetStaffFree(Arrival action)
{
    PointDes = nullptr;
    // The member counts as Free from the first step back, not from arrival, so a dismissal can
    // already take effect on the way.
    Status = StaffStatus::Free;
    GoTo(WorkPlace, EnumAnim::Walk, [this, action = std::move(action)](Ref<Point> point) {
        // Idling comes first, so a clip started by `action` is not overwritten.
        CallbackActionFree();
        if (action)
            action(point);
    });
}

void Staff::CallbackActionFree()
{
    Perform(EnumAnim::Idle);
    StaffSkillEffect->DisableSkill();
}

void Staff::UpdateStatus()
{
    // Leaving takes two updates: a Free member with IsFire set becomes Fire on one and is sent to
    // the exit on the next. Changing to Leaving straight away keeps the walk from being started
    // again every frame.
    if (Status == StaffStatus::Fire) {
        const bool worksOutside = !ServeViews.empty() && ServeViews.front() == IN_VIEW::Outside;
        const Ref<Point> exit = worksOutside
            ? GamePlay::Points().GetPoint(IN_VIEW::Outside, POINT_TYPE::RemoveLeft)
            : GamePlay::Points().GetPoint(IN_VIEW::Hall, POINT_TYPE::PortalOutsideHall);
        Status = StaffStatus::Leaving;
        if (exit) {
            GoTo(exit, EnumAnim::Walk, [this](Ref<Point>) { GetNode()->Destroy(); });
        } else {
            Log::Warning("[Staff] No free way out for {}, who leaves on the spot", StaffName);
            GetNode()->Destroy();
        }
    } else if (Status == StaffStatus::Free && IsFire) {
        Status = StaffStatus::Fire;
    }
}

void Staff::SetTarget(Ref<Point> point, Arrival action)
{
    aIMovement->SetTarget(point, std::move(action));
}

void Staff::ClearAction()
{
    aIMovement->ClearAction();
}

void Staff::GoTo(Ref<Point> point, EnumAnim gait, Arrival action)
{
    // This drops an action still waiting from an earlier walk, so a walk that is cut short never
    // runs its own.
    onArrival = std::move(action);
    SetTarget(point, [this](Ref<Point> reached) { Arrive(reached); });
    Perform(gait);
}

void Staff::Arrive(Ref<Point> point)
{
    // The old target and the stored action are both cleared before the call, because the action
    // may itself start another walk through GoTo, which clearing afterwards would wipe out.
    ClearAction();
    if (const Arrival action = std::exchange(onArrival, nullptr))
        action(point);
}

void Staff::Perform(EnumAnim anim, Ref<Node> lookAt)
{
    curAnim = anim;
    // The rig has to be swapped before the clip is set on it.
    PreProcessSkeletonDataAsset(anim);
    aIMovement->SetRigAnimate(anim, lookAt);
    CalculateRigAnimateSpeed();
}

void Staff::PreProcessSkeletonDataAsset(EnumAnim anim)
{
    // Going from Walk to Cook_Back loads the back rig, and DishWashing_Back after that loads
    // nothing. If a load fails the flag stays as it was, so the next Perform tries again.
    const bool fromBehind = anim == EnumAnim::Cook_Back || anim == EnumAnim::DishWashing_Back;
    if (fromBehind == isRigDataBack
        || !rigSkeletonControl->LoadSkeletonDataAssetWithName(fromBehind ? RigNameBack : StaffName))
        return;
    isRigDataBack = fromBehind;
    // The two rigs name their skins differently, so the outfit is put on again after each swap.
    LoadSkin();
}

void Staff::LoadSkin()
{
    const std::string skin = GameData::SkinStaff().SkinUsing(StaffName);
    const SkinStaffConfigsLibData* row = MainGame::Config().GetSkinStaffConfigsLibData(skin);
    if (!row)
        return;
    // An empty front name falls back to the id of the skin itself. Without a config row the
    // present look stays.
    if (isRigDataBack)
        ChangeSkin(row->SkeletonSkinNameBack);
    else
        ChangeSkin(row->SkeletonSkinNameFront.empty() ? skin : row->SkeletonSkinNameFront);
}

void Staff::ChangeSkin(std::string_view skinName)
{
    rigSkeletonControl->ChangeSkin(skinName);
}

} // namespace ct
