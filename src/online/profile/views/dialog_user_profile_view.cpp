/*
 * Fills the profile dialog from the user data and writes changes of name, avatar and frame
 * straight back to it. Such a change is marked for sync and uploaded when the dialog closes, so
 * several edits share one request. LoadingUI runs at the start and again after a login, and so it
 * rebuilds the list of choices from nothing. Signing in is left to AccountLogin, which calls back
 * to refresh the dialog.
 */
#include "online/profile/views/dialog_user_profile_view.h"

#include "common/tooltips/tool_tip_resource_view.h"
#include "common/tooltips/tool_tip_view.h"
#include "config/profile_tables.h"
#include "core/game_data.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/rules/game_data_tier.h"
#include "core/utils/main_game_utils.h"
#include "data/enums/screens.h"
#include "data/profile_records.h"
#include "data/user_data.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"
#include "framework/text/localization.h"
#include "online/profile/user_profile_controller.h"
#include "online/profile/views/account_login.h"
#include "online/server/server_controller.h"
#include "platform/unicode.h"
#include "progression/world_map/world_map_controller.h"
#include "shop/store/shop_cumulative_controller.h"

namespace ct {

REGISTER_COMPONENT(DialogUserProfileView, BaseView)

namespace {

void PlayClick()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
}

bool IsOwned(RESOURCE_GROUP group, std::string_view name)
{
    // A group other than Avatar is looked up among the frames.
    const UserProfileFrameAvatar owned = UserProfileController::FrameAvatar();
    return group == RESOURCE_GROUP::Avatar ? owned.IsUnlockedAvatar(name) : owned.IsUnlockedFrame(name);
}

/// Avatars and frames have the same two.
bool IsDefault(std::string_view name)
{
    return name == ToString(AvatarNameCode::Default01) || name == ToString(AvatarNameCode::Default02);
}

} // namespace

void DialogUserProfileView::LoadingUI()
{
    // Unlocking comes first, so that avatars earned since the last visit are not drawn grey below.
    UserProfileController::FrameAvatar().CheckAndUnlockAvatars();
    Tier->Show(GameData::Tier().TierAchievementDataInWorldMapLimit(), WorldMapController::CurrentStage());
    TxtVIPLevel->SetText(Localize("LevelNumber", ShopCumulativeController::GetCurrentLevelDone()));
    TxtUserName->SetText(UserData::UserName());
    if (UserData::UserName().empty())
        SetPlaceholder(Localize("UI_EnterText"));
    const bool isSignedIn = UserProfileController::IsAlreadySignedIn();
    ObjGoogleSignIn->SetActive(!isSignedIn);
    ObjGroupName->SetActive(isSignedIn);

    // The clones of an earlier run are removed, or a refresh after login would list each choice
    // twice. The exchange empties the member before the nodes are destroyed.
    for (const Ref<Node>& choice : std::exchange(choices, {}))
        choice->Destroy();
    ShowChosen();
    for (const auto* row : AvatarConfig::Instance->dataArray())
        AddChoice(RESOURCE_GROUP::Avatar, row->AvatarName);
    for (const auto* row : FrameConfig::Instance->dataArray())
        AddChoice(RESOURCE_GROUP::Frame, row->FrameName);
}

void DialogUserProfileView::SetPlaceholder(const std::string& text)
{
    // The input field may have no placeholder label.
    if (const Ref<Label> placeholder = InputField->Placeholder())
        placeholder->SetText(text);
}

void DialogUserProfileView::ShowChosen()
{
    AvatarItemMain->SetAvatar(UserData::UserProfile().UsingAvatarName, UserData::UserProfile().UsingFrameName);
}

