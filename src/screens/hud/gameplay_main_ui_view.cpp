/*
 * Drives the display over the restaurant. OnStart wires up quests, the tutorial and the idle
 * trigger, and from then on most changes lead to RefreshUI, which reads the current data again and
 * passes it to the counters, banners, notices and buttons. Messages from elsewhere are turned into
 * actions that open screens, while OnLateUpdate handles what has to be watched every frame, such
 * as a rating request waiting for a free screen. The lock flags tie the two sides together: they
 * are set along with a button's grey look and decide what its click does.
 */
#include "screens/hud/gameplay_main_ui_view.h"

#include "common/tooltips/tool_tip_view.h"
#include "core/game_data.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_staff.h"
#include "core/rules/game_data_storage.h"
#include "core/rules/game_data_tier.h"
#include "core/scene_link.h"
#include "core/utils/main_game_utils.h"
#include "data/enums/screens.h"
#include "data/parameter_records.h"
#include "data/profile_records.h"
#include "data/user_data.h"
#include "engine/motion/animator.h"
#include "engine/templates/component_type.h"
#include "engine/ui/group.h"
#include "engine/ui/layout/box.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"
#include "framework/data_controller.h"
#include "framework/enum_helpers.h"
#include "framework/views/view_manager.h"
#include "online/profile/views/frame_avatar_item.h"
#include "progression/hints/auto_popup_controller.h"
#include "progression/hints/hint_gp_controller.h"
#include "progression/hints/idle_hint_trigger.h"
#include "progression/quests/main_game_progression_quest.h"
#include "progression/tutorial/tutorial_manager.h"
#include "progression/tutorial/views/tutorial_view.h"
#include "progression/world_map/world_map_controller.h"
#include "screens/hud/event_banner_position_controller.h"
#include "screens/hud/hud_guidance.h"
#include "screens/hud/quest_notice.h"
#include "screens/hud/room_menu.h"
#include "screens/hud/tier_card.h"
#include "shop/offers/views/main_ui_offers_ui_controller.h"
#include "simulation/game_play.h"
#include "simulation/rooms/game_view_ui.h"

#include <algorithm>

namespace ct {

REGISTER_COMPONENT(GameplayMainUIView, HudView)

namespace {

using enum EnumTutorialStep;

/// Messages that only ask for the action of the same name.
constexpr std::string_view kActionMessages[]
    = {"POPUP_CASH_SUPPLY", "SHOW_OFFER_BEGINNER", "SHOW_POPUP_EVENT_LDBFAKE_UI", "SHOW_POPUP_EVENT_LDBBEGINNER_UI"};

// Either proof is enough: a finished quest unlocks the feature even if its lesson was never
// completed, and the other way round.
bool IsPast(std::string_view questName, EnumTutorialStep step)
{
    return MainGame::ProgressionQuest().IsFinishQuestName(questName)
        || MainGame::Tutorial().IsCompleteTutorialStep(step);
}

void PlayBack()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_back);
}

} // namespace

void GameplayMainUIView::PlayEffectAndCollectResource(
    std::string_view resourceName, int64_t value, Sprite sprite, Vec2 position)
{
    if (const Ref<HudView> display = Current())
        display->FlyToCounter(resourceName, value, sprite, position);
}

void GameplayMainUIView::ShowPopupGiftCat()
{
    if (Instance)
        Instance->Action("POPUP_GIFT_CAT");
}

void GameplayMainUIView::TutorialHome()
{
    if (Instance)
        Instance->Rooms->OnclickHome();
}

bool GameplayMainUIView::RequestReTriggerStoreRating()
{
    return Instance && Instance->RequestCheckStoreRating;
}

void GameplayMainUIView::SetRequestReTriggerStoreRating(bool isWanted)
{
    if (Instance && MainGame::ProgressionQuest().CheckPassAllQuestStoreRating())
        Instance->RequestCheckStoreRating = isWanted;
}

