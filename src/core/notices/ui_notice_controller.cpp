/*
 * Works out the notice bits in two routines and keeps a mask of the types that registered dots
 * use. Dots add and withdraw themselves, which rebuilds the mask; a check outside the mask is
 * skipped unless it is marked EvenWithoutDot. At each tick of Interval, OnUpdate starts the
 * interval pass, and also the resource pass if one was asked for, but not while the former run of
 * that pass still has its handle.
 */
#include "core/notices/ui_notice_controller.h"

#include "core/hub/loading_scene_controller.h"
#include "core/main_game.h"
#include "core/notices/ui_notice.h"
#include "core/resources/user_resource_manager.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "platform/log.h"

#include <algorithm>

namespace ct {

REGISTER_COMPONENT(UINoticeController, Component)

namespace {

size_t WordOf(UINoticeType type)
{
    return static_cast<size_t>(type) / 64;
}

int64_t MaskOf(UINoticeType type)
{
    // A type of value 70 lands in word 1, bit 6. The shift is done unsigned so that bit 63 is
    // reached without signed overflow.
    return static_cast<int64_t>(uint64_t{1} << static_cast<size_t>(type) % 64);
}

} // namespace

void UINoticeController::SetBit(States& words, UINoticeType type)
{
    words.at(WordOf(type)) |= MaskOf(type);
}

void UINoticeController::RemoveBit(States& words, UINoticeType type)
{
    words.at(WordOf(type)) &= ~MaskOf(type);
}

bool UINoticeController::IsSetBit(const States& words, UINoticeType type)
{
    return (words.at(WordOf(type)) & MaskOf(type)) != 0;
}

void UINoticeController::OnCreated()
{
    BecomeInstance();
}

void UINoticeController::OnStart()
{
    MainGame::UserResourceManager().AddCallbackWhenDirty(this, &UINoticeController::CallbackWhenUpdate);
}

void UINoticeController::OnDisabled()
{
    if (MainGame::Instance)
        MainGame::UserResourceManager().RemoveCallbackWhenDirty(this);
}

void UINoticeController::OnUpdate()
{
    if (!MainGame::Instance->IsAlreadyInit || LoadingSceneController::IsLoading())
        return;
    counter += Time::Delta();
    if (counter < Interval)
        return;
    // Keeps the excess so that ticks don't drift: 0.52 at an Interval of 0.5 leaves 0.02.
    counter -= Interval;

    if (!coroutineStateBitsPerSeconds) {
        coroutineStateBitsPerSeconds = StartRoutine(RunPass(&intervalPass));
        // The exchange stores the present bits and hands back those of the last pass start, so
        // changes made by the resource pass count too.
        if (!AreStatesEqual(std::exchange(cacheCurStates, curStates), curStates))
            CurStateChanged.Emit();
    }
    // The flag is taken down only when no resource pass is running. A request made during a pass
    // therefore stays up and brings another pass.
    if (!coroutineStateBitsForResourceChange && std::exchange(hasUpdateFromUserResource, false))
        coroutineStateBitsForResourceChange = StartRoutine(RunPass(&resourceChangePass));
}

Routine UINoticeController::RunPass(const NoticePass* pass)
{
    for (const std::vector<NoticeCheck>& step : *pass) {
        if (&step != &pass->front())
            co_await NextFrame();
        for (const NoticeCheck& check : step) {
            // Guarding each check by itself lets the rest of the step run after one has failed.
            if (!Guarded(this, [&] { Apply(check); }))
                Log::Error("[UINoticeController]: Exception, please check!");
        }
    }
}

void UINoticeController::Apply(const NoticeCheck& check)
{
    // Passing the result runs the check at once; passing the function picks the overload that
    // looks at the mask first.
    if (check.EvenWithoutDot)
        ApplyStateBitNew(check.Type, check.IsMet());
    else
        ApplyStateBitNew(check.Type, check.IsMet);
}

void UINoticeController::ApplyStateBitNew(UINoticeType type, const CheckFunctionDelegate& check)
{
    if (check && IsSetBit(showingUINoticeList, type))
        ApplyStateBitNew(type, check());
}

void UINoticeController::SetUINotice(Ref<UINotice> notice)
{
    if (!notice || std::ranges::count(uiNoticeList, notice.Get(), &Ref<UINotice>::Get) > 0)
        return;
    uiNoticeList.push_back(notice);
    UpdateUINoticeTypeList();
    CallbackWhenUpdate();
}

void UINoticeController::UnSetUINotice(Ref<UINotice> notice)
{
    std::erase_if(uiNoticeList, [&](const Ref<UINotice>& other) { return other.Get() == notice.Get(); });
    UpdateUINoticeTypeList();
}

void UINoticeController::UpdateUINoticeTypeList()
{
    std::erase_if(uiNoticeList, [](const Ref<UINotice>& notice) { return !notice; });
    // Rebuilt from nothing, since several dots may share a type and clearing one dot's bits could
    // drop a type that another still needs.
    showingUINoticeList = {};
    for (const Ref<UINotice>& notice : uiNoticeList) {
        for (const UINoticeType type : notice->ArrUINoticeType)
            SetBit(showingUINoticeList, type);
        // Hiding types need their bits worked out as well, because a dot reads them to decide
        // whether to stay dark.
        for (const UINoticeType type : notice->ArrUINoticeTypeExclusive)
            SetBit(showingUINoticeList, type);
    }
}

} // namespace ct
