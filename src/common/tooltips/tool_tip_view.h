#pragma once

#include "data/general_resource_data.h"
#include "engine/base/run_static.h"
#include "engine/render/sprite.h"
#include "framework/views/base_view.h"

#include <deque>
#include <map>

namespace ct {

class Box;
class Label;
class ToolTipMessage;
class ToolTipResource;
class ToolTipToast;

ENUM(TIP_TYPE, MESSAGE, UPGRADE_EFFECT, NOTIFY, RESOURCE_VALUE, ITEM_LEVEL, Total);

struct MessageData {
    TIP_TYPE Type = TIP_TYPE::MESSAGE;
    std::string Msg; ///< A text key.
    std::vector<std::string> Datas; ///< The values of its placeholders, or a resource code.
};

struct ResourceCollectEffect {
    ct::Sprite Sprite;
    int32_t ResourceQuantity = 0;
    Vec2 FromPosition;
    Vec2 ToPosition;
    std::function<void()> Action;
};

/// Toasts, and resources that fly to their counters. The view opens when something is queued and closes when idle.
class ToolTipView : public BaseView {
public:
    using Values = std::vector<std::string>;

    std::string PrefabEffect;
    Ref<Node> ObjGroupMessage;
    Ref<Node> ObjGroupNotify;
    Ref<ToolTipResource> ObjGroupResourceObjs;
    Ref<ToolTipMessage> ObjPrefabMessage;
    Ref<Label> TxtNotify;
    FIELDS(PrefabEffect, ObjGroupMessage, ObjGroupNotify, ObjGroupResourceObjs, ObjPrefabMessage, TxtNotify)

    /// The toasts that wait for their turn, oldest first.
    static inline RunStatic<std::deque<MessageData>> MessageDataList;

    static void ShowMessage(std::string_view localizeCode, Values objParams = {});
    static void ShowUpgradeTip(std::string_view msg, Values arr = {});
    /// For these two the first value is a resource code.
    static void ShowResourceValue(std::string_view msg, Values arr);
    static void ShowItemLevel(std::string_view msg, Values arr);
    static void ShowResourceValue(const GeneralResourceData& resource);

    /// `fromPosition` is a screen point. `action` runs once, on arrival or when the view is closed before that; its
    /// caller may be gone by then, so it captures Refs.
    static void PlayEffectCollectResource(
        Sprite sprite, int32_t resourceQuantity, Vec2 fromPosition, Box& toPosition, std::function<void()> action = {});

private:
    static constexpr float DelayNextMessage = 0.1f;
    static constexpr float TimeHideNotify = 1.5f;

    static inline RunStatic<std::deque<ResourceCollectEffect>> ResourceCollectDataList;

    static void Open();
    static void Enqueue(TIP_TYPE type, std::string_view msg, Values values);

    void OnUpdate() override;
    void OnDestroyed() override;
    void UpdateNotice();
    void UpdateToasts();
    void StartNextEffect();
    void Show(const MessageData& data);
    void ShowResource(const MessageData& data);
    void Watch(ToolTipToast& toast);
    void FinishEffect(int64_t id);
    void CloseIfIdle();

    std::optional<float> timeLineNotify;
    float timeNextMessageData = 0;
    int32_t toastsShowing = 0;
    std::map<int64_t, std::function<void()>> actionsInFlight; // by the id of their effect
};

} // namespace ct
