/*
 * Declares the popup that deals with one member of staff, reached through messages to OnUIEvent
 * and through the handlers named in HANDLERS. The staff list sends it STAFF_INFO before opening
 * it, and the outfit popup sends it REFRESH_UI when it finishes.
 */
#pragma once

#include "framework/views/base_view.h"
#include "screens/shell/message_info.h"

namespace ct {

class EntityStaffInfo;
class SkinItemUI;
class StaffUnlockedReceiptItem;

/// Hires, trains or fires one member of staff. It is told whom by a "STAFF_INFO" event with the name.
class PopupStaffInfoView : public BaseView {
public:
    // The member bears the name of its type, so the type needs the ct:: prefix here; inside the
    // class the plain name means the member.
    Ref<ct::EntityStaffInfo> EntityStaffInfo;
    Ref<Button> BtnRecruit;
    FIELDS(EntityStaffInfo, BtnRecruit)

    void OnUIEvent(std::string_view viewName, std::string_view message, const Payload& eventData) override;
    // The back key takes the same path as the close handler, so closing has one place to change.
    void OnBackKey() override { OnclickClose(); }

    void OnclickRecruit();
    void OnclickUpgrade();
    void OnclickFire();
    void OnClickTraningBookHint();
    void OnClickLinkTier();
    void OnClickLinkFacility();
    void OnClickAddBook();
    void OnclickSkinItem(Ref<SkinItemUI> skinItem);
    void OnClickSignatureDish(Ref<StaffUnlockedReceiptItem> signatureDish);
    void OnclickClose();
    HANDLERS(OnclickRecruit, OnclickUpgrade, OnclickFire, OnClickTraningBookHint, OnClickLinkTier, OnClickLinkFacility,
        OnClickAddBook, OnclickSkinItem, OnClickSignatureDish, OnclickClose)

private:
    void OnStart() override;
    void RefreshUI();
    void Train();
    void PresentNewDish();
    void Fire();
    void Ask(std::string title, std::string question, std::vector<INVOKE_TYPE> choices);
    void ActionResult(const MessageInvoke& message);
    void OpenShop(std::string_view tabName);

    std::string staffNameFire;
};

} // namespace ct
