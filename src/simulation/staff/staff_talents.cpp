/*
 * Works out how much faster a member does each kind of work. A Talent has a lasting part, rebuilt
 * from the rows of the member and their outfit, and a timed skill part that is rolled, boosted or
 * forced and then counted down. The property name in a row decides which part it feeds, so one
 * list of rows serves both passes. CalculateRigAnimateSpeed turns the result into a pace for the
 * current animation and has to run again after either part changes.
 */
#include "config/staff_tables.h"
#include "core/game_data.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/game_data_skin_staff.h"
#include "core/rules/game_data_staff.h"
#include "engine/scene/time.h"
#include "framework/enum_helpers.h"
#include "platform/platform.h"
#include "simulation/characters/ai_movement.h"
#include "simulation/characters/staff_effects.h"
#include "simulation/staff/staff.h"

namespace ct {
namespace {

float Fraction(int32_t percent)
{
    return static_cast<float>(percent) / 100;
}

float FromFacilities(FACILITY_PROPERTIES property)
{
    return GameData::Facility().GetPropertiesPercent(property);
}

} // namespace

// Returns null for names that grant no lasting bonus, skill names among them; CalculateProperties
// skips those rows.
Staff::Talent* Staff::TalentWithBonus(std::string_view property)
{
    switch (EnumHelpers<STAFF_PROPERTIES>::Convert(property)) {
    case STAFF_PROPERTIES::SWEEPING_FASTER: return &sweeping;
    case STAFF_PROPERTIES::WALKING_SPEED: return &walking;
    case STAFF_PROPERTIES::WASHING_FASTER: return &washing;
    case STAFF_PROPERTIES::CASHIERING_FASTER: return &cashier;
    case STAFF_PROPERTIES::COOKING_FASTER: return &cooking;
    case STAFF_PROPERTIES::CUSTOMER_COME_FASTER: return &customerCome;
    default: return nullptr;
    }
}

// Washing has no skill, so it gains no timed part here, and the animation speed reads only
// washing.faster.
Staff::Talent* Staff::TalentWithSkill(std::string_view property)
{
    switch (EnumHelpers<STAFF_PROPERTIES>::Convert(property)) {
    case STAFF_PROPERTIES::SWEEPING_SKILL: return &sweeping;
    case STAFF_PROPERTIES::WALKING_SKILL: return &walking;
    case STAFF_PROPERTIES::CASHIERING_SKILL: return &cashier;
    case STAFF_PROPERTIES::COOKING_SKILL: return &cooking;
    case STAFF_PROPERTIES::CUSTOMER_SKILL: return &customerCome;
    default: return nullptr;
    }
}

void Staff::ReCalculateProperties()
{
    // Both parts are renewed before the speed, which is computed from them. Skills are rolled
    // here, not forced, unless a boost is running.
    CalculateProperties();
    CalculatePropertiesSkill(false);
    CalculateRigAnimateSpeed();
}

void Staff::ActiveStaffActiveSkillIcon(int64_t seconds)
{
    StaffHeadIcon->SetSkillIcon(static_cast<float>(seconds));
    // `seconds` only feeds the icon. The skill's length comes from BoostSecondsLeft, so the boost
    // must already be running for the skills to be certain.
    CalculatePropertiesSkill(false);
    CalculateRigAnimateSpeed();
}

void Staff::ActiveStaffNoDistractionIcon(int64_t seconds)
{
    StaffHeadIcon->SetBoosterIcon(static_cast<float>(seconds));
}

void Staff::CalculateProperties()
{
    // Without this reset each recalculation would add the same rows again. Running skills are left
    // alone.
    for (Talent* talent : Talents())
        talent->faster = 0;
    const auto add = [this](const auto& rows) {
        for (const auto* row : rows) {
            // Rows for the same talent add up: 10 and 15 percent give 0.25.
            if (Talent* talent = TalentWithBonus(row->Properties))
                talent->faster += Fraction(row->Param1);
        }
    };
    add(GameData::Staff().StaffPropertiesLibData(StaffName));
    add(GameData::SkinStaff().SkinStaffPropertiesLibDatas(GameData::SkinStaff().SkinUsing(StaffName)));
}

void Staff::CalculatePropertiesSkill(bool force)
{
    const int64_t boostSeconds = BoostSecondsLeft(BoostType::BoostStaffSkill);
    const bool isCertain = force || boostSeconds > 0;
    for (const StaffPropertiesLibData* row : GameData::Staff().StaffPropertiesLibData(StaffName)) {
        Talent* talent = TalentWithSkill(row->Properties);
        if (!talent)
            continue;
        // Unless certain, a running skill is neither rolled again nor extended. With Param1 50,
        // Param2 20 and Param3 30, a roll of 19 gives 0.5 for 30 seconds and a roll of 20 gives
        // nothing. A boost with 90 seconds left replaces the 30 with 90.
        if (isCertain || (talent->skillTime <= 0 && platform::Current().random.Range(0, 100) < row->Param2)) {
            talent->skillTime = static_cast<float>(boostSeconds > 0 ? boostSeconds : row->Param3);
            talent->skillSpeed = Fraction(row->Param1);
        }
    }
}

void Staff::UpdateSkillTime()
{
    bool hasEnded = false;
    for (Talent* talent : Talents()) {
        // Counts down only while time is left, so each skill's end is noticed once. With 0.01
        // left, a frame of 0.02 ends it.
        if (talent->skillTime > 0 && (talent->skillTime -= Time::Delta()) <= 0) {
            talent->skillSpeed = 0;
            hasEnded = true;
        }
    }
    if (hasEnded)
        CalculateRigAnimateSpeed();
}

void Staff::CalculateRigAnimateSpeed()
{
    float speed = 1;
    float baseSpeed = 1;
    switch (curAnim) {
    case EnumAnim::Walk:
    case EnumAnim::CarryFood:
        // Walking is measured against the member's own moving speed: 2 with a bonus of 0.5 gives
        // 2.5 over a base of 2. The other animations start from 1.
        baseSpeed = configStaff->MovingSpeed;
        speed = baseSpeed + walking.Total();
        StaffSkillEffect->CheckEffectSkill(STAFF_PROPERTIES::WALKING_SKILL, walking.skillSpeed);
        break;
    case EnumAnim::CleanUp:
        speed += sweeping.Total();
        StaffSkillEffect->CheckEffectSkill(STAFF_PROPERTIES::SWEEPING_SKILL, sweeping.skillSpeed);
        break;
    case EnumAnim::Oder: speed += FromFacilities(FACILITY_PROPERTIES::ORDER_SPEED); break;
    case EnumAnim::DishWashing:
    case EnumAnim::DishWashing_Back: speed += GameData::Facility().GetWashingSpeed() + washing.faster; break;
    case EnumAnim::Cashier:
        speed += cashier.Total() + FromFacilities(FACILITY_PROPERTIES::BILL_SPEED);
        StaffSkillEffect->CheckEffectSkill(STAFF_PROPERTIES::CASHIERING_SKILL, cashier.skillSpeed);
        break;
    case EnumAnim::Cook:
    case EnumAnim::Cook_Back:
        // Uses CookingFaster instead of the talent itself, because a Cheff's version gives 0
        // unless they are cooking at their post.
        speed += FromFacilities(FACILITY_PROPERTIES::COOKING_SPEED) + CookingFaster()
            + FromFacilities(
                CooksPizza() ? FACILITY_PROPERTIES::PIZZA_MAKING_SPEED : FACILITY_PROPERTIES::FOOD_MAKING_SPEED);
        StaffSkillEffect->CheckEffectSkill(STAFF_PROPERTIES::COOKING_SKILL, cooking.skillSpeed);
        break;
    default: break;
    }
    aIMovement->SetSpeed(speed, baseSpeed);
}

} // namespace ct
