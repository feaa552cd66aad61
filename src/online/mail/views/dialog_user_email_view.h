/*
 * Declares the mail list and its rows. The list view clones a row for each visible mail and keeps
 * the clones for the next rebuild, while a row keeps only its mail's id.
 */
#pragma once

#include "engine/ui/widgets/label.h"
#include "framework/views/base_view.h"

namespace ct {

/// One row of the mail list.
class UserEmailItem : public Component {
public:
    void SetData(std::string emailID);

private:
    void OnClickBtnDetail();
    HANDLERS(OnClickBtnDetail)

    Ref<Label> TxtFrom;
    // Holds the mail's title, not a part of its content.
    Ref<Label> TxtShort;
    Ref<Node> ObjGroupNew;
    Ref<Node> ObjGift;
    FIELDS(TxtFrom, TxtShort, ObjGroupNew, ObjGift)

    std::string EmailID;
};

/// The mailbox, unread mails first.
class DialogUserEmailView : public BaseView {
public:
    void OnUIEvent(std::string_view viewName, std::string_view message, const Payload& eventData) override;
    void OnBackKey() override { OnBtnClose(); }

private:
    void OnStart() override { ReloadAllMail(); }
    void OnBtnReload();
    void OnBtnClose();
    HANDLERS(OnBtnReload, OnBtnClose)

    void ReloadAllMail();
    // Redraws from the mailbox in memory without asking the server, unlike ReloadAllMail.
    void RefreshUI();
    void LoadingUI();

    Ref<Node> ObjNoEmail;
    Ref<UserEmailItem> PrefabItem;
    FIELDS(ObjNoEmail, PrefabItem)

    std::vector<Ref<Node>> cacheList;
};

} // namespace ct
