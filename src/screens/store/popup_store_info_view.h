#pragma once

#include "framework/views/base_view.h"

namespace ct {

class EntityFacilityInfo;

/// Buys, upgrades or sets out one model. It is told which by a "STORE_INFO" event with a StoreProvideData.
class PopupStoreInfoView : public BaseView {
public:
    Ref<ct::EntityFacilityInfo> EntityFacilityInfo;
    FIELDS(EntityFacilityInfo)

    void OnUIEvent(std::string_view viewName, std::string_view message, const Payload& eventData) override;
    void OnBackKey() override { OnclickClose(); }

    void OnclickClose();
    void OnclickUnlock();
    void OnclickUpgrade();
    void OnclickQuip();
    void OnclickQuipSet();
    void OnClickLinkTier();
    void OnClickLinkFacility();
    void OnClickFindMoreResource();
    HANDLERS(OnclickClose, OnclickUnlock, OnclickUpgrade, OnclickQuip, OnclickQuipSet, OnClickLinkTier,
        OnClickLinkFacility, OnClickFindMoreResource)

private:
    void ClosePopup();
    void RefreshThemeDetail() { SendEvent("PopupThemeDetail", "REFRESH_UI"); }
};

} // namespace ct
