/*
 * Declares the settings popup: the widgets it fills, the handlers its buttons, slider and language
 * rows call, and the helpers behind them. OnStart goes straight to LoadingUI. The page buttons
 * share one static helper and differ in the key they pass. The sensitivity exists in two scales,
 * the saved one and the slider's, and OffsetSensitivity links them.
 */
#pragma once

#include "engine/ui/widgets/label.h"
#include "engine/ui/widgets/slider.h"
#include "framework/text/language_objects.h"
#include "framework/views/base_view.h"

namespace ct {

/// The player's preferences, and the ways to their account and to support.
class PopupSettingView : public BaseView {
public:
    Ref<Label> TxtLang;
    Ref<Label> TextVersion;
    Ref<Label> TextID;
    Ref<Node> ObjLanguageBoard;
    Ref<LanguageElement> PrefabLanguage;
    Ref<Slider> SliderSensitivity;
    Ref<Label> TxtSensitivity;
    Ref<Node> ObjGoogleSignIn;
    Ref<Node> ObjGroupButtons;
    Ref<Node> RectGDPRConsent;
    Ref<Node> ObjWrenko;
    // Unlike the Ref fields around it, this one is declared optional, so code that uses it has to
    // allow for its absence.
    OptionalRef<Node> ObjWrenkoBoard;
    FIELDS(TxtLang, TextVersion, TextID, ObjLanguageBoard, PrefabLanguage, SliderSensitivity, TxtSensitivity,
        ObjGoogleSignIn, ObjGroupButtons, RectGDPRConsent, ObjWrenko, ObjWrenkoBoard)

    void OnUIEvent(std::string_view viewName, std::string_view message, const Payload& eventData) override;

    void OnclickClose();
    void OnclickLanguageChange();
    void OnclickLanguageSelect(Ref<LanguageElement> element);
    // The value is on the slider's scale: 20 here stands for a saved sensitivity of 50, since the
    // offset is 30.
    void OnSliderValueChange(float value);
    void OnClickCopy();
    // What is passed is the key of a setting, not an address.
    void OnClickPrivacy() { OpenPage("links.privacy_url"); }
    void OnClickTerm() { OpenPage("links.terms_url"); }
    void OnClickFanPage() { OpenPage("links.community_url"); }
    void OnClickSupport();
    void OnClickGoogleSignIn();
    void OnClickBtnManage();
    void OnClickBtnGDPRConsent();
    void OnclickWrenkoBoard();
    HANDLERS(OnclickClose, OnclickLanguageChange, OnclickLanguageSelect, OnSliderValueChange, OnClickCopy,
        OnClickPrivacy, OnClickTerm, OnClickFanPage, OnClickSupport, OnClickGoogleSignIn, OnClickBtnManage,
        OnClickBtnGDPRConsent, OnclickWrenkoBoard)

private:
    /// The slider shows the saved sensitivity less this.
    static constexpr int32_t OffsetSensitivity = 30;
    static constexpr int32_t MinimumSensitivity = 5;

    void OnStart() override { LoadingUI(); }
    void LoadingUI();
    void ListLanguages();
    void ShowSensitivity(int32_t shown);
    void ShowGoogleButton();
    void SignIn();
    static void OpenPage(std::string_view setting);

    // Belongs to the view object, so a newly made popup starts with false.
    bool hasListedLanguages = false;
};

} // namespace ct
