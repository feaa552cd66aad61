/*
 * Runs a character's bubbles, with one routine for each timed kind, and nudges them sideways every
 * frame so they stay on the screen. Speech and orders are queued: the routine shows the front
 * entry, waits, hides the bubble and only then pops the entry, so an order counts as showing until
 * its closing pause is over. A distraction outranks speech. It clears the speech queue, and lines
 * queued while it lasts wait for its bubble to be hidden. Meanwhile the update types random
 * symbols into that bubble.
 */
#include "simulation/staff/chat_bubble.h"

#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "engine/ui/layout/box.h"
#include "engine/ui/screen.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"
#include "framework/text/localization.h"
#include "framework/text/localized_text.h"
#include "platform/platform.h"

#include <algorithm>

namespace ct {

REGISTER_COMPONENT(ChatBubble, Component)

namespace {

constexpr float TimeLineDefault = 1;
constexpr std::string_view kThinkingSymbols = "!@#$%^&*()-_+=<>?/|";
constexpr size_t LenghtThinking = 6;
constexpr float SpeedThinking = 0.75f;
constexpr float kWholeThoughtSeconds = 2.25f;
/// Screen points kept free at the edge.
constexpr float kScreenMargin = 12;
/// How near the tail may come to a side of its bubble, in the bubble's pixels: its half width and a round corner.
constexpr float kTailRoom = 48;

void Show(Node* bubble, bool show)
{
    if (bubble)
        bubble->SetActive(show);
}

} // namespace

void ChatBubble::OnCreated()
{
    for (Node* bubble : {ObjBubbleAutoSize.Get(), ObjBubbleDistract.Get(), ObjBubbleIcon.Get(), ObjLazy.Get()})
        Show(bubble, false);
    // The resting positions are recorded before anything slides, because KeepInSight measures from
    // them. A bubble without a tail is not recorded and so never slides, and neither does ObjLazy.
    for (Node* bubble : {ObjBubbleAutoSize.Get(), ObjBubbleDistract.Get(), ObjBubbleIcon.Get()}) {
        if (const Ref<Node> tail = bubble ? bubble->Find("Tail") : nullptr)
            sliding.push_back({bubble, tail, bubble->Position.x, tail->Position.x});
    }
}

void ChatBubble::OnUpdate()
{
    DistractThinking();
    for (const Sliding& bubble : sliding)
        KeepInSight(bubble);
}

// Worked example: a bubble 300 wide at 0.5 screen points per pixel, with its middle at 50 and the
// screen starting at 0, reaches 150 * 0.5 + 12 = 87 to each side. It lacks 37 points on the left,
// which is 74 pixels, within the limit of 150 - 48 = 102. The body moves 74 to the right and the
// tail 74 to the left.
void ChatBubble::KeepInSight(const Sliding& bubble) const
{
    Node& body = *bubble.Body;
    Box* const box = Box::Of(body);
    if (!body.IsActiveInHierarchy() || !box)
        return;
    // Screen points for one pixel along the parent's x axis. It is negative under a mirrored
    // parent, so the reach takes the absolute value while the slide divides by the signed one.
    const float perPixel = (Screen::WorldView() * body.Parent()->WorldTransform()).xAxis.x;
    if (perPixel == 0)
        return;
    // Where the bubble would stand unmoved, at its full size even while it pops up.
    const float middle = box->ScreenRect().Center().x - (body.Position.x - bubble.Home) * perPixel;
    const float reach = box->Size().x / 2 * std::abs(perPixel) + kScreenMargin;
    const Rect screen = Screen::Area();
    const float wanted
        = std::max(0.0f, screen.min.x - (middle - reach)) + std::min(0.0f, screen.max.x - (middle + reach));
    // The floor of 0 keeps the clamp's bounds in order: a box narrower than 96 would otherwise
    // give a negative limit. Such a box does not slide.
    const float most = std::max(0.0f, box->Size().x / 2 - kTailRoom);
    const float slide = std::clamp(wanted / perPixel, -most, most);
    // Set from the resting place, not added to the last position, so the bubble returns by itself
    // once there is room.
    body.Position.x = bubble.Home + slide;
    bubble.Tail->Position.x = bubble.TailHome - slide;
}

void ChatBubble::BubbleData(std::string_view resourceStringCode, float timeLine)
{
    chatList.push_back({std::string(resourceStringCode), timeLine});
    if (!corountineChatAutoSize)
        corountineChatAutoSize = StartRoutine(CoroutineShowingChatAutoSize(0));
}

void ChatBubble::BubbleChatAutoSize(const std::vector<std::string>& datas, float delay)
{
    for (const std::string& key : datas)
        chatList.push_back({key, TimeLineDefault});
    // A running routine finds the new lines in the queue by itself, and `delay` then has no
    // effect.
    if (!corountineChatAutoSize)
        corountineChatAutoSize = StartRoutine(CoroutineShowingChatAutoSize(delay));
}

Routine ChatBubble::CoroutineShowingChatAutoSize(float delay)
{
    co_await Seconds(delay);
    while (IsActiveBubbleChat())
        co_await Seconds(1);
    for (; !chatList.empty(); chatList.pop_front()) {
        ObjBubbleAutoSize->SetActive(true);
        TxtInfo->SetText(LocalizedText::FirstSenceToUpper(Localize(chatList.front().ResouceStringCode)));
        co_await Seconds(chatList.front().TimeLine);
        ObjBubbleAutoSize->SetActive(false);
        co_await Seconds(0.5f);
    }
}

bool ChatBubble::IsActiveBubbleAutoSize() const
{
    return ObjBubbleAutoSize->IsActiveSelf();
}

void ChatBubble::DisableBubbleAutoSize()
{
    // The routine has to stop before the list is cleared, since it reads and pops the front entry
    // after its waits.
    corountineChatAutoSize.Stop();
    chatList.clear();
    ObjBubbleAutoSize->SetActive(false);
}

void ChatBubble::BubbleOrder(const std::vector<std::string>& menus, float delay)
{
    for (const std::string& name : menus)
        orderIconList.push_back({name, TimeLineDefault});
    if (!corountineBubbleIcon)
        corountineBubbleIcon = StartRoutine(CoroutineShowingOrder(delay));
}

Routine ChatBubble::CoroutineShowingOrder(float delay)
{
    co_await Seconds(delay);
    for (; !orderIconList.empty(); orderIconList.pop_front()) {
        ObjBubbleIcon->SetActive(true);
        ImgIcon->SetSprite(MainGame::Utils().GetSpriteFromGeneralResourceData(
            RESOURCE_GROUP::Menu, orderIconList.front().ResouceStringCode));
        co_await Seconds(orderIconList.front().TimeLine);
        ObjBubbleIcon->SetActive(false);
        co_await Seconds(0.2f);
    }
}

void ChatBubble::DisableBubbleIcon()
{
    corountineBubbleIcon.Stop();
    orderIconList.clear();
    ObjBubbleIcon->SetActive(false);
}

void ChatBubble::BubbleDistract(float timeLine, std::function<void()> action)
{
    DisableBubbleAutoSize();
    // A distraction that is replaced never calls its own action, because that call sits at the end
    // of the stopped routine.
    corountineBubbleDistract.Stop();
    corountineBubbleDistract = StartRoutine(CoroutineDistract(timeLine, std::move(action)));
}

Routine ChatBubble::CoroutineDistract(float timeLine, std::function<void()> callback)
{
    Show(ObjBubbleDistract, true);
    co_await Seconds(timeLine);
    Show(ObjBubbleDistract, false);
    if (callback)
        callback();
}

bool ChatBubble::IsActiveBubbleChat() const
{
    return ObjBubbleDistract && ObjBubbleDistract->IsActiveSelf();
}

void ChatBubble::DisableBubbleChat()
{
    corountineBubbleDistract.Stop();
    Show(ObjBubbleDistract, false);
}

void ChatBubble::CashierLazy(bool show)
{
    Show(ObjLazy, show);
}

// Each thought is typed one symbol every 0.75 seconds, so the sixth appears 3.75 seconds after the
// first and the whole stands for 2.25 seconds. Progress is kept while the bubble is hidden, and
// the next distraction carries on from there.
void ChatBubble::DistractThinking()
{
    if (!IsActiveBubbleChat() || !TxtDistract)
        return;
    if (thinking.empty()) {
        while (thinking.size() < LenghtThinking)
            thinking
                += kThinkingSymbols[platform::Current().random.Range(0, static_cast<int>(kThinkingSymbols.size()))];
        indexText = 0;
    }
    timer -= Time::Delta();
    if (timer > 0)
        return;
    timer = SpeedThinking;
    TxtDistract->SetText(thinking.substr(0, ++indexText));
    if (indexText == thinking.size()) {
        timer = kWholeThoughtSeconds;
        // Clearing makes the next call draw new symbols, but the label keeps the finished thought
        // until the timer runs out.
        thinking.clear();
    }
}

} // namespace ct
