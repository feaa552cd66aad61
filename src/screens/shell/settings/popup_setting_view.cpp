/*
 * The settings screen: language, sensitivity, account, consent, support and links. LoadingUI fills
 * the whole screen from the saved data and runs when a REFRESH_UI event names this view. The
 * handlers then write each change straight to the user data and pass it on to the running game, so
 * there is no separate save button. Signing in can start from the button or from a request left in
 * a session slot, and both ways go through SignIn.
 */
#include "screens/shell/settings/popup_setting_view.h"

#include "common/build_info.h"
#include "common/tooltips/tool_tip_view.h"
#include "core/game_data.h"
#include "core/hub/developer_switches.h"
#include "core/hub/main_game_email.h"
#include "core/hub/main_game_gdpr_consent.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/rules/game_data_tier.h"
#include "core/utils/main_game_utils.h"
#include "data/enums/screens.h"
#include "data/parameter_records.h"
#include "data/profile_records.h"
#include "data/user_data.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"
#include "framework/text/localization.h"
#include "framework/text/text_files.h"
#include "online/profile/user_profile_controller.h"
#include "online/profile/views/account_login.h"
#include "platform/platform.h"
#include "platform/system.h"
#include "simulation/rooms/game_view_ui.h"
#include "simulation/rooms/point_vcam.h"

#include <algorithm>

namespace ct {

REGISTER_COMPONENT(PopupSettingView, BaseView)

namespace {

constexpr std::string_view kLanguageNameKey = "LANGUAGE_KEY";

void Click()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
}

/// What a language calls itself.
std::string OwnName(LANGUAGE language)
{
    const std::vector<TextFiles::Line> lines = TextFiles::Read(language);
    // A language whose file lacks this key is listed under its enumerator's name.
    const auto name = std::ranges::find(lines, kLanguageNameKey, &TextFiles::Line::Key);
    return name == lines.end() ? std::string(ToString(language)) : name->Text;
}

} // namespace

void PopupSettingView::OnUIEvent(std::string_view viewName, std::string_view message, const Payload&)
{
    // Refresh events for other views arrive with the same message, so the name has to match too.
    if (viewName == ViewName && message == "REFRESH_UI")
        LoadingUI();
}

void PopupSettingView::LoadingUI()
{
    RectGDPRConsent->SetActive(MainGame::Instance->GDPRConsent->HasShowGDPRConsentReset());
    TxtLang->SetKey(std::string(kLanguageNameKey));
    TextVersion->SetText(std::string(BuildInfo::BuildVersion));
    TextID->SetText(MainGame::Utils().GetUserID());
    const int32_t sensitivity = UserData::SingleParams().Sensitivity;
    // The saved value includes OffsetSensitivity and the slider shows it without. If the offset
    // were 20 and the minimum 1, a saved 50 would show as 30, and a saved 5 would first be raised
    // to 21 and show as 1.
    ShowSensitivity(std::max(sensitivity, OffsetSensitivity + MinimumSensitivity) - OffsetSensitivity);
    ObjLanguageBoard->SetActive(false);
    GameData::Tier().TierAchievementDataInWorldMapLimit();

    ShowGoogleButton();
    // Taking the request removes it, so a later refresh does not start the sign-in again.
    const auto request = DataController::TakeSession<std::string>(SESSION_TYPE::POP_UP_SETTINGS);
    if (request == "google sign-in" && !UserProfileController::IsAlreadySignedIn())
        SignIn();

    ObjWrenko->SetActive(Developer->UseWrenko);
    if (ObjWrenkoBoard) {
        ObjWrenkoBoard->SetActive(false);
        ObjWrenkoBoard->Destroy();
    }
}

void PopupSettingView::OnclickClose()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    // The first press only folds up an open language list, and the next one closes the screen.
    if (ObjLanguageBoard->IsActiveSelf())
        ObjLanguageBoard->SetActive(false);
    else
        Close();
}

void PopupSettingView::OnclickLanguageChange()
{
    Click();
    // The entries are made on the first opening and reused, or each opening would add every
    // language again.
    if (!std::exchange(hasListedLanguages, true))
        ListLanguages();
    ObjLanguageBoard->SetActive(true);
}

