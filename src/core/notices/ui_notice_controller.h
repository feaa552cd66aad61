#pragma once

#include "core/notices/notice_checks.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

#include <array>

namespace ct {

class UINotice;

/// Keeps one bit for each kind of red dot. It works out only those that a live dot shows, a few in each frame.
class UINoticeController : public Component, public SingleInstance<UINoticeController> {
public:
    using UINoticeType = ct::UINoticeType;
    using CheckFunctionDelegate = std::function<bool()>;
    using States = std::array<int64_t, 2>;

    /// The bits differ from those of the last interval.
    Signal<> CurStateChanged;
    float Interval = 0.5f;
    FIELDS(Interval)

    bool IsNotice(UINoticeType type) const { return IsSetBit(curStates, type); }

    void SetUINotice(Ref<UINotice> notice);
    void UnSetUINotice(Ref<UINotice> notice);
    void UpdateUINoticeTypeList();
    /// Asks for a pass over the notices that depend on resources.
    void CallbackWhenUpdate() { hasUpdateFromUserResource = true; }

    /// Runs the check only if a dot shows the type.
    void ApplyStateBitNew(UINoticeType type, const CheckFunctionDelegate& check);
    void ApplyStateBitNew(UINoticeType type, std::same_as<bool> auto isSet)
    {
        (isSet ? SetBit : RemoveBit)(curStates, type);
    }

    static void SetBit(States& words, UINoticeType type);
    static void RemoveBit(States& words, UINoticeType type);
    static bool IsSetBit(const States& words, UINoticeType type);
    static bool AreStatesEqual(const States& a, const States& b) { return a == b; }

private:
    void OnCreated() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisabled() override;
    Routine RunPass(const NoticePass* pass);
    void Apply(const NoticeCheck& check);

    NoticePass intervalPass = MakeIntervalPass();
    NoticePass resourceChangePass = MakeResourceChangePass();
    States curStates{};
    States cacheCurStates{};
    float counter = 0;
    bool hasUpdateFromUserResource = false;
    States showingUINoticeList{}; // the types that light or hide a live dot
    std::vector<Ref<UINotice>> uiNoticeList;
    RoutineHandle coroutineStateBitsPerSeconds;
    RoutineHandle coroutineStateBitsForResourceChange;
};

} // namespace ct
