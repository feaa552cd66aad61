/*
 * Runs one piece of the merge board: what it shows, how it answers a press, and how it travels. A
 * drag or a flight begins with Lift, which marks the piece as the moving one, and ends with
 * SetParent, which lets it glide into a slot and clears the mark. In between, the slot under it
 * may take it, merge it or swap it through CheckDropItem. The slot and the piece point at each
 * other, so both sides have to change together.
 */
#include "screens/storage/board/flavor_item.h"

#include "core/game_data.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/rules/game_data_storage.h"
#include "core/utils/main_game_utils.h"
#include "engine/motion/tween.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "framework/enum_helpers.h"
#include "online/analytics/analytics_log_tracking.h"
#include "progression/quests/main_game_daily_quest.h"
#include "screens/storage/board/inventory_slot.h"
#include "screens/storage/board/storage_view.h"

namespace ct {
namespace {

using enum RESOURCE_STORAGE;

constexpr float kLiftSeconds = 0.12f;
constexpr float kSnapSeconds = 0.18f;
constexpr float kTossSeconds = 0.3f;
// The step shrinks with the distance, so a flight slows down and would hardly ever reach its goal
// exactly. kLandingDistance decides when it has arrived.
constexpr float kFlightRate = 7; // of the remaining way, each second
constexpr float kLandingDistance = 20;

} // namespace

REGISTER_COMPONENT(FlavorItem, Component)

void FlavorItem::InitData(std::string_view name, bool animEffect)
{
    SetActive(true);
    ResourceStorage = EnumHelpers<RESOURCE_STORAGE>::Convert(name);
    if (ResourceStorage == Unknown || ResourceStorage == Total)
        ResourceStorage = FourLeafClover;
    // The name is taken from the enum again, so that a replaced name is also the one that is
    // saved.
    FlavorName = ToString(ResourceStorage);
    LoadSprite(animEffect);
    // A new piece has no slot yet. InventorySlot::SetItem saves it once it is placed.
    if (parentSlot)
        parentSlot->CalculateChildrenChanged();
}

void FlavorItem::LoadSprite(bool animEffect)
{
    ImageItem->SetSprite(MainGame::Utils().GetSpriteFromStorageItemName(FlavorName));
    ObjGlow->SetActive(IsTapToCollect());
    ImageItem->Get<Animator>()->Play(IsTapToCollect() ? "StorageItemCanCollect"
            : animEffect                              ? "StorageItemAppear"
                                                      : "StorageItemRest");
}

bool FlavorItem::IsCounted() const
{
    return GameData::Storage().IsUserResource(ResourceStorage);
}

bool FlavorItem::IsTapToCollect() const
{
    constexpr RESOURCE_STORAGE kTapped[] = {FourLeafClover, DropItemNo1_Max, DropItemNo2_Max, DropItemNo3_Max,
        DropItemNo4_Max, DropItemNo5_Max, DropItemNo6_Max};
    return std::ranges::count(kTapped, ResourceStorage) > 0;
}

void FlavorItem::OnPointerDown(const Pointer&)
{
    if (collected)
        return;
    // The first press only shows the info, and the next one collects. Pieces that are not for
    // tapping show their info at each press.
    if (IsTapToCollect() && clickShowInfo)
        return CollectResource();
    clickShowInfo = true;
    StorageView::Tell("SHOW_FLAVOR_INFO", this);
    Tween::Punch(ImageItem->GetNode(), 0.15f, 0.25f);
}

void FlavorItem::CollectResource()
{
    // The flag is set in the same step as it is tested, so a second call cannot pay out again.
    if (std::exchange(collected, true))
        return;
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_collect_item);
    // A clover keeps its slot here and is handed to the board with the message. The other pieces
    // remove themselves.
    if (ResourceStorage == FourLeafClover) {
        AnalyticsLogTracking::TrackingEarnResource("From FlavorItem", "ResourceStorage", FlavorName, 1);
        MainGame::DailyQuest().AddDailyQuestCounter(DAILY_QUEST_CODE::COLLECT_4_LEAF_CLOVERS, 1);
        StorageView::Tell("COLLECT_CLOVER", this);
    } else {
        StorageView::Tell("RANDOM_RESOURCE_STORAGE");
        StorageView::Tell("HIDE_FLAVOR_INFO");
        parentSlot->Pop();
        // This destroys the piece, so nothing after it may use a member.
        DestroyItem();
    }
}

void FlavorItem::DestroyItem()
{
    // The slot has to let go first, while the piece still knows which one it is.
    parentSlot->Clear();
    GetNode()->DestroyImmediately();
}

bool FlavorItem::TakesDrag(const Pointer&)
{
    return !collected && !StorageView::ItemMoving;
}

void FlavorItem::Lift()
{
    StorageView::ItemMoving = this;
    // A glide that is still running would pull against the pointer.
    Tween::CancelAll(GetNode());
    GetNode()->SetParentKeepingPlace(TransLifted);
    Tween::Scale(GetNode(), {LiftScale, LiftScale}, kLiftSeconds).With(Ease::OutBack);
}

void FlavorItem::SetParent(Ref<InventorySlot> parent)
{
    if (parent) {
        // Clearing comes before the new slot is stored, or the old one would keep pointing at the
        // piece.
        if (parentSlot)
            parentSlot->Clear();
        parentSlot = parent;
    }
    // Another piece may be the moving one, and its mark must stay.
    if (StorageView::ItemMoving.Get() == this)
        StorageView::ItemMoving = nullptr;
    // Without an argument the piece must already have a slot. Keeping the place on screen lets the
    // glide start from where the piece is now.
    GetNode()->SetParentKeepingPlace(parentSlot->GetNode());
    Settle(kSnapSeconds);
}

void FlavorItem::TossFrom(Vec2 point)
{
    // The piece must already be a child of its slot, since Settle moves it to the slot's own
    // origin.
    GetNode()->SetWorldPosition(point);
    Settle(kTossSeconds);
}

void FlavorItem::Settle(float seconds)
{
    Tween::CancelAll(GetNode());
    Tween::Move(GetNode(), {}, seconds).With(Ease::OutCubic);
    Tween::Scale(GetNode(), {1, 1}, seconds).With(Ease::OutBack);
}

Routine FlavorItem::CorountineMoveToInventorySlot(Ref<InventorySlot> slot)
{
    // The routine outlives single frames, and the piece may be destroyed between them, so it is
    // asked for through this reference.
    const Ref<FlavorItem> self = this;
    const Ref<Node> piece = GetNode();
    const Ref<Node> goal = slot->GetNode();
    Lift();
    do {
        co_await NextFrame();
        if (!self)
            co_return;
        // A frame of 0.02 seconds covers 0.14 of the way. One of 0.2 would give 1.4, and the limit
        // of 1 keeps the piece from flying past the slot.
        const float part = std::min(Time::Delta() * kFlightRate, 1.0f);
        piece->SetWorldPosition(Lerp(piece->WorldPosition(), goal->WorldPosition(), part));
    } while (Distance(piece->WorldPosition(), goal->WorldPosition()) > kLandingDistance);
    slot->CheckDropItem(self);
    // A merge may have destroyed the piece. If it is still there, it settles into whichever slot
    // it now belongs to, which is its old one after a swap.
    if (self)
        SetParent();
}

} // namespace ct
