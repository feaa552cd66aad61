/*
 * Builds and drives the running pass's screen and the popup that explains and sells its event
 * pass. Each view instantiates the pass's own template when it is created, and the controller
 * inside that content fills it from the live pass, the milestone table and a freshly loaded offer.
 * The controllers reach the main view through events addressed to "EventBeginnerMainUI", which it
 * answers by reloading, opening the explanation or leading the player to the current quest. The
 * buy buttons use the offer kept from the last load, so a load has to come before a purchase.
 */
#include "events/beginner_pass/views/event_beginner_main_ui_view.h"

#include "common/tooltips/tool_tip_view.h"
#include "config/event_tables.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "data/enums/screens.h"
#include "engine/base/format.h"
#include "engine/templates/component_type.h"
#include "engine/templates/templates.h"
#include "events/beginner_pass/event_beginner_manager.h"
#include "events/beginner_pass/views/event_beginner_milestone.h"
#include "framework/data_controller.h"
#include "framework/enum_helpers.h"
#include "framework/text/localization.h"
#include "framework/views/view_manager.h"
#include "online/analytics/analytics_log_tracking.h"
#include "platform/log.h"
#include "platform/unicode.h"
#include "progression/quests/main_game_login_quest.h"
#include "shop/store/shop_currency_item_free.h"
#include "simulation/dining/visitors/visitor.h"
#include "simulation/game_play.h"
#include "simulation/rooms/game_view_ui.h"

#include <algorithm>

