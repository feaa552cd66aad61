/*
 * Shows the current tutorial step on an overlay, or a single highlight requested from outside the
 * tutorial. On start it looks in the EVENT_FOCUS slot: a request found there is shown as it
 * stands, otherwise the step's config rows are read into the members and ProcessTutorial acts on
 * them. Speech runs as a routine that reads those members after its delay, so the rows have to be
 * loaded before anything speaks. The end of a speech and the skip button both finish the step
 * through SaveAndNextStep.
 */
#include "progression/tutorial/views/tutorial_view.h"

#include "common/widgets/text_writer.h"
#include "config/tutorial_tables.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "data/enums/screens.h"
#include "engine/templates/component_type.h"
#include "engine/ui/group.h"
#include "framework/data_controller.h"
#include "framework/views/view_manager.h"
#include "platform/log.h"
#include "progression/tutorial/tutorial_manager.h"
#include "progression/tutorial/views/rect_hole_focus_target_ui.h"
#include "screens/hud/gameplay_main_ui_view.h"

namespace ct {

REGISTER_COMPONENT(TutorialView, BaseView)

/// The chef holds his remark until the hole has closed in.
constexpr float kRemarkDelay = 1;

void TutorialView::OnCreated()
{
    HideAll();
    MainGame::Tutorial().TutorialView = this;
    // Read before MasterDialog first moves the box, because this is the height that each step
    // falls back to.
    defaultDialogPosY = static_cast<int32_t>(DialogTextWriter->GetNode()->Position.y);
    // Until the first step is loaded, so that no tap slips through.
    ImgBlockRaycast->SetActive(true);
    Dim(false);
}

void TutorialView::OnStart()
{
    const auto request = DataController::TakeSession<ForceFocusEventData>(SESSION_TYPE::EVENT_FOCUS);
    if (!request)
        return LoadTutorial();
    ImgBlockRaycast->SetActive(request->BlockRaycast);
    Dim(request->BlockRaycastTransparent);
    RectHoleTutorial->FocusToTarget(request->Btn, request->ArrowPos, request->Action, true, 0, false);
}

void TutorialView::ForceLoadFocusToTarget(Ref<Button> target, bool blockRaycast, bool blockRaycastTransparent,
    ArrowPos arrowPos, std::function<void()> callback)
{
    // These checks come before the slot is filled. A refused request left in the slot would be
    // taken by the next OnStart, which would then show it instead of loading its tutorial step.
    if (ViewManager::CheckExistView() || MainGame::Tutorial().TutorialShowing || !GameplayMainUIView::Instance)
        return;
    DataController::SetSession(SESSION_TYPE::EVENT_FOCUS,
        ForceFocusEventData{target, blockRaycast, blockRaycastTransparent, arrowPos, std::move(callback)});
    GameplayMainUIView::Instance->ProcessTutorial(true);
}

void TutorialView::HideAll()
{
    speech.Stop();
    ImgBlockRaycast->SetActive(false);
    DialogTextWriter->SetActive(false);
    DialogTextWriterAutoSize->SetActive(false);
    RectHoleTutorial->SetActive(false);
    ObjSkip->SetActive(false);
}

void TutorialView::Dim(bool dim)
{
    ImgBlockRaycast->Tint = dim ? BlockRaycastColorShow : BlockRaycastColorHide;
}

void TutorialView::LoadTutorial()
{
    TutorialManager& tutorial = MainGame::Tutorial();
    const auto properties = TutorialStarterPropertiesConfig::Instance->Group_TutorialStep.Find(tutorial.TutorialStep);
    // This check stands above the skip below, so a step without rows closes the view even while
    // steps are being skipped.
    if (properties.empty()) {
        Log::Warning("[TutorialView] - Not Exist properties of tutorial step: {}", tutorial.TutorialStep);
        return CloseSelf();
    }
    // Once skip has been tapped, a loaded step is finished without being shown.
    if (skipOnclicked)
        return tutorial.SaveAndNextStep();

    // Clears what the last step left, since a row sets just its own property and a missing row
    // means the default. The tint is not among the things reset here.
    HideAll();
    dialogCodeList.clear();
    dialogPosY = defaultDialogPosY;
    useDialogAutoSize = canCancel = canSkip = false;
    arrow = ArrowPos::Unknown;
    for (const auto* property : properties)
        InitDataTutorial(*property);
    ObjSkip->SetActive(canSkip);
    ProcessTutorial();
}

void TutorialView::InitDataTutorial(const TutorialStarterPropertiesConfigLibData& property)
{
    const std::string& name = property.Property;
    if (name == BLOCk_RAYCAST) {
        ImgBlockRaycast->SetActive(property.ValueInt == 1);
    } else if (name == BLOCk_RAYCAST_TRANSPARENT) {
        Dim(property.ValueInt != 0);
    } else if (name == DIALOG_CODE_NAME) {
        if (!property.ValueString.empty())
            dialogCodeList.push_back(property.ValueString);
        // The box moves if the row names a height of its own. With a default of 200, a row with
        // 350 puts the auto-size box at 350, while 0 or 200 changes nothing. If several rows name
        // a height, the last one wins.
        if (property.ValueInt != 0 && property.ValueInt != defaultDialogPosY) {
            dialogPosY = property.ValueInt;
            useDialogAutoSize = true;
        }
    } else if (name == ARROW_HOLE) {
        arrow = FindEnum<ArrowPos>(property.ValueString).value_or(ArrowPos::Unknown);
    } else if (name == CANCEL) {
        canCancel = property.ValueInt == 1;
    } else if (name == SKIP) {
        canSkip = property.ValueInt == 1;
    }
}

void TutorialView::Speak(std::string action, bool hideNext, float delay)
{
    // Stops a speech still waiting out its delay, which would otherwise wake later and fill the
    // box a second time.
    speech.Stop();
    speech = StartRoutine(MasterDialog(std::move(action), hideNext, delay));
}

Routine TutorialView::MasterDialog(std::string action, bool hideNext, float delay)
{
    if (delay > 0)
        co_await Seconds(delay);
    const Ref<TextWriter> box = useDialogAutoSize ? DialogTextWriterAutoSize : DialogTextWriter;
    // With SkipHeight at 120, a box meant for 80 goes to 200, and one meant for 150 stays there.
    // Without a skip button nothing is lifted.
    const int32_t lift = canSkip && dialogPosY < SkipHeight ? SkipHeight : 0;
    box->GetNode()->Position.y = static_cast<float>(dialogPosY + lift);
    // Beside a highlighted control, only that control may end the step.
    box->Get<Group>()->BlocksInput = !hideNext;

    const bool isTyped = !useDialogAutoSize && !MainGame::Tutorial().IsCompleteMainTutorial();
    // Holds its own copy of the action, because the routine and its parameters are finished before
    // the player reaches the end of the speech. The action runs first, while the step is still the
    // current one.
    const auto onEnd = [this, action] {
        if (!action.empty())
            Action(action);
        MainGame::Tutorial().SaveAndNextStep();
    };
    box->InitConversationData(dialogCodeList, ChefNameLocalizeCode, {}, isTyped, onEnd, {}, hideNext);
}

void TutorialView::FocusToTarget(Ref<Button> target, bool overlay, float delay)
{
    FocusToTarget(target, nullptr, overlay, delay);
}

void TutorialView::FocusToTarget(Ref<Button> target, std::function<void()> callback, bool overlay, float delay)
{
    // The speech gets no action and lets input through, so the tap on the target is what leads to
    // CallbackTutorialClick. A step without dialog codes shows the hole alone.
    if (!dialogCodeList.empty())
        Speak("", true, kRemarkDelay);
    const auto onClick = [this, callback = std::move(callback)] {
        if (callback)
            callback();
        CallbackTutorialClick();
    };
    RectHoleTutorial->FocusToTarget(target, arrow, onClick, overlay, delay, canCancel);
}

void TutorialView::OnclickSkip()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    ObjSkip->SetActive(false);
    // Set before the step is finished, so that a load which follows from it already sees the flag.
    skipOnclicked = true;
    MainGame::Tutorial().SaveAndNextStep();
}

} // namespace ct
