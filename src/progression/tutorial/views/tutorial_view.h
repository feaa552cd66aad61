#pragma once

#include "data/enums/tutorial.h"
#include "framework/views/base_view.h"
#include "progression/tutorial/views/arrow_pos.h"

namespace ct {

class Image;
class RectHoleFocusTargetUI;
class TextWriter;
struct TutorialStarterPropertiesConfigLibData;

/// A highlight outside the tutorial. It travels in the slot EVENT_FOCUS.
struct ForceFocusEventData {
    Ref<Button> Btn;
    bool BlockRaycast = false;
    bool BlockRaycastTransparent = false;
    ct::ArrowPos ArrowPos = ct::ArrowPos::Unknown;
    std::function<void()> Action;
};

/// The overlay that shows the tutorial's current step: the chef's words, and a hole over the control to tap.
class TutorialView : public BaseView {
public:
    static constexpr std::string_view BLOCk_RAYCAST = "BlockRaycast";
    static constexpr std::string_view BLOCk_RAYCAST_TRANSPARENT = "BlockRaycastTransparent";
    static constexpr std::string_view DIALOG_CODE_NAME = "Dialog";
    static constexpr std::string_view ARROW_HOLE = "Arrow";
    static constexpr std::string_view CANCEL = "Cancel";
    static constexpr std::string_view SKIP = "Skip";

    Ref<Image> ImgBlockRaycast;
    Ref<TextWriter> DialogTextWriter;
    Ref<TextWriter> DialogTextWriterAutoSize;
    Ref<RectHoleFocusTargetUI> RectHoleTutorial;
    Ref<Node> ObjSkip;
    Color BlockRaycastColorHide;
    Color BlockRaycastColorShow;
    /// A speech box lower than this is lifted by as much, to clear the skip button.
    int32_t SkipHeight = 0;
    FIELDS(ImgBlockRaycast, DialogTextWriter, DialogTextWriterAutoSize, RectHoleTutorial, ObjSkip,
        BlockRaycastColorHide, BlockRaycastColorShow, SkipHeight)

    void LoadTutorial();
    /// A screen's answer to "Tutorial_Click". `overlay` is false for a control that stands in the restaurant.
    void FocusToTarget(Ref<Button> target, bool overlay = true, float delay = 0);
    /// `callback` runs between the control's own handlers and the end of the step.
    void FocusToTarget(Ref<Button> target, std::function<void()> callback, bool overlay, float delay);
    /// Does nothing while the screen is busy. The overlay stays until `callback` closes it.
    static void ForceLoadFocusToTarget(Ref<Button> target, bool blockRaycast, bool blockRaycastTransparent,
        ArrowPos arrowPos, std::function<void()> callback);

    void OnclickSkip();
    HANDLERS(OnclickSkip)

private:
    static constexpr std::string_view ChefNameLocalizeCode = "NPC_ChefAmbrel";

    void OnCreated() override;
    void OnStart() override;

    void HideAll();
    void Dim(bool dim);
    void InitDataTutorial(const TutorialStarterPropertiesConfigLibData& property);
    /// At its end the view's `action` runs, if there is one, and the step is finished.
    void Speak(std::string action = "", bool hideNext = false, float delay = 0);
    Routine MasterDialog(std::string action, bool hideNext, float delay);

    // What each step does, in step_actions.cpp.
    void ProcessTutorial();
    void CallbackTutorialClick();

    std::vector<std::string> dialogCodeList;
    int32_t defaultDialogPosY = 0;
    int32_t dialogPosY = 0;
    ArrowPos arrow = ArrowPos::Unknown;
    bool useDialogAutoSize = false;
    bool canCancel = false;
    bool canSkip = false;
    bool skipOnclicked = false;
    RoutineHandle speech;
};

} // namespace ct