namespace ct {

using namespace AnalyticsLogTracking;

REGISTER_COMPONENT(EventBeginnerMainUIController, Component)
REGISTER_COMPONENT(EventBeginnerMainUIView, BaseView)
REGISTER_COMPONENT(EventBeginnerPassInfoUIController, Component)
REGISTER_COMPONENT(EventBeginnerPassInfoView, BaseView)

namespace {

// Gives an empty span while the table is not there, so callers can loop over it or test `empty()`
// without a check of their own.
RowSpan<EventBeginnerConfigLibData> Milestones()
{
    return EventBeginnerConfig::Instance ? EventBeginnerConfig::Instance->dataArray()
                                         : RowSpan<EventBeginnerConfigLibData>();
}

/// Makes the running pass's own template of that part under `parent`, named after the pass.
Ref<Node> MakeContent(const std::string EventBeginnerInputData::* prefab, Node& parent)
{
    const auto& manager = EventBeginnerManager::Instance;
    const EventBeginnerInputData* input = manager ? manager->GetEventInputData() : nullptr;
    if (!input)
        return nullptr;
    // `prefab` is a pointer to a member that picks which template name of the entry to use; that
    // lets both views share this helper.
    const Ref<Node> content = Templates::Instantiate(input->*prefab, &parent);
    if (content)
        content->Name = input->EventName;
    return content;
}

} // namespace

void EventBeginnerMainUIController::OnStart()
{
    // The resource asked after counts for this first load only. RefreshUI passes an empty string,
    // so later reloads scroll by progress instead.
    const std::string focusItem
        = DataController::TakeSession<std::string>(SESSION_TYPE::FIND_MORE_RESOURCE).value_or("");
    if (EventBeginnerManager::Instance)
        EventBeginnerManager::Instance->AddEventFinishCallback(this, [] { ViewManager::PopView(VIEW_LAYER::POPUP); });
    LoadingUI(focusItem);
}

void EventBeginnerMainUIController::OnDestroyed()
{
    if (EventBeginnerManager::Instance)
        EventBeginnerManager::Instance->RemoveEventFinishCallback(this);
}

// Redraws the whole screen, at the start and again on each refresh, so it must also undo what an
// earlier load left showing.
void EventBeginnerMainUIController::LoadingUI(const std::string& focusItem)
{
    const Ref<EventBeginnerInstance> pass = EventBeginnerManager::LiveEvent();
    if (!pass || !pass->GetEventData())
        return Log::Warning("[EventBeginnerMainUI] There is no pass to show");
    TxtTitle->SetText(platform::ToUpper(Localize(pass->GetEventName())));
    // All three groups are hidden first, then exactly one is shown: the purchased mark, the normal
    // offer or the sale offer.
    ObjPurchase->SetActive(false);
    ObjPurchaseSaleOff->SetActive(false);
    ObjPurchased->SetActive(false);
    if (pass->IsAlreadyPurchasedEventPass()) {
        ObjPurchased->SetActive(true);
    } else {
        // Stored in the member because OnBtnPurchase buys from it; loading it here keeps the
        // purchase in line with the prices on show.
        offer = EventBeginnerPassOffer::Load();
        ObjPurchase->SetActive(!offer.isSaleOff);
        ObjPurchaseSaleOff->SetActive(offer.isSaleOff);
        if (offer.isSaleOff)
            offer.ShowSale(*TxtSaleOff);
        // The reference is tested because the screen may be gone when this runs. The reload
        // fetches the offer again, so a changed offer also switches the groups and prices.
        offer.CountDown(*EventPassTimeCounter, [self = Ref(this)] {
            if (self)
                self->RefreshUI();
        });
        // The old price's label is passed only during a sale, and null stands in for it otherwise.
        offer.ShowPrices({TxtPrice.Get(), TxtNewPrice.Get()}, offer.isSaleOff ? TxtOldPrice.Get() : nullptr);
    }
    LoadingQuest();

    // The ids keep the table's order with no row left out, because CalculateFocusItem returns an
    // index into those same rows.
    std::vector<int32_t> ids;
    for (const EventBeginnerConfigLibData* row : Milestones())
        ids.push_back(row->MilestoneID);
    InitRecycleList->InitData<EventBeginnerMilestone>(std::move(ids), CalculateFocusItem(focusItem));

    // A pass with no time left is not kept open: the popup closes and the gameplay screen is told
    // to redraw.
    const int64_t remain = pass->GetRemainSeconds();
    if (remain > 0) {
        TimeCounter->SetTimeCounter(static_cast<double>(remain));
    } else {
        ViewManager::PopView(VIEW_LAYER::POPUP);
        ViewManager::SendEvent("GameplayMainUI", "REFRESH_UI");
    }
}

// Needs a live pass with a record and does not test for one itself; LoadingUI calls it only after
// making that check.
void EventBeginnerMainUIController::LoadingQuest()
{
    const Ref<EventBeginnerInstance> pass = EventBeginnerManager::LiveEvent();
    const auto rows = Milestones();
    // With no milestone left to work on, the last row stands in, shown as full, and the Go button
    // is hidden since there is no quest to go to.
    if (pass->IsDoingDoneAllQuest()) {
        if (rows.empty())
            return;
        const EventBeginnerConfigLibData& last = *rows.back();
        ObjGo->SetActive(false);
        TxtMilestoneID->SetText(Format("{0}", last.MilestoneID));
        Slider->SetValue(1);
        TxtQuestDes->SetText(Localize("EventBeginner_DoneAllQuest"));
        TxtValue->SetText(Format("{0}/{1}", last.Quantity, last.Quantity));
        return ShowQuestIcon(last.QuestCode);
    }
    const EventBeginnerMilestoneDataV2* doing = pass->GetDoingMilestoneData();
    const EventBeginnerConfigLibData* row = EventBeginnerConfig::Instance
        ? EventBeginnerConfig::Instance->Index_MilestoneID.Find(pass->GetDoingMilestoneID())
        : nullptr;
    // The check on Quantity also protects the division for the slider below.
    if (!doing || !row || row->Quantity <= 0)
        return Log::Error("[EventBeginnerMainUI] Milestone {} has no row", pass->GetDoingMilestoneID());
    ObjGo->SetActive(true);
    const int32_t shown = std::min(doing->Counter.Get(), row->Quantity);
    TxtMilestoneID->SetText(Format("{0}", pass->GetDoingMilestoneID()));
    Slider->SetValue(static_cast<float>(shown) / static_cast<float>(row->Quantity));
    // The text gets what is still missing, while the value label shows what is done: with a
    // counter of 4 and a goal of 10, it receives 6 beside "4/10" and a bar at 0.4.
    TxtQuestDes->SetText(Localize(row->LocalizeString, row->Quantity - doing->Counter));
    TxtValue->SetText(Format("{0}/{1}", shown, row->Quantity));
    ShowQuestIcon(row->QuestCode);
}

void EventBeginnerMainUIController::ShowQuestIcon(std::string_view questCode)
{
    // The table holds the quest code as text and the icon list as an enum, so they are compared by
    // the enum's text. A code without an entry leaves the present picture in place.
    const auto icon = std::ranges::find_if(EventBeginnerQuestIconList,
        [&](const EventBeginnerQuestIcon& entry) { return ToString(entry.QuestCode) == questCode; });
    if (icon != EventBeginnerQuestIconList.end())
        ImageDoingQuest->SetSprite(icon->Sprite);
}

int32_t EventBeginnerMainUIController::CalculateFocusItem(const std::string& focusItem) const
{
    const Ref<EventBeginnerInstance> pass = EventBeginnerManager::LiveEvent();
    const auto rows = Milestones();
    std::optional<int32_t> firstQualifying;
    // One walk serves both searches. If the resource is in row 5 and the first qualifying row is
    // 2, the result is 5; if no row gives the resource, it is 2; if nothing qualifies either, it
    // is 0.
    for (size_t index = 0; index < rows.size(); ++index) {
        const EventBeginnerConfigLibData& row = *rows[index];
        if (!focusItem.empty() && (row.FreeResourceName == focusItem || row.PaidResourceName == focusItem))
            return static_cast<int32_t>(index);
        // The flag selects the side of the reward: the `false` side counts only once the event
        // pass is bought. The last test also admits milestones not reached yet, so with the `true`
        // side of rows 0 to 2 claimed and nothing else waiting, the focus is row 3.
        const bool qualifies = (pass->CanClaimRewards(row.MilestoneID, false) && pass->IsAlreadyPurchasedEventPass())
            || pass->CanClaimRewards(row.MilestoneID, true) || !pass->IsMilestoneAlreadyClaimed(row.MilestoneID, true);
        if (qualifies && !firstQualifying) {
            firstQualifying = static_cast<int32_t>(index);
            // Stopping early is right only without a resource to look for, since its row may still
            // come later and takes precedence.
            if (focusItem.empty())
                break;
        }
    }
    return firstQualifying.value_or(0);
}

void EventBeginnerMainUIController::OnBtnPurchase()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    const OffersInfoConfigLibData* current = offer.Current();
    const Ref<EventBeginnerInstance> pass = EventBeginnerManager::LiveEvent();
    if (!current || !pass)
        return;
    // Tracked before the purchase begins, so it counts taps on the button, not completed
    // purchases.
    TrackingEventBeginnerClickPurchase(pass->GetEventID(), pass->GetEventStartTimestamp());
    EventBeginnerPassOffer::Buy(*current, [self = Ref(this)] {
        if (!self)
            return;
        ToolTipView::ShowMessage("ThankYouForPurchasing");
        ViewManager::SendEvent("GameplayMainUI", "REFRESH_UI");
        // The reload now finds the pass purchased and swaps the offer for the purchased mark.
        self->RefreshUI();
    });
}

