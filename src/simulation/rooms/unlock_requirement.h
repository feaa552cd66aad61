#pragma once

#include "core/rules/store_tabs.h"
#include "data/enums/progression.h"
#include "data/enums/restaurant.h"
#include "data/enums/tutorial.h"
#include "engine/scene/component.h"

namespace ct {

class Button;
class Label;
struct TierUnlockViewLibData;

/// The sign in a closed dining area. It names the tier needed, leads to the store, and furnishes the area once its
/// first table is bought. The dust and clutter below it go when it does.
class UnlockRequirement : public Component {
public:
    IN_VIEW View = IN_VIEW::Unknown;
    SUB_TAB SubTab = SUB_TAB::UNKNOWN;
    ct::DiningArea DiningArea = ct::DiningArea::Unknown;
    Ref<Label> TxtRequire;
    Ref<Node> ObjBtnView;
    Ref<Node> ObjBtnClean;
    Ref<Node> ObjTitleRequire;
    ct::EnumCondition EnumCondition = ct::EnumCondition::Unknown;
    OptionalRef<Button> BtnClean;
    FIELDS(View, SubTab, DiningArea, TxtRequire, ObjBtnView, ObjBtnClean, ObjTitleRequire, EnumCondition, BtnClean)

    void RefreshUI(bool skipClean);
    /// True for any area but its own.
    bool IsViewCleaned(IN_VIEW view, int32_t slotIndex);
    bool IsMatchUnlockRequirement(IN_VIEW view, int32_t slotIndex) const;

    void OnclickView();
    void OnclickClean();
    HANDLERS(OnclickView, OnclickClean)

private:
    void OnCreated() override { CheckPassTier(); }
    void OnStart() override { StartRoutine(RefreshOnceLoaded()); }
    void OnUpdate() override;

    Routine RefreshOnceLoaded();
    /// The kind and the slot whose purchase opens the area. They follow from the template alone, since the tier
    /// rules may ask a sign before it has been created.
    FACILITY_TYPE ConditionUnlocked() const;
    int32_t SlotIndex() const;
    SessionStore Session() const;
    void CheckPassTier();
    bool IsOpen() const;

    const TierUnlockViewLibData* tier = nullptr;
    bool unlockedRequirement = false;
    bool passTier = false;
    bool wasClean = false;
    float timeDelay = 5;
};

} // namespace ct