void GameplayMainUIView::OnCreated()
{
    HudView::OnCreated();
    BecomeInstance();
    // Paired with the Detach in OnDestroyed; an attachment left behind would point to a display
    // that no longer exists.
    Port<CatHint>::Attach(this, this);
    MainGame::Tutorial().StepChosen.Connect(this, [this](bool isShowing) { ProcessTutorial(isShowing); });
    SceneLink::Tell().VisitorCame.Connect(this, [this] { RefreshUI(); });
}

void GameplayMainUIView::OnDestroyed()
{
    Port<CatHint>::Detach(this);
    HudView::OnDestroyed();
}

void GameplayMainUIView::OnStart()
{
    HudView::OnStart();
    Get<AutoPopupController>()->CheckAndShowPopupWhenStartGame();

    MainGameProgressionQuest& quests = MainGame::ProgressionQuest();
    quests.RegisterActionQuestComplete(this, [this] { RefreshUI(); });
    // Only records the request. CheckStoreRating opens the popup in a later frame, once the screen
    // is free.
    quests.StoreRatingRequested.Connect(this, [this] { RequestCheckStoreRating = true; });
    // Unlike the connections above, this callback is registered without an owner, so it holds a
    // reference and tests it before use.
    MainGame::Tutorial().AddFinishCallbackAction([display = Ref<GameplayMainUIView>(this)] {
        if (display)
            display->RefreshUI();
    });
    IdleHintTrigger->IdleAction = [this] { Notice->CallBackProcessTriggerQuest(); };

    // A refresh leaves these two alone: their lessons unlock them.
    SetDevelopLocked(!IsPast("CREATE_NEW_DISH_1", CreateNewDishDevelop_Click));
    // Staff is open if any one of three holds: the first waiter is owned, the quest is finished or
    // the lesson is complete.
    SetStaffLocked(!GameData::Staff().StaffOwnerByName(HudGuidance::kFirstWaiter)
        && !IsPast("UNLOCK_STAFF_1", UnlockStaffRecruit_Click));
    RefreshUI();
}

void GameplayMainUIView::OnLateUpdate()
{
    Rooms->CheckHideNavigate();
    Guidance->Update();
    CheckStoreRating();
    Notice->CheckHideUIProgressionQuestNotify();
}

// Compares the message with each known name in turn; one that matches none is ignored.
void GameplayMainUIView::OnMessage(std::string_view message, const Payload& data)
{
    if (message == "CAT_COLLECT") {
        CheckCatUI();
    } else if (message == "Tutorial_Click") {
        // A payload of another type gives no step, and the message is dropped.
        if (const auto step = data.As<EnumTutorialStep>())
            Guidance->SendDataTutorial(*step);
    } else if (message == "RESET_HINT_PROGRESSION_QUEST") {
        Notice->ForgetHelpingHand();
    } else if (message == "REFRESH_OFFER_WHEN_PURCHASE_SUCCESS") {
        if (const auto offerName = data.As<std::string>())
            MainUIOffersUIController->ReloadWhenPurchaseSuccess(*offerName);
    } else if (message == "SHOW_ADS_CAMPAIGN") {
        ShowAdsCampaign();
    } else if (message == "SHOW_SHOP_MAIN_CURRENCY") {
        ShowDiamondShop();
    } else if (message == "SHOW_POPUP_QUEST_7DAYS") {
        // Stored before the popup is opened, so that the value is already there when the popup
        // starts.
        DataController::SetSession(SESSION_TYPE::POPUP_QUEST, "Login7Days");
        Action("POPUP_QUEST");
    } else if (message == "SHOW_DEVELOP") {
        // Opens the screen directly, without the lock test that OnclickDevelop makes.
        Action("EXPLORE_FOOD");
    } else if (std::ranges::count(kActionMessages, message) > 0) {
        Action(std::string(message));
    }
}

