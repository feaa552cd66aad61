#pragma once

#include "framework/views/base_view.h"
#include "online/profile/views/tier_summary.h"

namespace ct {

struct UserDataShort;

/// One side of the comparison.
class SaveSummary : public Component {
public:
    void Show(const TierLibData* tier, const UserDataShort& save);

private:
    Ref<TierSummary> Tier;
    Ref<Label> TxtCash;
    Ref<Label> TxtDiamond;
    FIELDS(Tier, TxtCash, TxtDiamond)
};

/// Sets the progress on this device beside the server's, and then uploads the one or restores the other.
class DialogRestoreUserDataView : public BaseView {
public:
    void OnBackKey() override { OnClickClose(); }

private:
    void OnStart() override { LoadingUI(); }
    void OnBtnSave();
    void OnBtnRestore();
    void OnClickClose();
    HANDLERS(OnBtnSave, OnBtnRestore, OnClickClose)

    void LoadingUI();
    static void CallBackSaveAccount(Ref<BaseView> dialog, bool succeeded);

    Ref<Node> ObjGroupSave;
    Ref<Node> ObjGroupRestore;
    Ref<Node> ObjGroupRestoreAuto;
    Ref<SaveSummary> Current;
    Ref<SaveSummary> Old;
    FIELDS(ObjGroupSave, ObjGroupRestore, ObjGroupRestoreAuto, Current, Old)
};

} // namespace ct
