#pragma once

#include "framework/views/base_view.h"
#include "online/server/services/service_user_profile.h"

namespace ct {

/// What a signed-in player can do with the account: save, restore, log out and delete.
class DialogAccountUserView : public BaseView {
public:
    void OnBackKey() override { OnClickClose(); }

private:
    enum class Purpose { Save, Restore };

    void OnBtnSave() { FetchStoredSave(Purpose::Save); }
    void OnBtnRestore() { FetchStoredSave(Purpose::Restore); }
    void OnBtnLogOut();
    void OnDeleteAccount();
    void OnBtnCancelConfirmDeleteAccount();
    void OnBtnDeleteConfirmDeleteAccount();
    void OnClickClose();
    HANDLERS(OnBtnSave, OnBtnRestore, OnBtnLogOut, OnDeleteAccount, OnBtnCancelConfirmDeleteAccount,
        OnBtnDeleteConfirmDeleteAccount, OnClickClose)

    void FetchStoredSave(Purpose purpose);
    // A reply may come after the dialog has gone.
    static void CallBackGetUserData(
        Ref<BaseView> dialog, Purpose purpose, SERVER_RESPONSE_CODE code, const std::optional<UserProfileData>& reply);
    static void CallBackDeleteAccount(Ref<BaseView> dialog, bool succeeded);

    Ref<Node> ObjGroupConfirmDeleteAccount;
    FIELDS(ObjGroupConfirmDeleteAccount)
};

} // namespace ct
