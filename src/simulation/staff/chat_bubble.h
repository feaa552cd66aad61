#pragma once

#include "engine/scene/component.h"

#include <deque>

namespace ct {

class Button;
class Image;
class Label;

/// The bubbles over a character: spoken lines, the dishes it orders, a distracted mumble and a cashier's doze.
class ChatBubble : public Component {
public:
    /// The speech bubble fits itself around its text.
    Ref<Node> ObjBubbleAutoSize;
    Ref<Label> TxtInfo;
    OptionalRef<Node> ObjBubbleDistract;
    OptionalRef<Label> TxtDistract;
    Ref<Node> ObjBubbleIcon;
    Ref<Image> ImgIcon;
    OptionalRef<Node> ObjLazy;
    OptionalRef<Button> BtnLazy;
    FIELDS(ObjBubbleAutoSize, TxtInfo, ObjBubbleDistract, TxtDistract, ObjBubbleIcon, ImgIcon, ObjLazy, BtnLazy)

    /// Queues the text of that key for `timeLine` seconds.
    void BubbleData(std::string_view resourceStringCode, float timeLine);
    void BubbleChatAutoSize(const std::vector<std::string>& datas, float delay);
    bool IsActiveBubbleAutoSize() const;
    void DisableBubbleAutoSize();

    /// Queues the pictures of those dishes.
    void BubbleOrder(const std::vector<std::string>& menus, float delay);
    bool IsShowingBubbleOrder() const { return !orderIconList.empty(); }
    void DisableBubbleIcon();

    /// Cuts any speech short. `action` is called when the time is up, but not when the bubble is disabled.
    void BubbleDistract(float timeLine, std::function<void()> action);
    bool IsActiveBubbleChat() const;
    void DisableBubbleChat();
    void CashierLazy(bool show);

private:
    struct ChatData {
        std::string ResouceStringCode;
        float TimeLine;
    };

    /// A bubble slides along to stay on the screen, and its tail the other way to stay over the speaker.
    struct Sliding {
        Ref<Node> Body;
        Ref<Node> Tail;
        float Home = 0;
        float TailHome = 0;
    };

    void OnCreated() override;
    void OnUpdate() override;
    void KeepInSight(const Sliding& bubble) const;
    void DistractThinking();
    Routine CoroutineShowingChatAutoSize(float delay);
    Routine CoroutineShowingOrder(float delay);
    Routine CoroutineDistract(float timeLine, std::function<void()> callback);

    std::vector<Sliding> sliding;
    std::deque<ChatData> chatList;
    std::deque<ChatData> orderIconList;
    RoutineHandle corountineChatAutoSize;
    RoutineHandle corountineBubbleDistract;
    RoutineHandle corountineBubbleIcon;
    float timer = 0;
    size_t indexText = 0;
    std::string thinking;
};

} // namespace ct
