/*
 * Runs the washing up at the sink. A dirty report raises the sign, the hint and a notice; a clean
 * one takes the notice down and starts a timed wash, and a tap on the button counts as a clean
 * report. UpdateWashing moves curValue towards maxValue frame by frame, while CoroutineWashing
 * watches the same fields, keeps the diamond offer current and tells the kitchen controller when
 * the wash is over.
 */
#include "simulation/kitchen/sink_ui.h"

#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "engine/base/numbers.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"
#include "progression/hints/hint_gp_controller.h"
#include "simulation/dining/restaurant_notify_manager.h"
#include "simulation/game_play.h"
#include "simulation/kitchen/kitchen_controller.h"
#include "simulation/kitchen/speed_up.h"
#include "simulation/rooms/game_view_ui.h"
#include "simulation/staff/staff.h"
#include "simulation/staff/staff_controller.h"

namespace ct {

REGISTER_COMPONENT(SinkUI, Component)

void SinkUI::OnStart()
{
    ObjSinkDirty->SetActive(false);
    ShowWashing(false);
    GamePlay::Kitchens().RegisterCallbackDirty(
        this, [this](std::string_view staffName, bool dirty) { CallbackDirty(staffName, dirty); });
}

void SinkUI::OnUpdate()
{
    UpdateWashing();
    washDishesLesson.Update(BtnClean);
}

void SinkUI::CallbackDirty(std::string_view staffName, bool dirty)
{
    ObjSinkDirty->SetActive(dirty);
    HintGPController::CheckHint(dirty, HINT_TYPE::Sink, ObjHintPos);
    if (dirty) {
        RestaurantNotifyManager::AddCallbackNotify(this, [] { GameViewUI::Instance->SetView(IN_VIEW::Kitchen, true); });
        washDishesLesson.Request();
        return;
    }
    RestaurantNotifyManager::RemoveCallbackNotify(this);
    const Ref<Staff> washer = GamePlay::Staffs().FindStaff(staffName);
    // Stopping the earlier wash keeps two routines from sharing curValue and each reporting the
    // kitchen clean. A washer who is not found counts as a bonus of 0.
    coroutineWashing.Stop();
    coroutineWashing
        = StartRoutine(CoroutineWashing(GamePlay::Kitchens().WashSeconds(washer ? washer->WashsingFaster() : 0)));
}

void SinkUI::OnclickClean()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    CallbackDirty("", false);
}

Routine SinkUI::CoroutineWashing(float seconds)
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_wash_dishes, GetNode());
    ShowWashing(true);
    maxValue = seconds;
    curValue = 0;
    ProcessFill->FillAmount = 0;

    // The offer is renewed about every 0.2 seconds with the time left: 4 seconds into a wash of
    // 10, it is given 6.
    while (curValue < maxValue) {
        OfferSpeedUp(true);
        co_await Seconds(0.2f);
    }
    OfferSpeedUp(false);
    ShowWashing(false);
    GamePlay::Kitchens().KitchenClean();
}

void SinkUI::OfferSpeedUp(bool offer)
{
    SpeedUpTimePerDiamondController::Instance->CheckDiamondTimeBoost(
        SpeedUpPerDiamondType::Washing, {TransDiamondTimeBoost, this, maxValue - curValue}, offer);
}

void SinkUI::ShowWashing(bool show)
{
    ObjEffectClean->SetActive(show);
    ObjWashing->SetActive(show);
}

void SinkUI::UpdateWashing()
{
    // Both fields are 0 before the first wash and equal after one, so an idle sink stops here and
    // the division below never meets a zero maxValue.
    if (curValue >= maxValue)
        return;
    curValue = std::min(curValue + Time::Delta(), maxValue);
    ProcessFill->FillAmount = curValue / maxValue;
    const auto seconds = Saturate<int32_t>(maxValue - curValue);
    if (std::exchange(shownSeconds, seconds) != seconds)
        TxtCount->SetText(std::to_string(seconds));
}

void SinkUI::DiamondTimeBoostDishWashingActive()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // Filling the clock does not end the wash by itself. CoroutineWashing notices when it next
    // wakes, then withdraws the offer and reports the kitchen clean.
    curValue = maxValue;
    ShowWashing(false);
    GamePlay::Staffs().SetAssemblerFree();
}

} // namespace ct