void DialogUserProfileView::AddChoice(RESOURCE_GROUP group, const std::string& name)
{
    const bool isAvatar = group == RESOURCE_GROUP::Avatar;
    const Ref<FrameAvatarItem> pattern = isAvatar ? AvatarItem : FrameItem;
    // The clone goes under the pattern's own parent, beside the pattern, and is remembered so that
    // the next LoadingUI can destroy it.
    const Ref<FrameAvatarItem> item = Clone(pattern, pattern->GetNode()->Parent());
    choices.push_back(item->GetNode());
    item->GetNode()->Name = name;
    item->SetActive(true);
    // The empty name makes the item skip the picture of the other kind. The lambda holds its own
    // copy of the name, because it runs long after this call has returned.
    item->SetAvatar(isAvatar ? name : "", isAvatar ? "" : name, [=, this](FrameAvatarItem&) { Choose(group, name); });
    item->SetGrey(!IsOwned(group, name));
}

void DialogUserProfileView::Choose(RESOURCE_GROUP group, const std::string& name)
{
    UserProfile& profile = UserData::UserProfile();
    std::string& chosen = group == RESOURCE_GROUP::Avatar ? profile.UsingAvatarName : profile.UsingFrameName;
    // An owned item that is not in use becomes the chosen one. A locked item, or the one already
    // in use, shows its hint instead, except for the defaults, which show none.
    if (IsOwned(group, name) && chosen != name) {
        chosen = name;
        ShowChosen();
        // This just marks the profile as changed; OnClickClose starts the upload.
        ServerController::CacheToSync(CacheToSyncToServer::UserProfile);
        SendEvent("GameplayMainUI", "REFRESH_UI");
    } else if (!IsDefault(name)) {
        ToolTipResourceView::ShowResourceHint(group, name);
    }
}

void DialogUserProfileView::OnClickSignIn()
{
    PlayClick();
    // Capturing this is possible because Begin runs the refresh only while the view still exists.
    AccountLogin::Begin(this, [this] { LoadingUI(); });
}

void DialogUserProfileView::OnClickEditNameLv1()
{
    PlayClick();
    ObjEditName->SetActive(true);
    // With no name yet, the field keeps the placeholder set by LoadingUI.
    if (const std::string& shown = TxtUserName->Text(); !shown.empty()) {
        SetPlaceholder(shown);
        InputField->SetText(shown);
    }
    InputField->Focus();
}

void DialogUserProfileView::OnClickChangeName()
{
    PlayClick();
    ObjEditName->SetActive(false);
    // Trimming comes before the cut, so leading spaces do not use up the limit: "  Ann " becomes
    // "Ann". Input of spaces alone ends up empty and is refused below.
    const std::string name(platform::FirstCharacters(platform::Trim(InputField->Text()), NameMaxLength));
    if (name.empty())
        return ToolTipView::ShowMessage("RestaurantNameWarning");
    // A refused name changes neither the label nor the user data, though the editor is already
    // closed.
    if (MainGame::Utils().CheckBadWord(name))
        return ToolTipView::ShowMessage("RuleBadWork");
    TxtUserName->SetText(name);
    UserData::UserName() = name;
    ServerController::CacheToSync(CacheToSyncToServer::UserProfile);
}

void DialogUserProfileView::OnClickCancel()
{
    PlayClick();
    // The typed text stays in the field, but the next edit replaces it with the current name if
    // there is one.
    ObjEditName->SetActive(false);
}

void DialogUserProfileView::OnClickBtnRestaurant()
{
    PlayClick();
    Action("POPUP_RESTAURANT");
}

void DialogUserProfileView::OnClickBtnVIP()
{
    PlayClick();
    // Set before the popup opens, so that it can find the tab to show.
    DataController::SetSession(SESSION_TYPE::OPEN_TAB_NAME, "BTN_CUMMULATIVE");
    Action("POPUP_VIP");
}

void DialogUserProfileView::OnClickClose()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    Close();
    // The sync is static and uses nothing of this dialog, so it can follow Close. It sends nothing
    // unless a change is pending.
    UserProfileController::SilentSyncUserProfile();
}

void DialogUserProfileView::OnBackKey()
{
    // With the name editor open, the first press closes just the editor and a second one closes
    // the dialog.
    if (ObjEditName->IsActiveSelf())
        ObjEditName->SetActive(false);
    else
        OnClickClose();
}

} // namespace ct