void EventBeginnerMainUIController::OnClickInfo()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    ViewManager::Action("EventBeginnerMainUI", "POPUP_EVENT_BEGINNER_PASS_INFO");
}

void EventBeginnerMainUIController::OnClickGo()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    const Ref<EventBeginnerInstance> pass = EventBeginnerManager::LiveEvent();
    const EventBeginnerConfigLibData* row = pass && EventBeginnerConfig::Instance
        ? EventBeginnerConfig::Instance->Index_MilestoneID.Find(pass->GetDoingMilestoneID())
        : nullptr;
    // Handed to the view because going to the quest also means closing the screen. The text code
    // is converted first, as OnUIEvent reads the payload as this enum.
    if (row)
        ViewManager::SendEvent(
            "EventBeginnerMainUI", "EVENT_QUEST_GO", EnumHelpers<EVENT_BEGINNER_QUEST_CODE>::Convert(row->QuestCode));
}

void EventBeginnerMainUIView::OnCreated()
{
    BaseView::OnCreated();
    // The controller stays null if no content was made; OnUIEvent then ignores refreshes.
    if (const Ref<Node> content = MakeContent(&EventBeginnerInputData::PrefabMainUI, *EventMainUIPosition))
        eventBeginnerMainUIController = content->Get<EventBeginnerMainUIController>();
}

void EventBeginnerMainUIView::OnUIEvent(std::string_view viewName, std::string_view message, const Payload& eventData)
{
    // Messages addressed to other views end here.
    if (viewName != ViewName)
        return;
    if (message == "REFRESH_UI" && eventBeginnerMainUIController) {
        eventBeginnerMainUIController->RefreshUI();
    } else if (message == "INFO_EVENT_PASS") {
        Action("POPUP_EVENT_BEGINNER_PASS_INFO");
    } else if (message == "EVENT_QUEST_GO") {
        if (const auto questCode = eventData.As<EVENT_BEGINNER_QUEST_CODE>())
            GoToQuest(*questCode);
    }
}

