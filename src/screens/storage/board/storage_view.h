/*
 * Declares the view that owns the merge board and holds the state shared by its several source
 * files. Buttons enter through the public handlers, while pieces and slots enter through the
 * static Tell and come out in OnUIEvent. The slots, the tree harvests and the handle of the
 * running merge are kept here, and the private methods work on them. ItemMoving is static, so a
 * piece can claim or release the move without knowing the view.
 */
#pragma once

#include "common/effects/move_ui_object.h"
#include "common/widgets/time_counter.h"
#include "data/enums/tutorial.h"
#include "engine/ui/group.h"
#include "engine/ui/layout/box.h"
#include "engine/ui/widgets/label.h"
#include "framework/views/base_view.h"
#include "screens/storage/board/flavor_trees.h"
#include "screens/storage/board/inventory_slot.h"

namespace ct {

// A reference parameter needs no more than the name, which keeps the full type out of this header.
struct MessageInvoke;

// Ties a tree to the widgets that show it on the board.
struct FlavorTreeAnimatorData {
    FLAVOR_TREE FlavorTree = FLAVOR_TREE::Unknown;
    // The member has the name of its type, so the type is written with its namespace. Without it
    // the name would change its meaning inside the struct.
    Ref<ct::Animator> Animator;
    Ref<ct::TimeCounter> TimeCounter;
    FIELDS(FlavorTree, Animator, TimeCounter)
};

/// The merge board, where energy becomes ingredients. Its trees, its pieces and what acts on the whole board each
/// have a source file of their own.
class StorageView : public BaseView {
public:
    Ref<Label> TxtEnergy, TxtDiamonds, TxtCash, TxtClovers, TxtCostMerge;
    Ref<TimeCounter> TimeCounterEnergy;

    // The info panel, filled by ShowInfo. ObjSell is shown only for items that have a cash value.
    Ref<Node> ObjInfo, ObjSell, ObjAccelerate;
    Ref<Image> ImgInfo;
    Ref<Label> TxtInfoName, TxtInfoDescription, TxtInfoPrice, TxtDiamond;
    Ref<TimeCounter> TimeCounterAccelerate;

    std::vector<FlavorTreeAnimatorData> FlavorTreeAnimatorDataList;
    Ref<Button> BtnFlavorFlour, BtnFlavorCheese;

    // The two develop panels. Their counts are read when a panel is opened.
    Ref<Node> ObjFlavorDevelop, ObjDishDevelop;
    Ref<Label> TxtFlavorFlour, TxtFlavorCheese, TxtFlavorOil, TxtFlavorHoney, TxtFlavorSalt;
    Ref<Label> TxtDish1, TxtDish2, TxtDish3;
    Ref<Box> RectDevelopPizza, RectDevelopDish, RectClovers;
    Ref<Animator> AnimPizza, AnimDish, AnimClovers;

    // The slots are collected from the children of this group when the view is created.
    Ref<Group> TransBoard;
    Ref<FlavorItem> PrefabItem;
    Ref<Node> ObjMerge;
    // Qualified because the member has the same name as its type.
    Ref<ct::MoveUIObject> MoveUIObject;
    Vec2 HandOffset;

    Ref<Button> BtnTutBlankFlavorInfoHide, BtnBack;
    Ref<Node> TransBGTutorialMerge, TransBGBoardMove, TransStorageFlavor;

    // The members above are repeated here by name, so renaming or removing one means changing this
    // list too.
    FIELDS(TxtEnergy, TxtDiamonds, TxtCash, TxtClovers, TxtCostMerge, TimeCounterEnergy, ObjInfo, ObjSell,
        ObjAccelerate, ImgInfo, TxtInfoName, TxtInfoDescription, TxtInfoPrice, TxtDiamond, TimeCounterAccelerate,
        FlavorTreeAnimatorDataList, BtnFlavorFlour, BtnFlavorCheese, ObjFlavorDevelop, ObjDishDevelop, TxtFlavorFlour,
        TxtFlavorCheese, TxtFlavorOil, TxtFlavorHoney, TxtFlavorSalt, TxtDish1, TxtDish2, TxtDish3, RectDevelopPizza,
        RectDevelopDish, RectClovers, AnimPizza, AnimDish, AnimClovers, TransBoard, PrefabItem, ObjMerge, MoveUIObject,
        HandOffset, BtnTutBlankFlavorInfoHide, BtnBack, TransBGTutorialMerge, TransBGBoardMove, TransStorageFlavor)

    /// The piece that is being dragged or flown.
    static inline Ref<FlavorItem> ItemMoving;
    /// How pieces and slots reach the board.
    static void Tell(std::string_view message, Ref<FlavorItem> piece = nullptr);

