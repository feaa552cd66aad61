/*
 * Declares a panel of test tools, with public handlers for its controls and private methods that
 * redraw its labels. The resource controls work as a pair: the dropdown's text names the resource
 * that the amount field shows and changes. The clock has six input fields and a label that
 * OnUpdate redraws about once a second.
 */
#pragma once

#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/text_input.h"

namespace ct {

/// The developer panel: it sets resources and the clock's offset, unlocks everything and switches test modes.
/// Without DeveloperSwitches::UseWrenko it hides itself, and nothing on it gives the player anything.
class WrenkoResource : public Component {
public:
    Ref<Dropdown> DropResourceNames;
    Ref<TextInput> InputResourceCount;
    Ref<Label> TxtTurnCheatUI;
    Ref<Label> TxtCurrentDateTime;
    // A date or time field left empty counts as the present value of its part, so one part can be
    // changed alone.
    Ref<TextInput> InputDay;
    Ref<TextInput> InputMonth;
    Ref<TextInput> InputYear;
    Ref<TextInput> InputHour;
    Ref<TextInput> InputMinute;
    Ref<TextInput> InputSecond;
    Ref<Label> TxtLongestTest;
    Ref<Label> TxtStaffDropItemTest;
    // Shown in turn with ObjBoxNone, depending on whether the additional time is in use.
    Ref<Node> ObjBoxChecked;
    Ref<Node> ObjBoxNone;
    FIELDS(DropResourceNames, InputResourceCount, TxtTurnCheatUI, TxtCurrentDateTime, InputDay, InputMonth, InputYear,
        InputHour, InputMinute, InputSecond, TxtLongestTest, TxtStaffDropItemTest, ObjBoxChecked, ObjBoxNone)

    void ShowAmount();
    void SetResource();
    void ToggleCheatUI();
    void CallVisitor();
    void SetClock();
    void ResetClock();
    void ToggleLongestTest();
    void ToggleStaffDropTest();
    void UnlockAllDishes();
    void UnlockAllFacilities();
    void UnlockAllStaff();
    void ToggleAdditionalTime();
    void Hide() { SetActive(false); }
    HANDLERS(ShowAmount, SetResource, ToggleCheatUI, CallVisitor, SetClock, ResetClock, ToggleLongestTest,
        ToggleStaffDropTest, UnlockAllDishes, UnlockAllFacilities, UnlockAllStaff, ToggleAdditionalTime, Hide)

private:
    void OnStart() override;
    void OnUpdate() override;
    void ShowSwitches();
    void ShowClock();

    // Unscaled seconds added up over the panel's updates.
    float countDateTime = 0;
    // The whole second up to which the clock has been redrawn. It moves in steps of 1 and so
    // trails countDateTime.
    float lastDateTime = 0;
};

} // namespace ct