void EventBeginnerMainUIView::GoToQuest(EVENT_BEGINNER_QUEST_CODE questCode)
{
    using enum EVENT_BEGINNER_QUEST_CODE;
    // Each case closes this screen before it opens the next place, which belongs to the gameplay
    // screen beneath.
    switch (questCode) {
    case DEVELOP_MENU: CloseSelf(); return ViewManager::SendEvent("GameplayMainUI", "SHOW_DEVELOP");
    case SERVE_TABLE:
        CloseSelf();
        if (GameViewUI::Instance)
            GameViewUI::Instance->SetView(IN_VIEW::Hall, true);
        return;
    case WATCH_ADS:
        CloseSelf();
        // The places to watch an ad are tried in order, and the first that applies ends the
        // search: the visitor, then the login quest, then the shop.
        if (GamePlay::Instance && GamePlay::Instance->VisitorWatchAds
            && GamePlay::Instance->VisitorWatchAds->CheckAndShowPopupTransaction())
            return;
        if (MainGame::LoginQuest().CheckHaveWatchAdsToday())
            return ViewManager::SendEvent("GameplayMainUI", "SHOW_POPUP_QUEST_7DAYS");
        // The cash supply opens if the first check fails or a free earning is available; the
        // shop's currency page is left for when the first check holds and no free earning is
        // available.
        if (!ShopCurrencyItemFree::CheckCountDownAndWatchAds() || ShopCurrencyItemFree::IsCanFreeEarn())
            return ViewManager::SendEvent("GameplayMainUI", "POPUP_CASH_SUPPLY");
        return ViewManager::SendEvent("GameplayMainUI", "SHOW_SHOP_MAIN_CURRENCY");
    }
}

void EventBeginnerMainUIView::OnBtnBack()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    CloseSelf();
}

void EventBeginnerPassInfoView::OnCreated()
{
    BaseView::OnCreated();
    // No reference is kept: the content's controller loads itself in OnStart, and this view sends
    // it nothing later.
    MakeContent(&EventBeginnerInputData::PrefabPassInfo, *EventBeginnerPassInfoPosition);
}

void EventBeginnerPassInfoUIController::LoadingUI()
{
    const Ref<EventBeginnerInstance> pass = EventBeginnerManager::LiveEvent();
    // Once the pass is bought, both offers and their countdown go away and no offer is loaded.
    if (pass && pass->IsAlreadyPurchasedEventPass()) {
        ObjBtnPurchase->SetActive(false);
        ObjGroupPurchaseSaveOff->SetActive(false);
        EventPassTimeCounter->DisableCounter();
        return;
    }
    offer = EventBeginnerPassOffer::Load();
    ObjBtnPurchase->SetActive(!offer.isSaleOff);
    ObjGroupPurchaseSaveOff->SetActive(offer.isSaleOff);
    // A pass's template may lack the sale labels, so the optional ones are tested before use, here
    // and for the prices below.
    if (offer.isSaleOff && TxtSaleOff)
        offer.ShowSale(*TxtSaleOff);
    offer.CountDown(*EventPassTimeCounter, [self = Ref(this)] {
        if (self)
            self->LoadingUI();
    });
    offer.ShowPrices({TxtPrice.Get(), TxtNewPrice ? TxtNewPrice.Get() : nullptr},
        offer.isSaleOff && TxtOldPrice ? TxtOldPrice.Get() : nullptr);
}

void EventBeginnerPassInfoUIController::OnBuy()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    const OffersInfoConfigLibData* current = offer.Current();
    const Ref<EventBeginnerInstance> pass = EventBeginnerManager::LiveEvent();
    if (!current || !pass)
        return;
    TrackingEventBeginnerClickPurchaseInInfo(pass->GetEventID(), pass->GetEventStartTimestamp());
    EventBeginnerPassOffer::Buy(*current, [self = Ref(this)] {
        if (!self)
            return;
        // The main screen lies under this popup and would still show the offer, so it is reloaded
        // before the popup closes.
        ViewManager::SendEvent("EventBeginnerMainUI", "REFRESH_UI");
        ViewManager::SendEvent("GameplayMainUI", "REFRESH_UI");
        ViewManager::PopView(VIEW_LAYER::POPUP);
        ToolTipView::ShowMessage("ThankYouForPurchasing");
    });
}

} // namespace ct
