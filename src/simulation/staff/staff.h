#pragma once

#include "data/enums/resources.h"
#include "data/enums/restaurant.h"
#include "engine/scene/component.h"

#include <array>

namespace ct {

class AIMovement;
class ChatBubble;
class Point;
class RigSkeletonControl;
class StaffHeadIcon;
class StaffSkillEffect;
class Table;
struct StaffConfigsLibData;
enum class EnumAnim : int32_t;

/// A hired member in the scene: their bonuses and skills, their daydreams, the player's tap and their leaving.
/// The work itself is in the roles (staff_roles.h).
class Staff : public Component {
public:
    MEMBER_ENUM(StaffStatus, Free, Busy, Distracted, Lazy, Fire, Leaving, Total);
    using Arrival = std::function<void(Ref<Point>)>;

    std::string StaffName;
    std::string Gender;
    Ref<Point> WorkPlace;
    std::vector<SERVES_TYPE> Serves;
    std::vector<IN_VIEW> ServeViews;
    Ref<ct::ChatBubble> ChatBubble;
    Ref<ct::StaffSkillEffect> StaffSkillEffect;
    Ref<ct::StaffHeadIcon> StaffHeadIcon;
    /// Where the current task leads.
    Ref<Point> PointDes;
    std::string RigNameBack;
    bool IsFire = false;
    StaffStatus Status = StaffStatus::Free;

    bool CanServe(SERVES_TYPE job) const;
    bool CanServe(SERVES_TYPE job, IN_VIEW room) const;

    /// Starts a task there; the role decides what happens on arrival.
    virtual void ProcessRequest(Ref<Point> point);
    /// Ends the task and walks back to the work place.
    virtual void SetStaffFree(Arrival action = {});
    virtual void ServeTable(Ref<Table>) { }
    virtual void DishUpMenu(bool /*pizza*/) { }

    // Bonuses are fractions.
    virtual float CookingFaster() const { return 0; }
    float CashierFaster() const { return cashier.Total(); }
    float SweepingFaster() const { return sweeping.Total(); }
    float WashsingFaster() const { return washing.faster; }
    float CustomerIncomeFaster() const { return customerCome.faster; }
    float CustomerIncomeSkillSpeed() const { return customerCome.skillSpeed; }
    void ReCalculateProperties();
    void ActiveStaffActiveSkillIcon(int64_t seconds);
    void ActiveStaffNoDistractionIcon(int64_t seconds);

    /// Puts on the outfit in use.
    void LoadSkin();
    void ChangeSkin(std::string_view skinName);
    void SetTarget(Ref<Point> point, Arrival action);
    void ClearAction();

    void OnclickMe();

protected:
    /// A standing bonus, and a skill that adds to it for a while.
    struct Talent {
        float faster = 0;
        float skillTime = 0;
        float skillSpeed = 0;

        float Total() const { return faster + skillSpeed; }
    };

    void OnUpdate() override;
    /// Walks, or carries, to the point. `action` is called once, on arrival.
    void GoTo(Ref<Point> point, EnumAnim gait, Arrival action);
    /// Plays a clip at the pace of the member's bonuses.
    void Perform(EnumAnim anim, Ref<Node> lookAt = nullptr);
    bool CooksPizza() const;
    bool CooksFood() const;

    Talent walking;
    Talent sweeping;
    Talent customerCome;
    Talent cooking;
    Talent cashier;
    Talent washing;

private:
    /// Set the public fields while the node is still hidden.
    void OnCreated() override;
    static int64_t BoostSecondsLeft(BoostType boost);
    void UpdateStatus();
    void Arrive(Ref<Point> point);
    void CallbackActionFree();
    void PreProcessSkeletonDataAsset(EnumAnim anim);

    // staff_distraction.cpp
    void CheckDistracted();
    void GotoDistractedPoint();
    Routine CoroutineStartle();
    void DropItem();

    // staff_talents.cpp
    std::array<Talent*, 6> Talents() { return {&walking, &sweeping, &customerCome, &cooking, &cashier, &washing}; }
    Talent* TalentWithBonus(std::string_view property);
    Talent* TalentWithSkill(std::string_view property);
    void CalculateProperties();
    void CalculatePropertiesSkill(bool force);
    void UpdateSkillTime();
    /// Brings the pace of the current walk or clip up to date.
    void CalculateRigAnimateSpeed();

    const StaffConfigsLibData* configStaff = nullptr;
    Ref<AIMovement> aIMovement;
    Ref<RigSkeletonControl> rigSkeletonControl;
    Arrival onArrival;
    float timeDistractedCount = 0;
    bool isRigDataBack = false;
    EnumAnim curAnim{};
};

} // namespace ct
