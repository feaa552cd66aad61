/*
 * Lights or hides one dot from the bits the controller keeps. Enabling it registers its types, so
 * that the controller's passes work them out, and disabling it withdraws them. In between it polls
 * those bits, so a changed bit shows at the next poll and needs no signal.
 */
#include "core/notices/ui_notice.h"

#include "core/main_game.h"
#include "core/notices/ui_notice_controller.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "progression/tutorial/tutorial_manager.h"

#include <algorithm>

namespace ct {

REGISTER_COMPONENT(UINotice, Component)

static constexpr float kRefreshSeconds = 0.1f;

void UINotice::OnCreated()
{
    DetectIsNotice();
}

void UINotice::OnEnabled()
{
    if (UINoticeController::Instance) {
        UINoticeController::Instance->SetUINotice(this);
        DetectIsNotice();
    }
}

void UINotice::OnUpdate()
{
    interval += Time::Delta();
    // The count restarts at zero, so the excess is lost: frames of 0.06 s give a poll at 0.12 s.
    if (interval > kRefreshSeconds) {
        interval = 0;
        DetectIsNotice();
    }
}

void UINotice::OnDisabled()
{
    if (UINoticeController::Instance)
        UINoticeController::Instance->UnSetUINotice(this);
}

void UINotice::SetArrUINotice(std::vector<UINoticeType> types)
{
    ArrUINoticeType = std::move(types);
    if (UINoticeController::Instance && IsActiveAndEnabled()) {
        UINoticeController::Instance->UpdateUINoticeTypeList();
        UINoticeController::Instance->CallbackWhenUpdate();
    }
    DetectIsNotice();
}

void UINotice::DetectIsNotice()
{
    if (Dot)
        Dot->SetActive(ShouldShow());
}

bool UINotice::ShouldShow() const
{
    if (!UINoticeController::Instance || MainGame::Tutorial().TutorialShowing)
        return false;
    const auto isSet = [](UINoticeType type) { return UINoticeController::Instance->IsNotice(type); };
    // Without types any_of is false, so a dot with an empty list stays hidden.
    return std::ranges::none_of(ArrUINoticeTypeExclusive, isSet) && std::ranges::any_of(ArrUINoticeType, isSet);
}

} // namespace ct
