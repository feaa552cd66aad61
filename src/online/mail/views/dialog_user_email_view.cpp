/*
 * Lists the visible mails and opens one on a click. Opening the list or pressing reload requests
 * the mails from the server, then drops those no longer listed and rebuilds the rows. A row passes
 * its mail's id on through the session data and sends an event, which the list view turns into an
 * action; the detail view sends another on closing to have the rows rebuilt.
 */
#include "online/mail/views/dialog_user_email_view.h"

#include "common/g_utils.h"
#include "core/hub/main_game_sound.h"
#include "core/hub/main_game_view.h"
#include "core/main_game.h"
#include "engine/templates/component_type.h"
#include "events/leaderboard/event_ldb_beginner_manager.h"
#include "events/leaderboard/event_ldb_fake_manager.h"
#include "framework/data_controller.h"
#include "framework/views/view_manager.h"
#include "online/mail/user_email_controller.h"
#include "online/server/services/service_mail.h"

namespace ct {

REGISTER_COMPONENT(UserEmailItem, Component)
REGISTER_COMPONENT(DialogUserEmailView, BaseView)

static bool WarnIfOffline()
{
    if (GUtils::IsOffline())
        MainGame::View().ShowDialogMessage("", "UserEmail_NoInternet", true);
    return GUtils::IsOffline();
}

void UserEmailItem::SetData(std::string emailID)
{
    EmailID = std::move(emailID);
    if (const UserEmailData* mail = UserEmailController::Instance->GetEmailDataFromEmailID(EmailID)) {
        TxtFrom->SetText(mail->GetLocalizedFrom());
        TxtShort->SetText(mail->GetLocalizedTitle());
        ObjGroupNew->SetActive(mail->IsNewMail());
        // The gift mark goes once the attachments are claimed, though the mail still has them.
        ObjGift->SetActive(mail->HasAttachments() && !mail->IsClaimedAttachments());
    }
}

void UserEmailItem::OnClickBtnDetail()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // The id must be in the session before the event goes out, because the detail view takes it
    // from there when it starts.
    DataController::SetSession(SESSION_TYPE::POP_UP_USER_EMAIL_DETAIL, EmailID);
    UserEmailController::Instance->ReadEmail(EmailID);
    ViewManager::SendEvent("DialogUserEmail", "SHOW_DIALOG_EMAIL_DETAIL");
}

void DialogUserEmailView::OnUIEvent(std::string_view viewName, std::string_view message, const Payload&)
{
    // Messages for other views can arrive here too, so those are passed over.
    if (viewName != ViewName)
        return;
    if (message == "SHOW_DIALOG_EMAIL_DETAIL")
        Action("SHOW_DIALOG_EMAIL_DETAIL");
    else if (message == "REFRESH_UI")
        RefreshUI();
}

void DialogUserEmailView::OnBtnReload()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    ReloadAllMail();
}

void DialogUserEmailView::OnBtnClose()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    Close();
    // Reading only stamps a mail in memory; this writes the stamps out.
    UserEmailController::Instance->SaveCacheMail();
}

void DialogUserEmailView::ReloadAllMail()
{
    if (WarnIfOffline())
        return;
    MainGame::View().SetActiveWaitingScreen(true);
    EventLDBBeginnerManager::CheckAndSendRankingRewards(false);
    EventLDBFakeManager::CheckAndSendRankingRewards(false);
    ServiceMail::RequestGetMailList([self = Ref(this)](bool) {
        // Runs whatever the outcome and even if this view is gone, or the waiting screen would
        // stay up over the game.
        MainGame::View().SetActiveWaitingScreen(false);
        // Must precede LoadingUI, or the new rows would still show the removed mails.
        UserEmailController::Instance->CheckAndRemoveWrongEmail();
        if (self)
            self->LoadingUI();
    });
}

void DialogUserEmailView::RefreshUI()
{
    if (!WarnIfOffline())
        LoadingUI();
}

void DialogUserEmailView::LoadingUI()
{
    for (const Ref<Node>& row : std::exchange(cacheList, {}))
        row->Destroy();
    std::vector<const UserEmailData*> mails = UserEmailController::Instance->GetAllEmail(false);
    // Unread mails move to the front and each group keeps its order: read A, new B, read C, new D
    // become B, D, A, C.
    std::ranges::stable_partition(mails, &UserEmailData::IsNewMail);
    for (const UserEmailData* mail : mails) {
        const Ref<UserEmailItem> row = Clone(PrefabItem, PrefabItem->GetNode()->Parent());
        cacheList.push_back(row->GetNode());
        // The row is already in cacheList, so the names count from Email_1.
        row->GetNode()->Name = fmt::format("Email_{}", cacheList.size());
        row->SetActive(true);
        row->SetData(mail->EmailID);
    }
    ObjNoEmail->SetActive(mails.empty());
}

} // namespace ct
