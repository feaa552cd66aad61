/*
 * Connects the merge board with the rest of the game: its counters, the info panel, the develop
 * panels and the ways out to other screens. OnCreated gathers the slots, loads the pieces and then
 * the trees. From then on, pieces and slots send messages through Tell, and OnUIEvent turns them
 * into actions. Buttons that go through TakeClick are refused while the automatic merge runs,
 * which is known by coroutineMergeItem having a value.
 */
#include "screens/storage/board/storage_view.h"

#include "common/tooltips/tool_tip_view.h"
#include "config/resource_tables.h"
#include "core/clock/time_controller.h"
#include "core/clock/time_cool_down_controller.h"
#include "core/game_data.h"
#include "core/hub/main_game_sound.h"
#include "core/hub/main_single_params.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_storage.h"
#include "core/utils/main_game_utils.h"
#include "data/enums/screens.h"
#include "engine/motion/tween.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"
#include "framework/views/view_manager.h"
#include "platform/platform.h"

namespace ct {
namespace {

using enum RESOURCE_STORAGE;

constexpr std::string_view kViewName = "Storage";
// The spelling is part of what is stored on the device. Under a changed key, players who have seen
// the guide book would get it once more.
constexpr std::string_view kFirstVisitKey = "fist_time_not_enought_resource";
constexpr float kPanelSeconds = 0.3f;

int64_t Held(RESOURCE_CONSUMABLES consumable)
{
    return MainGame::UserResourceManager().GetResourceConsumableValue(consumable);
}

void ShowCount(Label& label, RESOURCE_STORAGE item)
{
    label.SetText(std::to_string(MainGame::UserResourceManager().GetResourceStorage(item)));
}

void Unfold(Ref<Node> panel)
{
    // A fold may still be running, and its last step would hide the panel that is being opened.
    Tween::CancelAll(panel);
    panel->SetActive(true);
    Tween::Scale(panel, {1, 1}, kPanelSeconds).With(Ease::OutBack);
}

void Fold(Ref<Node> panel)
{
    Tween::CancelAll(panel);
    // The panel stays active until the tween is over, so that the folding can be seen.
    Tween::Scale(panel, {0, 1}, kPanelSeconds).With(Ease::InBack).Then([panel] { panel->SetActive(false); });
}

} // namespace

REGISTER_COMPONENT(StorageView, BaseView)

void StorageView::Tell(std::string_view message, Ref<FlavorItem> piece)
{
    // The view is addressed by name, so pieces and slots need no reference to the board.
    ViewManager::SendEvent(kViewName, message, piece);
}

void StorageView::OnCreated()
{
    DoSomethingOnScreen();
    inventorySlots = TransBoard->GetNode()->GetAllInChildren<InventorySlot>();
    // The argument is the last index, not the number of slots: 48 for a board of 49.
    GameData::Storage().InventoryExtend(static_cast<int32_t>(inventorySlots.size()) - 1);
    LoadUI();
    LoadInventory();
    // Looking for a pair makes sense only once LoadInventory has put the pieces into the slots.
    ObjMerge->SetActive(GetSlotItemCanMerge().has_value());
    trees.LoadFlavorTreeData();
    CallbackRefreshFlavorTree();
    // Only the consumables are refreshed by this callback. Clovers and the price of a merge wait
    // for LoadUI.
    MainGame::UserResourceManager().AddCallbackWhenDirty(this, &StorageView::LoadConsumables);
}

void StorageView::OnUpdate()
{
    LoadInventory(); // the shop may be open over the board, selling pieces
    CheckTimeAndHint();
}

void StorageView::OnDestroyed()
{
    // When the application quits, or the game object is already gone, there is nothing left to
    // update.
    if (isQuit || !MainGame::Instance)
        return;
    // A merge that is still under way is cut short here, since its view is going away.
    if (coroutineMergeItem)
        SkipAnimationMerge();
    SendEvent("GameplayMainUI", "REFRESH_UI");
}

void StorageView::OnUIEvent(std::string_view viewName, std::string_view message, const Payload& eventData)
{
    // Messages for other views arrive here too.
    if (viewName != kViewName)
        return;
    // A message without a piece gives null, which SHOW_FLAVOR_INFO ignores.
    const Ref<FlavorItem> piece = eventData.As<Ref<FlavorItem>>().value_or(nullptr);
    if (message == "SHOW_FLAVOR_INFO" && piece) {
        // The piece is remembered for a sale. Hiding the panel does not forget it.
        flavorItemSell = piece;
        ShowInfo(piece->FlavorName);
    } else if (message == "HIDE_FLAVOR_INFO") {
        ObjInfo->SetActive(false);
    } else if (message == "COLLECT_FLAVOR") {
        ObjInfo->SetActive(false);
        CollectFlavorItem(piece);
    } else if (message == "COLLECT_CLOVER") {
        CollectFlavorItem(piece);
    } else if (message == "RANDOM_RESOURCE_STORAGE") {
        CreateRandomResource();
    } else if (message == "REFRESH_UI") {
        LoadUI();
    } else if (message == "Tutorial_Click") {
        SendDataTutorial(eventData.As<EnumTutorialStep>().value_or(EnumTutorialStep::Unknown));
    }
}

void StorageView::LoadUI()
{
    TxtCostMerge->SetText(std::to_string(MainGame::SingleParams().MergeStoragePrice()));
    ShowCount(*TxtClovers, FourLeafClover);
    LoadConsumables();
}

void StorageView::LoadConsumables()
{
    TxtDiamonds->SetText(std::to_string(Held(RESOURCE_CONSUMABLES::Diamond)));
    TxtCash->SetText(MainGame::Utils().StringShortenNumber(static_cast<double>(Held(RESOURCE_CONSUMABLES::Cash))));
    LoadEnergy();
}

void StorageView::LoadEnergy()
{
    const int64_t energy = Held(RESOURCE_CONSUMABLES::Energy);
    TxtEnergy->SetText(std::to_string(energy));
    // With full energy there is nothing to wait for. The entry is removed before it is looked up,
    // so the time left below becomes 0.
    if (energy >= MainGame::SingleParams().MaxEnergy())
        TimeCoolDownController::Instance->RemoveTimeCoolDown("Energy");

    const auto refill = TimeCoolDownController::Instance->GetTimeCoolDown("Energy");
    const int64_t left = refill ? refill->TimestampToTriggerCallback - TimeController::GetTimestampFromRealTime() : 0;
    // The extra second puts the end of the counter after the refill is due: with 30 seconds left
    // it runs for 31. It then calls this method again, which picks up the next refill.
    TimeCounterEnergy->SetTimeCounter(left > 0 ? static_cast<double>(left + 1) : 0, [this] { LoadEnergy(); });
}

void StorageView::ShowInfo(const std::string& nameCode)
{
    const StorageItemConfigLibData* row = GameData::Storage().StorageItemConfigWithName(nameCode);
    // A name without a row leaves the panel and nameCodeShowInfo as they were.
    if (!row)
        return;
    nameCodeShowInfo = nameCode;
    ObjInfo->SetActive(true);
    ImgInfo->SetSprite(MainGame::Utils().GetSpriteFromStorageItemName(nameCode));
    TxtInfoName->SetKey(row->ItemName);
    TxtInfoDescription->SetKey(row->Description);
    // Only an item with a cash value can be sold.
    ObjSell->SetActive(row->CashRevoke > 0);
    TxtInfoPrice->SetText(std::to_string(row->CashRevoke));
    ShowAccelerate();
    // The time is 0 when the tree is ready, and for Unknown. The button is brought up to date now
    // and again by the counter.
    TimeCounterAccelerate->SetTimeCounter(trees.SecondsToHarvest(ShownTree()), [this] { ShowAccelerate(); }, 1);
}

bool StorageView::IsRefused() const
{
    // The routine's handle doubles as the sign that a merge is running.
    if (coroutineMergeItem)
        ToolTipView::ShowMessage("AutoMerge");
    return coroutineMergeItem.has_value();
}

bool StorageView::TakeClick() const
{
    // The refusal comes before the sound, so a refused button does not click.
    if (IsRefused())
        return false;
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    return true;
}

void StorageView::OnclickEnergy()
{
    if (TakeClick())
        OfferCatSupply(RESOURCE_CONSUMABLES::Energy);
}

void StorageView::OnclickCash()
{
    if (TakeClick())
        OfferCatSupply(RESOURCE_CONSUMABLES::Cash);
}

void StorageView::OfferCatSupply(RESOURCE_CONSUMABLES currency)
{
    // The popup takes no argument, so the currency is put into the session before the popup is
    // asked for.
    DataController::SetSession("PopupCatSupplyCurrency", currency);
    Action("POPUP_CAT_SUPPLY");
}

void StorageView::GoToShop(std::string_view tabName)
{
    if (!TakeClick())
        return;
    DataController::SetSession(SESSION_TYPE::OPEN_TAB_NAME, tabName);
    Action("SHOW_SHOP_MAIN");
}

void StorageView::OnclickShowFlavorDevelop()
{
    if (!TakeClick())
        return;
    ShowCount(*TxtFlavorFlour, FlavorFlourMax);
    ShowCount(*TxtFlavorCheese, FlavorCheeseMax);
    ShowCount(*TxtFlavorOil, FlavorOilMax);
    ShowCount(*TxtFlavorHoney, FlavorHoneyMax);
    ShowCount(*TxtFlavorSalt, FlavorSaltMax);
    Unfold(ObjFlavorDevelop);
}

void StorageView::OnclickShowDishDevelop()
{
    if (!TakeClick())
        return;
    ShowCount(*TxtDish1, DishElementNo1);
    ShowCount(*TxtDish2, DishElementNo2);
    ShowCount(*TxtDish3, DishElementNo3);
    Unfold(ObjDishDevelop);
}

void StorageView::OnclickHideFlavorDevelop()
{
    // Closing does not go through TakeClick, so a panel can be put away even while the board is
    // merging.
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    Fold(ObjFlavorDevelop);
}

void StorageView::OnclickHideDishDevelop()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    Fold(ObjDishDevelop);
}