void PopupSettingView::ListLanguages()
{
    for (const LANGUAGE language : TextFiles::Languages()) {
        // Each copy is placed beside the prefab under the same parent and switched on by itself,
        // so the prefab can stay hidden.
        const Ref<LanguageElement> entry = Clone(PrefabLanguage, PrefabLanguage->GetNode()->Parent());
        entry->Language = language;
        entry->GetNode()->Name = ToString(language);
        entry->SetActive(true);
        entry->GetNode()->GetInChildren<Label>()->SetText(OwnName(language));
    }
}

void PopupSettingView::OnclickLanguageSelect(Ref<LanguageElement> element)
{
    Click();
    // Saved as the enumerator's name. The new texts are loaded before ProcessWhenLanguageChange,
    // so that what it updates can already use them.
    UserData::Language().LangCurrent = ToString(element->Language);
    Localization::Instance->LoadLocalizedText(element->Language, true);
    MainGame::Utils().ProcessWhenLanguageChange();
    ObjLanguageBoard->SetActive(false);
}

void PopupSettingView::ShowSensitivity(int32_t shown)
{
    // Set silently because OnSliderValueChange comes through here as well and would otherwise
    // trigger itself. The label reads the slider back, so the two agree.
    SliderSensitivity->SetValueSilently(static_cast<float>(shown));
    TxtSensitivity->SetText(FormatNumber(SliderSensitivity->Value()));
}

void PopupSettingView::OnSliderValueChange(float value)
{
    // The fraction is cut off, and a drag below the minimum springs back to it.
    const int32_t shown = std::max(static_cast<int32_t>(value), MinimumSensitivity);
    ShowSensitivity(shown);
    // The offset is added again here, the reverse of what LoadingUI takes away.
    UserData::SingleParams().Sensitivity = shown + OffsetSensitivity;
    // Without a game view only the saved value changes.
    if (GameViewUI::Instance)
        GameViewUI::Instance->PointVCam->SetSensitivity(static_cast<float>(shown + OffsetSensitivity));
}

void PopupSettingView::OnClickCopy()
{
    Click();
    platform::Current().system->SetClipboard(MainGame::Utils().GetUserID());
    ToolTipView::ShowMessage("Copied");
}

void PopupSettingView::OpenPage(std::string_view setting)
{
    // The argument is the name of a platform setting that holds the link, not the link itself.
    Click();
    platform::Current().system->OpenLink(platform::Current().settings.Get(setting));
}

void PopupSettingView::OnClickSupport()
{
    Click();
    MainGame::Email().OpenCustomerSupportEmail();
}

void PopupSettingView::ShowGoogleButton()
{
    // Exactly one of the two is meant to show: the sign-in button for a guest, the account buttons
    // otherwise.
    ObjGoogleSignIn->SetActive(!UserProfileController::IsAlreadySignedIn());
    ObjGroupButtons->SetActive(UserProfileController::IsAlreadySignedIn());
}

void PopupSettingView::SignIn()
{
    // The callback only swaps these buttons and does not reload the rest of the screen.
    AccountLogin::Begin(this, [this] { ShowGoogleButton(); }, AccountLogin::WithoutSave::OpenAccount);
}

void PopupSettingView::OnClickGoogleSignIn()
{
    Click();
    SignIn();
}

void PopupSettingView::OnClickBtnManage()
{
    Click();
    // A true result means that the player has been warned, and the account dialog is not opened.
    if (!AccountLogin::WarnIfOffline())
        Action("SHOW_DIALOG_ACCOUNT_USER");
}

void PopupSettingView::OnClickBtnGDPRConsent()
{
    Click();
    if (!AccountLogin::WarnIfOffline())
        MainGame::Instance->GDPRConsent->ResetGDPRConsentAndShowAgain();
}

void PopupSettingView::OnclickWrenkoBoard()
{
    Click();
    if (Developer->UseWrenko && ObjWrenkoBoard)
        ObjWrenkoBoard->SetActive(true);
}

} // namespace ct
