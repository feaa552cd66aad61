#pragma once

#include "data/enums/resources.h"
#include "engine/motion/animator.h"
#include "engine/ui/input/pointer.h"
#include "engine/ui/widgets/image.h"

namespace ct {

class InventorySlot;

/// A piece on the merge board. While it is carried it still belongs to its slot, so no save is ever without it.
class FlavorItem : public Component, public PressTarget, public DragTarget {
public:
    Ref<Image> ImageItem;
    Ref<Node> ObjGlow;
    /// Where carried pieces are drawn. Pointers pass through it to the slots.
    Ref<Node> TransLifted;
    float LiftScale = 1;
    FIELDS(ImageItem, ObjGlow, TransLifted, LiftScale)

    std::string FlavorName;
    RESOURCE_STORAGE ResourceStorage = RESOURCE_STORAGE::Unknown;

    /// A name that is no item's shows a clover. Its slot saves the change.
    void InitData(std::string_view name, bool animEffect);
    /// It becomes a number beside the board rather than staying on it.
    bool IsCounted() const;
    bool IsTapToCollect() const;
    bool IsCollected() const { return collected; }
    bool CanMerge() const { return !IsCounted() && !IsTapToCollect(); }

    void CollectResource();
    /// Gives up its slot, which is saved as blank.
    void DestroyItem();

    /// Glides from wherever it is into a slot: its own, unless another is given.
    void SetParent(Ref<InventorySlot> parent = nullptr);
    /// Drops into its slot from that screen point.
    void TossFrom(Vec2 point);
    Routine CorountineMoveToInventorySlot(Ref<InventorySlot> slot);

    void OnPointerDown(const Pointer&) override;
    bool TakesDrag(const Pointer&) override;
    void OnBeginDrag(const Pointer&) override { Lift(); }
    void OnDrag(const Pointer& pointer) override { GetNode()->SetWorldPosition(pointer.Position); }
    void OnEndDrag(const Pointer&) override { SetParent(); }

private:
    void LoadSprite(bool animEffect);
    void Lift();
    void Settle(float seconds);

    Ref<InventorySlot> parentSlot;
    bool collected = false;
    bool clickShowInfo = false;
};

} // namespace ct
