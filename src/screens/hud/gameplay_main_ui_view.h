#pragma once

#include "data/enums/tutorial.h"
#include "screens/hud/hud_view.h"

namespace ct {

class FrameAvatarItem;
class HudGuidance;
class IdleHintTrigger;
class MainUIOffersUIController;
class QuestNotice;
class RoomMenu;
class TierCard;

/// The display over the restaurant. It holds no rules: it reads its figures at each refresh, and its buttons open
/// screens. The tier card, the room menu, the quest notice and the tutorial's hooks are components of their own.
class GameplayMainUIView : public HudView, public SingleInstance<GameplayMainUIView>, public CatHint {
public:
    Ref<Label> TxtCash;
    Ref<Animator> AnimStorage;
    Ref<Box> StorageRect;
    Ref<Button> BtnStore, BtnStaff, BtnStorage, BtnDevelop, BtnGuideBook, BtnWorldMap, BtnRestaurant;
    Ref<Node> ObjCatUI, ObjBtnQuest, ObjBtnBooster, ObjEyesOn, ObjEyesOff;
    /// Red dots that stay hidden until the first lessons are over.
    std::vector<Ref<Node>> ObjNotifyList;
    Ref<Node> ObjStorageWarning;
    Ref<Image> ImgCircleWaring;
    Ref<Label> TxtStorageFull;
    Color StorageWarning, StorageFullWarning;
    Ref<FrameAvatarItem> AvatarItem;
    Ref<ct::MainUIOffersUIController> MainUIOffersUIController;
    Ref<ct::IdleHintTrigger> IdleHintTrigger;
    Ref<TierCard> Card;
    Ref<RoomMenu> Rooms;
    Ref<QuestNotice> Notice;
    Ref<HudGuidance> Guidance;
    FIELDS(TxtCash, AnimStorage, StorageRect, BtnStore, BtnStaff, BtnStorage, BtnDevelop, BtnGuideBook, BtnWorldMap,
        BtnRestaurant, ObjCatUI, ObjBtnQuest, ObjBtnBooster, ObjEyesOn, ObjEyesOff, ObjNotifyList, ObjStorageWarning,
        ImgCircleWaring, TxtStorageFull, StorageWarning, StorageFullWarning, AvatarItem, MainUIOffersUIController,
        IdleHintTrigger, Card, Rooms, Notice, Guidance)

    /// The rating popup is due as soon as the screen is free.
    bool RequestCheckStoreRating = false;

    // Without the display that they need, the static operations do nothing and answer false.
    /// Flies what has already been granted from a screen point to its counter, on whichever map is shown.
    static void PlayEffectAndCollectResource(std::string_view resourceName, int64_t value, Sprite, Vec2 position);
    static void ShowPopupGiftCat();
    static void TutorialHome();
    static bool RequestReTriggerStoreRating();
    /// Ignored until all the quests that ask for a rating themselves are behind the player.
    static void SetRequestReTriggerStoreRating(bool isWanted);

    void RefreshUI() override;
    bool IsCatHintShown() const override;
    /// Opens or reloads the tutorial's overlay, or closes it.
    void ProcessTutorial(bool show);
    void ShowHideProgressionQuestInfo();
    void SetStaffLocked(bool isLocked);
    void SetDevelopLocked(bool isLocked);

    void OnclickTier() { Open("POPUP_TIER"); }
    void OnclickSetting() { Open("POPUP_SETTING"); }
    void OnclickGuideBook() { Open("POPUP_GUIDE_BOOK"); }
    void OnclickQuest() { Open("POPUP_QUEST"); }
    void OnclickCollectionBook() { Open("COLLECTION_BOOK"); }
    void OnclickShop() { Open("SHOW_SHOP_MAIN"); }
    void OnclickCash() { Open("POPUP_CASH_SUPPLY"); }
    void OnClickUserProfile() { Open("POPUP_USER_PROFILE"); }
    void OnclickWorldMapRequirements() { Open("POPUP_WORLDMAP"); }
    void OnClickBtnUserEmail() { Open("SHOW_DIALOG_USER_EMAIL"); }
    void OnclickStaff() { OpenUnlessLocked(staffLocked, "POPUP_STAFF"); }
    void OnclickStorage() { OpenUnlessLocked(storageLocked, "POPUP_STORAGE"); }
    void OnclickDevelop() { OpenUnlessLocked(developLocked, "EXPLORE_FOOD"); }
    void OnclickStoreScore() { OpenForRating("POPUP_STORE", "FacilityUnlockBuildings"); }
    void OnclickMenuScore() { OpenForRating("POPUP_MENU", "FoodCreateDishes"); }
    void OnclickStaffScore() { OpenForRating("POPUP_STAFF", "ServiceUnlockStaffs"); }
    void OnclickEyesOn() { SetEyes(true); }
    void OnclickEyesOff() { SetEyes(false); }
    void OnClickGameNotify();
    void OnClickGoToMapEvent();
    void OnclickExit();
    void OnClickBtnCat();
    void OnBackKey() override { OnclickExit(); }
    HANDLERS(OnclickTier, OnclickSetting, OnclickGuideBook, OnclickQuest, OnclickCollectionBook, OnclickShop,
        OnclickCash, OnClickUserProfile, OnclickWorldMapRequirements, OnClickBtnUserEmail, OnclickStaff, OnclickStorage,
        OnclickDevelop, OnclickStoreScore, OnclickMenuScore, OnclickStaffScore, OnclickEyesOn, OnclickEyesOff,
        OnClickGameNotify, OnClickGoToMapEvent, OnclickExit, OnClickBtnCat)

private:
    void OnCreated() override;
    void OnStart() override;
    void OnDestroyed() override;
    void OnLateUpdate() override;
    void OnMessage(std::string_view message, const Payload& data) override;
    Counter CounterOf(std::string_view resourceName) const override;

    void RefreshUnlocks();
    void CheckCatUI();
    Routine FocusCat();
    void CheckStorageWarning();
    void CheckStoreRating();
    void OpenUnlessLocked(bool isLocked, const std::string& actionName);
    void OpenForRating(const std::string& actionName, std::string_view advice);
    void SetEyes(bool isOn);

    bool storageLocked = false;
    bool developLocked = false;
    bool staffLocked = false;
};

} // namespace ct