void StorageView::OnclickDevelop(bool isFlavor)
{
    if (!TakeClick())
        return;
    // Either panel may be the open one, so both are folded.
    Fold(ObjFlavorDevelop);
    Fold(ObjDishDevelop);
    DataController::SetSession(SESSION_TYPE::DEVELOP_PIZZA, !isFlavor);
    Action("EXPLORE_FOOD");
}

void StorageView::ShowGuideBook()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    OpenGuideBook();
}

void StorageView::CheckFirstEnterStorage()
{
    platform::Preferences& preferences = *platform::Current().preferences;
    // Any text under the key means that the guide book has been shown.
    if (!preferences.Plain().GetString(kFirstVisitKey).empty())
        return;
    preferences.Plain().SetString(kFirstVisitKey, "showed_tutorial");
    // The mark is flushed before the popup opens, so the guide book does not come back if the game
    // is closed while it is up.
    preferences.Flush();
    OpenGuideBook();
}

void StorageView::OpenGuideBook()
{
    DataController::SetSession(SESSION_TYPE::GUIDE_BOOK_FROM_STORAGE, "");
    Action("POPUP_GUIDE_BOOK");
}

void StorageView::OnclickBack()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_back);
    BasicAction(BASIC_ACTION_TYPE::BACK);
}

void StorageView::DoSomethingOnScreen()
{
    // OnCreated calls this as well, so the idle time is counted from the opening of the board and
    // not from 0.
    lastClickTime = Time::Now();
}

} // namespace ct
