/*
 * Shows one mail and hands out its attachments. The mail's id arrives through the session data,
 * and the mail is looked up afresh by that id whenever it is needed, because the mailbox may
 * change in between. Collecting stamps the claim, grants the goods, saves and redraws; closing
 * stamps the mail as read and tells the list to refresh.
 */
#include "online/mail/views/dialog_user_email_detail_view.h"

#include "common/tooltips/tool_tip_view.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/utils/main_game_utils.h"
#include "data/enums/screens.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"
#include "online/mail/user_email_controller.h"

namespace ct {

REGISTER_COMPONENT(DialogUserEmailDetailView, BaseView)

void DialogUserEmailDetailView::OnStart()
{
    // Without an id in the session this is empty, and if no mail is found for it LoadingUI leaves
    // the view as it is.
    emailID = DataController::TakeSession<std::string>(SESSION_TYPE::POP_UP_USER_EMAIL_DETAIL).value_or("");
    LoadingUI();
}

const UserEmailData* DialogUserEmailDetailView::Mail() const
{
    // This lookup ignores expiry, so a mail with a live time of 0, hidden from the list once read,
    // can still be shown and collected here.
    return UserEmailController::Instance->GetEmailDataFromEmailID(emailID);
}

void DialogUserEmailDetailView::LoadingUI()
{
    const UserEmailData* mail = Mail();
    if (!mail)
        return;
    TxtFrom->SetText(mail->GetLocalizedFrom());
    TxtContent->SetText(mail->GetLocalizedContent());
    // Cells of an earlier pass go first, or redrawing after a collect would show each attachment
    // twice.
    for (const Ref<Node>& cell : std::exchange(cacheList, {}))
        cell->Destroy();
    for (const GeneralResourceData& attachment : mail->AttachmentList) {
        const Ref<ResourceHintUI> cell = Clone(PrefabAttachment, PrefabAttachment->GetNode()->Parent());
        cacheList.push_back(cell->GetNode());
        cell->GetNode()->Name = attachment.ResourceName;
        cell->SetActive(true);
        cell->SetResourceName(attachment);
    }
    ObjGroupCollection->SetActive(mail->HasAttachments());
    ObjBtnCollect->SetActive(!mail->IsClaimedAttachments());
    ObjBtnCollected->SetActive(mail->IsClaimedAttachments());
}

void DialogUserEmailDetailView::OnBtnCollect()
{
    // A second press finds the claim stamp and grants nothing.
    if (!Mail() || Mail()->IsClaimedAttachments())
        return;
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_buy_item);
    // Stamped first: whatever a gift sets off may save the game.
    UserEmailController::Instance->ClaimAttachments(emailID);
    // Loops over a copy, since granting may change the mailbox and with it the list inside the
    // mail.
    for (const GeneralResourceData& attachment : std::vector(Mail()->AttachmentList)) {
        MainGame::UserResourceManager().Add(attachment);
        ToolTipView::ShowResourceValue(attachment);
    }
    MainGame::Utils().SaveGame(true);
    LoadingUI();
}

void DialogUserEmailDetailView::OnBtnClose()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    Close();
    if (!Mail())
        return;
    // Stamps the mail again, so its live time counts from closing rather than opening.
    UserEmailController::Instance->ReadEmail(emailID);
    SendEvent("DialogUserEmail", "REFRESH_UI");
}

} // namespace ct
