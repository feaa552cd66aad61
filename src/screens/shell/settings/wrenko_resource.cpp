/*
 * Runs a developer panel that changes resources, the clock, test modes and unlocks in the running
 * game. OnStart either hides the panel or fills the dropdown and labels. After that the handlers
 * do the work: they change the rules or the switches, then redraw the panel's own labels and,
 * where the main screen is affected, send it a refresh. The switches live in Developer and the
 * clock's offset in the user data, so the panel itself holds little more than its one-second
 * timer.
 */
#include "screens/shell/settings/wrenko_resource.h"

#include "config/facility_tables.h"
#include "config/staff_tables.h"
#include "core/clock/time_controller.h"
#include "core/game_data.h"
#include "core/hub/developer_switches.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/game_data_menu.h"
#include "core/rules/game_data_skin_staff.h"
#include "core/rules/game_data_staff.h"
#include "core/rules/game_data_storage.h"
#include "core/scene_link.h"
#include "data/parameter_records.h"
#include "data/user_data.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "framework/text/localization.h"
#include "framework/views/view_manager.h"
#include "platform/log.h"
#include "simulation/game_play.h"

namespace ct {

REGISTER_COMPONENT(WrenkoResource, Component)

namespace {

template <class Resource>
void AddNames(std::vector<std::string>& names)
{
    // The names come from the enum table, so a new member of either enum turns up in the dropdown
    // without a change here. "Unknown" and "Total" are left out because they would otherwise be
    // offered as resources.
    for (const auto& member : EnumTable::Of<Resource>().Members()) {
        if (member.name != "Unknown" && member.name != "Total")
            names.emplace_back(member.name);
    }
}

void RefreshDisplay()
{
    // The main screen is reached by its view name, so the panel needs no reference to it.
    ViewManager::SendEvent("GameplayMainUI", "REFRESH_UI");
}

} // namespace

void WrenkoResource::OnStart()
{
    // Leaving here also skips the filling of the dropdown and labels, which a hidden panel does
    // not need.
    if (!Developer->UseWrenko)
        return Hide();
    std::vector<std::string> names;
    AddNames<RESOURCE_CONSUMABLES>(names);
    AddNames<RESOURCE_STORAGE>(names);
    // The options must be in place before ShowAmount, which reads the dropdown's current text to
    // know whose amount to show.
    DropResourceNames->SetOptions(names);
    ShowAmount();
    ShowSwitches();
    ShowClock();
}

void WrenkoResource::OnUpdate()
{
    // Unscaled time keeps the displayed clock running at real speed when the game's time is slowed
    // or stopped.
    countDateTime += Time::UnscaledDelta();
    if (countDateTime - lastDateTime >= 1) {
        ShowClock();
        // Adding 1 instead of copying countDateTime keeps the remainder, so the ticks don't drift.
        // A redraw at 1.02 seconds leaves 1 here, and the next one is due at 2, not 2.02. After a
        // frame of 3.5 seconds the clock is redrawn on three frames in a row until the gap is down
        // to 0.5.
        lastDateTime += 1;
    }
}

void WrenkoResource::ShowSwitches()
{
    // This key names what a press will do, so it is the "off" one while the cheat UI is on. The
    // two keys after it name the present state instead.
    TxtTurnCheatUI->SetKey(Developer->IsTurnOnCheatUI ? "WrenkoTurnOff" : "WrenkoTurnOn");
    TxtLongestTest->SetKey(Developer->TextLongestTest ? "WrenkoLongestOn" : "WrenkoLongestOff");
    TxtStaffDropItemTest->SetKey(Developer->StaffDropItemTest ? "WrenkoDropOn" : "WrenkoDropOff");
    const bool isChecked = UserData::WrenkoParams().UseAdditionalTime;
    // The two boxes get opposite values, so exactly one of them is switched on.
    ObjBoxChecked->SetActive(isChecked);
    ObjBoxNone->SetActive(!isChecked);
}

void WrenkoResource::ShowClock()
{
    TxtCurrentDateTime->SetText(Localize("WrenkoClock", TimeController::GetLocalDateTimeFromRealTimeNow().ToString()));
}

void WrenkoResource::ShowAmount()
{
    const std::string& name = DropResourceNames->Text();
    // A name is looked up among the consumables first and taken for a storage resource when it
    // isn't there. SetResource uses the same test, so reading and writing agree on where a name
    // belongs.
    const int64_t amount = FindEnum<RESOURCE_CONSUMABLES>(name)
        ? MainGame::UserResourceManager().GetResourceConsumableValue(name)
        : GameData::Storage().GetResource(name);
    InputResourceCount->SetText(std::to_string(amount));
}

void WrenkoResource::SetResource()
{
    const auto amount = ParseNumber<int64_t>(InputResourceCount->Text());
    // The second test asks whether a number was typed, not whether it is zero: 0 is accepted,
    // while text that is no number changes nothing.
    if (!Developer->UseWrenko || !amount)
        return;
    const std::string& name = DropResourceNames->Text();
    if (const auto consumable = FindEnum<RESOURCE_CONSUMABLES>(name))
        MainGame::UserResourceManager().Set(*consumable, *amount);
    else
        MainGame::UserResourceManager().Add(GeneralResourceData{RESOURCE_GROUP::ResourceStorage, name, *amount});
    RefreshDisplay();
    // Reads the amount back, so the field ends up with what is really held instead of what was
    // typed.
    ShowAmount();
}

void WrenkoResource::CallVisitor()
{
    // The instance can be absent, so it is tested before the visitor is called.
    if (Developer->UseWrenko && GamePlay::Instance)
        GamePlay::Instance->VisitorQuestWrenko();
}

void WrenkoResource::SetClock()
{
    if (!Developer->UseWrenko)
        return;
    // A field that holds no number falls back to the present value of its part. With only 20 typed
    // as the hour at 14:30:15, the clock goes to 20:30:15 on the same day.
    const auto typed
        = [](const Ref<TextInput>& input, int now) { return ParseNumber<int>(input->Text()).value_or(now); };
    const DateTime now = TimeController::GetLocalDateTimeFromRealTimeNow();
    const auto moment
        = DateTime::FromParts(typed(InputYear, now.Year()), typed(InputMonth, now.Month()), typed(InputDay, now.Day()),
            typed(InputHour, now.Hour()), typed(InputMinute, now.Minute()), typed(InputSecond, now.Second()));
    // Typed and present parts are mixed, so they may not form a date together. In that case the
    // clock and the saved offset both stay as they were.
    if (!moment)
        return Log::Warning("Cant set Wrenko DateTime");
    TimeController::Instance->SetNewDateTime(*moment);
    // The controller works out the offset from the new time, so it can be read and saved only
    // after SetNewDateTime.
    UserData::WrenkoParams().AdditionalTime = TimeController::Instance->GetAdditionalSeconds();
    ShowClock();
    RefreshDisplay();
}

void WrenkoResource::ResetClock()
{
    // The running offset and the saved one are cleared together so that they keep matching. The
    // time is read afterwards, so the hints below show the clock as it stands after the reset.
    TimeController::Instance->SetAdditionalSeconds(0);
    UserData::WrenkoParams().AdditionalTime = 0;
    const DateTime now = TimeController::GetLocalDateTimeFromRealTimeNow();
    const std::pair<Ref<TextInput>, int> parts[] = {{InputYear, now.Year()}, {InputMonth, now.Month()},
        {InputDay, now.Day()}, {InputHour, now.Hour()}, {InputMinute, now.Minute()}, {InputSecond, now.Second()}};
    // Only the placeholders change. Text already typed stays in its field, and SetClock will still
    // use it.
    for (const auto& [input, part] : parts)
        input->Placeholder()->SetText(std::to_string(part));
}

void WrenkoResource::ToggleCheatUI()
{
    if (!Developer->UseWrenko)
        return;
    Developer->IsTurnOnCheatUI = !Developer->IsTurnOnCheatUI;
    ShowSwitches();
    RefreshDisplay();
}

void WrenkoResource::ToggleLongestTest()
{
    if (!Developer->UseWrenko)
        return;
    // The localization makes the change and reports the resulting state, so the switch copies that
    // answer instead of flipping by itself and can't fall out of step.
    Developer->TextLongestTest = Localization::Instance->ChangeLocalizationLongestTest();
    ShowSwitches();
}

void WrenkoResource::ToggleStaffDropTest()
{
    if (!Developer->UseWrenko)
        return;
    Developer->StaffDropItemTest = !Developer->StaffDropItemTest;
    ShowSwitches();
}

void WrenkoResource::ToggleAdditionalTime()
{
    // This flag is kept in the user data beside the offset, whereas the other switches are members
    // of Developer.
    UserData::WrenkoParams().UseAdditionalTime = !UserData::WrenkoParams().UseAdditionalTime;
    ShowSwitches();
}

void WrenkoResource::UnlockAllDishes()
{
    if (Developer->UseWrenko)
        GameData::Menu().UnlockAllMenu();
}

void WrenkoResource::UnlockAllFacilities()
{
    if (!Developer->UseWrenko)
        return;
    GameDataFacility& rules = GameData::Facility();
    constexpr int32_t kFirstSlot = GameDataFacility::kFirstSlot;
    // The VIP floors are unlocked by type alone, with an empty facility name, ahead of the rows
    // from the table.
    for (const FACILITY_TYPE floor : {FACILITY_TYPE::VIP1Floor, FACILITY_TYPE::VIP2Floor, FACILITY_TYPE::VIP3Floor})
        rules.UnlockedFacility(kFirstSlot, floor, {}, true, false);

    // Hall tables are all unlocked under the type of the first table and told apart by slot. A
    // type ending in 3 goes to kFirstSlot + 2, with its facility name rewritten to match table 1.
    // Only the last character is read, so this works for table numbers 1 to 9.
    const std::string_view table = ToString(FACILITY_TYPE::HallTable1);
    for (const FacilityConfigsLibData* row : FacilityConfigs::Instance->dataArray()) {
        if (GameDataFacility::IsMatchPatternHallTable(row->FacilityType)) {
            // The table's number picks its slot.
            rules.UnlockedFacility(kFirstSlot + (row->FacilityType.back() - '1'), table,
                GameDataFacility::ReplacePatternHallTable(row->FacilityName, table), true, true);
        } else {
            // Other facilities keep their own type and name and go into the first slot.
            rules.UnlockedFacility(kFirstSlot, row->FacilityType, row->FacilityName, true, true);
        }
    }
}

void WrenkoResource::UnlockAllStaff()
{
    if (!Developer->UseWrenko)
        return;
    GameDataStaff& rules = GameData::Staff();
    for (const StaffConfigsLibData* row : StaffConfigs::Instance->dataArray()) {
        const std::string& name = row->StaffName;
        // Staff who aren't active in the current map are passed over entirely, outfits included.
        if (!rules.CheckStaffActiveInMapCurrent(name))
            continue;
        // The order of the tests matters: someone already owned isn't unlocked again, and the hire
        // is announced only if the unlock succeeded.
        if (!rules.StaffOwnerByName(name) && rules.UnlockedStaff(name, true))
            SceneLink::Tell().StaffHired.Emit(name);
        // Outfits are unlocked for earlier hires as well as new ones.
        for (const SkinStaffConfigsLibData* skin : SkinStaffConfigs::Instance->Group_StaffName.Find(name))
            GameData::SkinStaff().UnlockedSkinStaff(skin->SkinName, true);
        // Sent once per member after the last outfit, so listeners react to the finished state and
        // not to each step.
        SceneLink::Tell().StaffSkinChanged.Emit(name);
    }
}

} // namespace ct