// Safe to repeat, since each part is set from current data rather than changed by a difference.
// The staff and develop locks are the exception and are not touched here.
void GameplayMainUIView::RefreshUI()
{
    RefreshCounters(*TxtCash, ToString(RESOURCE_CONSUMABLES::Cash));
    Card->Refresh();
    MainUIOffersUIController->ReloadPackages(false);
    Rooms->HomeNavigationUI();
    if (GameViewUI::Instance)
        GameViewUI::Instance->RefreshUI();
    EventBannerPositionController->RefreshEventBanner();
    // Has to follow the banner refresh, because the answer depends on which banners exist after
    // it.
    if (EventBannerPositionController->IsNeedTutorialTrigger())
        Guidance->RequestFocusEventBanner();
    CheckCatUI();
    CheckVisitorWatchAdsUI();
    CheckStorageWarning();
    Notice->CheckNotifyProgressionQuest(false);
    const UserProfile& profile = UserData::UserProfile();
    AvatarItem->SetAvatar(
        profile.UsingAvatarName, profile.UsingFrameName, [this](FrameAvatarItem&) { OnClickUserProfile(); });
    RefreshUnlocks();
}

void GameplayMainUIView::RefreshUnlocks()
{
    BtnWorldMap->SetActive(IsPast("UNLOCK_TABLE_2", ReachWorldMap_Click));
    for (const Ref<Node>& notice : ObjNotifyList)
        notice->SetActive(MainGame::Tutorial().IsCompleteTutorialStep(ServeVisitorClaim_Click));
    // Worked out at each refresh, unlike the other two locks, so storage opens at the first
    // refresh after the quest or the lesson is done.
    storageLocked = !IsPast("SERVE_VISITOR_1", ServeVisitorClaim_Click);
    BtnStorage->Get<Group>()->Grey = storageLocked;
    // Only the finished quest counts here, whereas the map button above also accepts its lesson.
    const bool hasSecondTable = MainGame::ProgressionQuest().IsFinishQuestName("UNLOCK_TABLE_2");
    ObjBtnQuest->SetActive(hasSecondTable);
    ObjBtnBooster->SetActive(hasSecondTable);
}

// The grey look and the flag are written together so that they can't disagree. The flag is what
// OpenUnlessLocked goes by.
void GameplayMainUIView::SetStaffLocked(bool isLocked)
{
    BtnStaff->Get<Group>()->Grey = staffLocked = isLocked;
}

void GameplayMainUIView::SetDevelopLocked(bool isLocked)
{
    BtnDevelop->Get<Group>()->Grey = developLocked = isLocked;
}

// The base display's counters come first. A name it has no target for, but which converts to a
// storage resource, flies to the storage button. The enum's default value stands for no match, and
// the result is then an empty counter.
HudView::Counter GameplayMainUIView::CounterOf(std::string_view resourceName) const
{
    if (const Counter counter = HudView::CounterOf(resourceName); counter.Target)
        return counter;
    if (EnumHelpers<RESOURCE_STORAGE>::Convert(resourceName) != RESOURCE_STORAGE{})
        return {StorageRect, AnimStorage};
    return {};
}

void GameplayMainUIView::CheckCatUI()
{
    const Ref<GamePlay> scene = GamePlay::Instance;
    const bool isWanted = scene && scene->CheckCatCollect(true) && !scene->IsHintCatActive();
    // With nothing to show and nothing shown, the node and the hint need no update. If the cat has
    // just gone, the node is still active and the code goes on to hide both.
    if (!isWanted && !ObjCatUI->IsActiveSelf())
        return;
    ObjCatUI->SetActive(isWanted);
    HintGPController::CheckHint(isWanted, HINT_TYPE::CatUI, ObjCatUI);
}

bool GameplayMainUIView::IsCatHintShown() const
{
    return HintGPController::IsHintExist(HINT_TYPE::CatUI, ObjCatUI);
}

void GameplayMainUIView::OnClickBtnCat()
{
    PlayClick();
    StartRoutine(FocusCat());
}

// Turns the camera to the cat, waits until it is in view and then moves the hint from the button
// to the cat itself.
Routine GameplayMainUIView::FocusCat()
{
    const Ref<GamePlay> scene = GamePlay::Instance;
    scene->CameraFocusCat();
    ObjCatUI->SetActive(false);
    // The wait comes before the test, so at least one frame passes after the camera call. The
    // scene is tested each time because it can disappear between frames, which also ends the loop.
    do
        co_await EndOfFrame();
    while (scene && !scene->IsCatVisibleInCamera());
    // Done even if the scene has gone, so that the button's hint isn't left behind.
    HintGPController::CheckHint(false, HINT_TYPE::CatUI, ObjCatUI);
    if (scene)
        scene->CheckHintCat(true);
}