    // Each tree starts with the 01 item of its own kind, and merging raises that one step at a
    // time.
    void OnclickCreateFlavorFlour() { PressTree(FLAVOR_TREE::FlavorFlour, RESOURCE_STORAGE::FlavorFlour01); }
    void OnclickCreateFlavorCheese() { PressTree(FLAVOR_TREE::FlavorCheese, RESOURCE_STORAGE::FlavorCheese01); }
    void OnclickCreateFlavorOil() { PressTree(FLAVOR_TREE::FlavorOil, RESOURCE_STORAGE::FlavorOil01); }
    void OnclickCreateFlavorHoney() { PressTree(FLAVOR_TREE::FlavorHoney, RESOURCE_STORAGE::FlavorHoney01); }
    void OnclickCreateFlavorSalt() { PressTree(FLAVOR_TREE::FlavorSalt, RESOURCE_STORAGE::FlavorSalt01); }
    void OnClickAccelerate();
    void OnclickMerge();
    void OnclickSell();
    void OnclickEnergy();
    void OnclickCash();
    // GoToShop does the checking and the click, so these two only name the tab.
    void OnclickGem() { GoToShop("BTN_CURRENCY"); }
    void OnClickClover() { GoToShop("BTN_CLOVERS"); }
    void OnclickShowFlavorDevelop();
    void OnclickShowDishDevelop();
    void OnclickHideFlavorDevelop();
    void OnclickHideDishDevelop();
    void OnclickDevelop(bool isFlavor);
    // Hides just the blank itself. It makes no click and is not refused during a merge.
    void OnclickTutBlank() { BtnTutBlankFlavorInfoHide->SetActive(false); }
    void ShowGuideBook();
    void CheckFirstEnterStorage();
    void OnclickBack();
    void DoSomethingOnScreen();
    // The buttons' methods are listed by name, and so are CheckFirstEnterStorage and
    // DoSomethingOnScreen. A renamed method has to be renamed here as well.
    HANDLERS(OnclickCreateFlavorFlour, OnclickCreateFlavorCheese, OnclickCreateFlavorOil, OnclickCreateFlavorHoney,
        OnclickCreateFlavorSalt, OnClickAccelerate, OnclickMerge, OnclickSell, OnclickEnergy, OnclickCash, OnclickGem,
        OnClickClover, OnclickShowFlavorDevelop, OnclickShowDishDevelop, OnclickHideFlavorDevelop,
        OnclickHideDishDevelop, OnclickDevelop, OnclickTutBlank, ShowGuideBook, CheckFirstEnterStorage, OnclickBack,
        DoSomethingOnScreen)

    void OnBackKey() override { OnclickBack(); }
    // The receiving end of Tell. The payload is a piece, a tutorial step or nothing, depending on
    // the message.
    void OnUIEvent(std::string_view viewName, std::string_view message, const Payload& eventData) override;

private:
    /// The lower slot first.
    using SlotPair = std::optional<std::pair<Ref<InventorySlot>, Ref<InventorySlot>>>;

    static constexpr float TimeDelayHandMerge = 2;

    void OnCreated() override;
    void OnUpdate() override;
    // Comes before the view is destroyed, so that OnDestroyed can leave the rest of the game
    // alone.
    void OnApplicationQuit() override { isQuit = true; }
    void OnDestroyed() override;

    /// Tells the player, if the automatic merge is running.
    bool IsRefused() const;
    /// Whether a button may act; it has clicked if so.
    bool TakeClick() const;
    void LoadUI();
    // Also runs whenever the user's resources are reported as changed, so it has to stay cheap and
    // repeatable.
    void LoadConsumables();
    // Starts a counter that calls it again at the end, so one call keeps the display going.
    void LoadEnergy();
    void ShowInfo(const std::string& nameCode);
    void OfferCatSupply(RESOURCE_CONSUMABLES currency);
    // Leaves the tab's name in the session, then opens the shop. Does nothing while the board is
    // merging.
    void GoToShop(std::string_view tabName);
    void OpenGuideBook();

    // The trees.
    void PressTree(FLAVOR_TREE tree, RESOURCE_STORAGE firstItem);
    Ref<InventorySlot> CanCreateFlavor(FLAVOR_TREE tree);
    bool SpendEnergy();
    const FlavorTreeAnimatorData& PartsOf(FLAVOR_TREE tree) const;
    void CallbackRefreshFlavorTree();
    void SetTimeCounter(FLAVOR_TREE tree);
    FLAVOR_TREE ShownTree() const;
    void ShowAccelerate();

    // The pieces.
    void LoadInventory();
    /// Tells the player when there is none.
    Ref<InventorySlot> BlankSlotFirst() const;
    Ref<FlavorItem> CreateFlavor(InventorySlot& slot, std::string_view name, bool animEffect);
    void CreateRandomResource();
    void CollectFlavorItem(Ref<FlavorItem> piece, bool skipEffect = false);
    void ActionSellConfirm(const MessageInvoke& answer);

    // The whole board.
    /// Cashes in the clovers and parcels that it passes on the way.
    SlotPair GetSlotItemCanMerge();
    SlotPair FirstPair(const std::function<bool(FlavorItem&)>& takesPart) const;
    Routine MergeStorage();
    void SkipAnimationMerge();
    void CheckTimeAndHint();
    SlotPair FindInventorySlotCanMerge() const;
    bool HandHelpMerge(const SlotPair& pair, bool tutorial);
    void SendDataTutorial(EnumTutorialStep step);
    Routine CoroutineTutorialMerge();

    // Filled once in OnCreated. LoadInventory and the search for pairs depend on it, so it must
    // come before them.
    std::vector<Ref<InventorySlot>> inventorySlots;
    // Empty until OnCreated loads it, which has to happen before a tree is pressed.
    FlavorTrees trees;
    // Has a value for as long as the automatic merge runs. It must be emptied at the end, or the
    // buttons would stay refused.
    std::optional<RoutineHandle> coroutineMergeItem;
    // The piece that the info panel was last opened for. It may have been destroyed since, so test
    // it before use.
    Ref<FlavorItem> flavorItemSell;
    // The name behind the info panel. It changes only when ShowInfo finds a row for the new one.
    std::string nameCodeShowInfo;
    // Set from Time::Now() by DoSomethingOnScreen.
    double lastClickTime = 0;
    bool isQuit = false;
};

} // namespace ct
