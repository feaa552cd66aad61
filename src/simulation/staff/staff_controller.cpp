/*
 * Turns the names of owned staff into characters in the scene and keeps the list of those at work.
 * Both the start of the game and a later hire load the rigs first and then build the character,
 * and `startGame` tells the two apart. The new member enters itself in the list through
 * RegisterStaff when it is created. Signals from the game's rules bring hires, upgrades, outfits
 * and the change of day here. The day's drops are counted by name and saved as one string after
 * every change.
 */
#include "simulation/staff/staff_controller.h"

#include "config/staff_tables.h"
#include "core/game_data.h"
#include "core/main_game.h"
#include "core/rules/game_data_staff.h"
#include "core/scene_link.h"
#include "data/parameter_records.h"
#include "data/restaurant_records.h"
#include "data/user_data.h"
#include "engine/templates/templates.h"
#include "framework/enum_helpers.h"
#include "platform/log.h"
#include "progression/tutorial/tutorial_manager.h"
#include "simulation/characters/point_controller.h"
#include "simulation/characters/point_staffs.h"
#include "simulation/game_play.h"
#include "simulation/rooms/effects.h"
#include "simulation/rooms/game_view_ui.h"
#include "simulation/staff/staff_roles.h"

#include <algorithm>

namespace ct {
namespace {

Ref<Staff> AddRole(Node& character, std::string_view staffType)
{
    switch (EnumHelpers<STAFF_TYPE>::Convert(staffType)) {
    case STAFF_TYPE::Waiter: return character.Add<Waiter>();
    case STAFF_TYPE::Assembler: return character.Add<Assembler>();
    case STAFF_TYPE::Cashier: return character.Add<Cashier>();
    case STAFF_TYPE::Cook: return character.Add<Cheff>();
    case STAFF_TYPE::Welcome: return character.Add<Welcome>();
    default: return nullptr;
    }
}

void CreateCharacter(const StaffConfigsLibData& row, bool startGame)
{
    const PointStaffs& places = *GamePlay::Instance->PointStaffs;
    const Ref<Point> workPlace = places.PointStaffWithName(row.StaffName);
    if (!workPlace)
        return;
    // Only a hire made during play starts at the door. At the start of the game, or when no such
    // point is found, the member appears at the work place.
    const Ref<Point> door
        = startGame ? nullptr : GamePlay::Points().GetPoint(IN_VIEW::Hall, POINT_TYPE::PortalOutsideHall);
    const Vec2 position = (door ? door : workPlace)->Position();

    // The node stays hidden until the fields below are filled, because Staff reads them on
    // creation and throws if StaffName matches no config row.
    const Ref<Node> character = Templates::InstantiateHidden(places.RigStaffPrefab, places.ParentStaff);
    character->Name = row.StaffName;
    character->SetWorldPosition(position);
    if (const Ref<Staff> staff = AddRole(*character, row.StaffType)) {
        staff->StaffName = row.StaffName;
        staff->Gender = row.Gender;
        staff->WorkPlace = workPlace;
        staff->Serves = GameData::Staff().StaffServes(row.StaffName);
        staff->ServeViews = GameData::Staff().StaffServesInView(row.StaffName);
    }
    if (!startGame) {
        GameViewUI::Instance->CameraFocus(position);
        if (const Ref<EffectPlacement> placement = character->Get<EffectPlacement>())
            placement->EffectDust = true;
    }
    character->SetActive(true);
}

} // namespace

StaffController::StaffController()
{
    SceneSignals& rules = SceneLink::Tell();
    // An upgrade or outfit for someone who is not in the scene is passed over. Nothing is lost, as
    // Staff works out its bonuses and skin when it is created.
    rules.StaffHired.Connect(this, [this](const std::string& name) { LoadStaffWithName(name); });
    rules.StaffUpgraded.Connect(this, [this](const std::string& name) {
        if (const Ref<Staff> staff = FindStaff(name))
            staff->ReCalculateProperties();
    });
    rules.StaffSkinChanged.Connect(this, [this](const std::string& name) {
        if (const Ref<Staff> staff = FindStaff(name))
            staff->LoadSkin();
    });
    rules.DayChanged.Connect(this, &StaffController::ResetStaffsDropItem);
}

void StaffController::InitStaffOwner()
{
    GamePlay::Instance->StartRoutine(LoadStaffOwner());
    LoadStaffsDropItem();
}

Routine StaffController::LoadStaffOwner()
{
    // The names are copied because the loop pauses at each load, and the owners may change in the
    // meantime. Members are loaded one after another.
    const std::vector<std::string> names = GameData::Staff().StaffOwners().Keys();
    for (const std::string& name : names) {
        if (GameData::Staff().CheckStaffActiveInMapCurrent(name))
            co_await CoroutineLoadStaffWithName(name, true);
    }
}

void StaffController::LoadStaffWithName(std::string_view staffName)
{
    // The routine can outlive this call, so it gets its own copy of the name instead of the view.
    GamePlay::Instance->StartRoutine(CoroutineLoadStaffWithName(std::string(staffName), false));
}

Routine StaffController::CoroutineLoadStaffWithName(std::string staffName, bool startGame)
{
    if (const StaffConfigsLibData* row = GameData::Staff().StaffConfigData(staffName))
        co_await CreateComponentStaff(row, startGame);
    else
        Log::Error("[LoadStaffOwner] - Not exist staffOwner: {} in staffOwner config", staffName);
}

Routine StaffController::CreateComponentStaff(const StaffConfigsLibData* row, bool startGame)
{
    // Both rigs are loaded ahead, since Staff puts on the front one at creation and swaps to the
    // back one for some clips. `row` is used again after these waits, so the config row must
    // outlive them.
    co_await GamePlay::Instance->CoroutineLoadRigData(row->StaffName);
    co_await GamePlay::Instance->CoroutineLoadRigData(row->SkeletonNameBack);
    co_await NextFrame();
    // Asked only now, since the member may have been granted twice, or fired, while the rigs loaded.
    if (!FindStaff(row->StaffName) && GameData::Staff().StaffOwnerByName(row->StaffName))
        CreateCharacter(*row, startGame);
}

void StaffController::RegisterStaff(Ref<Staff> staff)
{
    members.push_back(staff);
    hasStaff = true;
}

Ref<Staff> StaffController::FindStaff(std::string_view staffName) const
{
    const auto member = std::ranges::find(members, staffName, &Staff::StaffName);
    return member == members.end() ? nullptr : *member;
}

void StaffController::FireStaff(std::string_view staffName)
{
    if (const Ref<Staff> staff = FindStaff(staffName)) {
        staff->IsFire = true;
        // Leaving the list at once means the member no longer counts for income, upgrades or icons
        // while finishing a task and walking out. FindStaff also stops seeing them, so the same
        // name can be hired again before they are gone.
        std::erase(members, staff);
    }
}

float StaffController::IncomeCustomer() const
{
    // Adds up one bonus over the config rows of a property, counting only members in the scene.
    // With standing bonuses of 0.1 and 0.05 and one running skill of 0.2, the result is 0.35.
    const auto sum = [this](STAFF_PROPERTIES property, float (Staff::*bonus)() const) {
        float total = 0;
        for (const auto* row : GameData::Staff().StaffPropertiesLibDataWithType(property)) {
            if (const Ref<Staff> staff = FindStaff(row->StaffName))
                total += std::invoke(bonus, *staff);
        }
        return total;
    };
    return sum(STAFF_PROPERTIES::CUSTOMER_COME_FASTER, &Staff::CustomerIncomeFaster)
        + sum(STAFF_PROPERTIES::CUSTOMER_SKILL, &Staff::CustomerIncomeSkillSpeed);
}

void StaffController::ActiveStaffsActiveSkillHeadIcon(int64_t seconds)
{
    // Zero or less leaves the icons as they are, whereas the no-distraction call below passes
    // every value on.
    if (seconds <= 0)
        return;
    for (const Ref<Staff>& staff : members)
        staff->ActiveStaffActiveSkillIcon(seconds);
}

void StaffController::ActiveStaffsNoDistractionHeadIcon(int64_t seconds)
{
    for (const Ref<Staff>& staff : members)
        staff->ActiveStaffNoDistractionIcon(seconds);
}

void StaffController::SetAssemblerFree()
{
    for (const Ref<Staff>& staff : members) {
        // The cast gives null for the other roles, so only assemblers on a wash task are sent
        // back.
        if (const Ref<Assembler> washer = staff.As<Assembler>(); washer && washer->IsOnWashTask())
            washer->SetStaffFree();
    }
}

bool StaffController::StaffDropItem(const StaffConfigsLibData& configStaff)
{
    // With a limit of 2, the first two calls bring the count to 1 and 2 and return true, and the
    // third returns false. A refusal, including one because the tutorial step is still open,
    // counts nothing.
    const int32_t* dropped = StaffDropItemDict.Find(configStaff.StaffName);
    if ((dropped && *dropped >= configStaff.MaxDropItemPerDay)
        || !MainGame::Tutorial().IsCompleteTutorialStep(EnumTutorialStep::ServeVisitorClaim_Click))
        return false;
    ++StaffDropItemDict.GetOrAdd(configStaff.StaffName);
    SaveStaffsDropItem();
    return true;
}

void StaffController::SaveStaffsDropItem() const
{
    std::vector<std::string> entries;
    // Two members give a string such as `A_2|B_1`. Names must contain neither separator, because
    // loading accepts only entries that split into exactly two parts.
    for (const auto& [name, count] : StaffDropItemDict)
        entries.push_back(fmt::format("{}_{}", name, count));
    UserData::SingleParams().StaffDropItem = Join(entries, "|");
}

void StaffController::LoadStaffsDropItem()
{
    for (const std::string& entry : Split(UserData::SingleParams().StaffDropItem, '|')) {
        const std::vector<std::string> parts = Split(entry, '_');
        // A malformed entry is logged and skipped while the rest still load. An empty one, as from
        // an empty setting, is passed over quietly.
        if (const auto count = parts.size() == 2 ? ParseNumber<int32_t>(parts[1]) : std::nullopt)
            StaffDropItemDict.Set(parts[0], *count);
        else if (!entry.empty())
            Log::Warning("[LoadStaffsDropItem] Skipped {}", entry);
    }
}

void StaffController::ResetStaffsDropItem()
{
    StaffDropItemDict.Clear();
    // Saved at once, so that a later load does not bring back the counts of the day before.
    SaveStaffsDropItem();
}

} // namespace ct