void GameplayMainUIView::CheckStorageWarning()
{
    const GameDataStorage& storage = GameData::Storage();
    ObjStorageWarning->SetActive(storage.CheckStorageWarning());
    // The count and colour matter only while the warning shows, so they are left as they were when
    // it is hidden.
    if (!ObjStorageWarning->IsActiveSelf())
        return;
    const int32_t used = storage.GetTotalUsedSlots();
    // Inventory's size is the capacity: with 20 entries, 20 used slots give the full colour and 19
    // the ordinary warning.
    const bool isFull = used == std::ssize(MainGame::UserResourceManager().GetStorage().Inventory);
    ImgCircleWaring->Tint = isFull ? StorageFullWarning : StorageWarning;
    TxtStorageFull->SetText(std::to_string(used));
}

void GameplayMainUIView::CheckStoreRating()
{
    if (!RequestCheckStoreRating)
        return;
    // The popup is wanted only on the restaurant map and while no rating above 0 is stored: 0
    // asks, 4 doesn't.
    const bool isWanted = WorldMapController::WorldMapTypeCurrent() == WorldMapType::GamePlay
        && UserData::SingleParams().StoreRating.Get() <= 0;
    // A busy screen only postpones a request that is still wanted; the flag stays set and the next
    // frame tries again. An unwanted one falls through and is dropped at once.
    if (isWanted && HudGuidance::IsScreenBusy())
        return;
    // Cleared before the popup opens, so one request leads to one popup instead of one per frame.
    RequestCheckStoreRating = false;
    if (isWanted)
        Action("SHOW_STORE_RATING");
}

// Showing has two cases: without an overlay the action opens one, and an overlay already open
// loads the current lesson in place.
void GameplayMainUIView::ProcessTutorial(bool show)
{
    const Ref<BaseView> view = ViewManager::FindViewByName("Tutorial");
    if (!show) {
        if (view)
            view->Close();
        // These two run at every request to hide, even if no overlay was open.
        MainGame::Utils().CalculateChangeDay();
        HintGPController::CalculateShowHintPriority();
    } else if (!view) {
        Action("TUTORIAL");
    } else if (const auto overlay = view.As<TutorialView>()) {
        overlay->LoadTutorial();
    }
}

void GameplayMainUIView::ShowHideProgressionQuestInfo()
{
    Notice->ShowHideProgressionQuestInfo();
}

// The click sounds in both cases, and a locked button answers with a message rather than staying
// silent.
void GameplayMainUIView::OpenUnlessLocked(bool isLocked, const std::string& actionName)
{
    PlayClick();
    if (isLocked)
        ToolTipView::ShowMessage("FeatureNotUnlockedYet");
    else
        Action(actionName);
}

// The screen opens whatever the tiers are; only the message differs, since advice on raising a
// rating is pointless once all tiers are at their maximum.
void GameplayMainUIView::OpenForRating(const std::string& actionName, std::string_view advice)
{
    Open(actionName);
    ToolTipView::ShowMessage(GameData::Tier().IsMaxAllTier() ? "MaxTier" : advice);
}

// Sets the two nodes to opposite states, so one call always leaves exactly one of them active.
void GameplayMainUIView::SetEyes(bool isOn)
{
    PlayClick();
    ObjEyesOn->SetActive(isOn);
    ObjEyesOff->SetActive(!isOn);
}

void GameplayMainUIView::OnClickGameNotify()
{
    PlayBack();
    Action("SHOW_DIALOG_GAME_NOTIFY");
}

void GameplayMainUIView::OnClickGoToMapEvent()
{
    PlayBack();
    MainGame::SwitchWorldMap(WorldMapType::EventLDBFake);
}

// Also the answer to the back key, through OnBackKey, so both routes ask before leaving.
void GameplayMainUIView::OnclickExit()
{
    PlayBack();
    Action("SHOW_DIALOG_EXIT");
}

} // namespace ct
