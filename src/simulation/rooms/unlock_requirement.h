#pragma once

#include "core/rules/store_tabs.h"
#include "data/enums/progression.h"
#include "data/enums/restaurant.h"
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
    bool IsViewCleaned(IN_VIEW view, int32_t areaSlotIndex);
    bool IsMatchUnlockRequirement(IN_VIEW view, int32_t areaSlotIndex) const;

    void OnclickView();
    void OnclickClean();
    HANDLERS(OnclickView, OnclickClean)

private:
    void OnCreated() override;
    void OnStart() override { RefreshUI(true); }
    void OnUpdate() override;

    void SetSessionTab();
    void CheckPassTier();
    bool IsOpen() const;

    const TierUnlockViewLibData* tier = nullptr;
    FACILITY_TYPE conditionUnlocked = FACILITY_TYPE::Unknown;
    SessionStore session;
    int32_t slotIndex = 0;
    bool unlockedRequirement = false;
    bool passTier = false;
    bool wasClean = false;
    float timeDelay = 5;
};

} // namespace ct
