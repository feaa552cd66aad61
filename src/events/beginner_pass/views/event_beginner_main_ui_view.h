#pragma once

#include "common/lists/init_recycle_list.h"
#include "common/widgets/time_counter.h"
#include "data/enums/events.h"
#include "engine/render/sprite.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/slider.h"
#include "events/beginner_pass/views/event_beginner_pass_offer.h"
#include "framework/views/base_view.h"

namespace ct {

/// The picture that stands for a kind of quest.
struct EventBeginnerQuestIcon {
    EVENT_BEGINNER_QUEST_CODE QuestCode = EVENT_BEGINNER_QUEST_CODE::SERVE_TABLE;
    ct::Sprite Sprite;
    FIELDS(QuestCode, Sprite)
};

/// The content of the pass's screen, which each pass brings in its own template: the milestone being worked on,
/// the ladder of rewards, the pass's price and the time left.
class EventBeginnerMainUIController : public Component {
public:
    Ref<Label> TxtTitle;
    Ref<Label> TxtMilestoneID;
    Ref<Label> TxtQuestDes;
    Ref<Label> TxtValue;
    Ref<Image> ImageDoingQuest;
    Ref<ct::Slider> Slider;
    Ref<ct::TimeCounter> TimeCounter;
    Ref<Node> ObjGo;
    Ref<Node> ObjPurchase;
    Ref<Node> ObjPurchased;
    Ref<Node> ObjPurchaseSaleOff;
    Ref<Label> TxtPrice;
    Ref<Label> TxtOldPrice;
    Ref<Label> TxtNewPrice;
    Ref<Label> TxtSaleOff;
    Ref<ct::TimeCounter> EventPassTimeCounter;
    std::vector<EventBeginnerQuestIcon> EventBeginnerQuestIconList;
    Ref<ct::InitRecycleList> InitRecycleList;
    FIELDS(TxtTitle, TxtMilestoneID, TxtQuestDes, TxtValue, ImageDoingQuest, Slider, TimeCounter, ObjGo, ObjPurchase,
        ObjPurchased, ObjPurchaseSaleOff, TxtPrice, TxtOldPrice, TxtNewPrice, TxtSaleOff, EventPassTimeCounter,
        EventBeginnerQuestIconList, InitRecycleList)

    void RefreshUI() { LoadingUI(""); }
    void OnBtnPurchase();
    void OnClickInfo();
    void OnClickGo();
    HANDLERS(OnBtnPurchase, OnClickInfo, OnClickGo)

private:
    void OnStart() override;
    void OnDestroyed() override;
    void LoadingUI(const std::string& focusItem);
    void LoadingQuest();
    void ShowQuestIcon(std::string_view questCode);
    /// The row to scroll to: that of the resource asked after, else the first with something to claim or to come.
    int32_t CalculateFocusItem(const std::string& focusItem) const;

    EventBeginnerPassOffer offer;
};

/// The pass's screen. Its content is the running pass's own template.
class EventBeginnerMainUIView : public BaseView {
public:
    Ref<Node> EventMainUIPosition;
    FIELDS(EventMainUIPosition)

    void OnUIEvent(std::string_view viewName, std::string_view message, const Payload& eventData) override;
    void OnBtnBack();
    HANDLERS(OnBtnBack)

private:
    void OnCreated() override;
    void GoToQuest(EVENT_BEGINNER_QUEST_CODE questCode);

    Ref<EventBeginnerMainUIController> eventBeginnerMainUIController;
};

/// What the event pass gives, and its price, also as each pass brings it.
class EventBeginnerPassInfoUIController : public Component {
public:
    Ref<Label> TxtPrice;
    OptionalRef<Label> TxtOldPrice;
    OptionalRef<Label> TxtNewPrice;
    OptionalRef<Label> TxtSaleOff;
    Ref<ct::TimeCounter> EventPassTimeCounter;
    Ref<Node> ObjBtnPurchase;
    Ref<Node> ObjGroupPurchaseSaveOff;
    FIELDS(
        TxtPrice, TxtOldPrice, TxtNewPrice, TxtSaleOff, EventPassTimeCounter, ObjBtnPurchase, ObjGroupPurchaseSaveOff)

    void OnBuy();
    HANDLERS(OnBuy)

private:
    void OnStart() override { LoadingUI(); }
    void LoadingUI();

    EventBeginnerPassOffer offer;
};

class EventBeginnerPassInfoView : public BaseView {
public:
    Ref<Node> EventBeginnerPassInfoPosition;
    FIELDS(EventBeginnerPassInfoPosition)

private:
    void OnCreated() override;
};

} // namespace ct
