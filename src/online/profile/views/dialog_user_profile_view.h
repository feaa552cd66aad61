/*
 * Declares the dialog that shows the player's tier and name and lets them pick an avatar and a
 * frame. Two pattern items are cloned into one choice for each configured avatar or frame, and a
 * tap on a clone leads to Choose.
 */
#pragma once

#include "data/enums/resources.h"
#include "engine/ui/widgets/text_input.h"
#include "framework/views/base_view.h"
#include "online/profile/views/frame_avatar_item.h"
#include "online/profile/views/tier_summary.h"

namespace ct {

/// Who the player is: tier, name, avatar and frame, and the way to sign in.
class DialogUserProfileView : public BaseView {
public:
    void OnBackKey() override;

private:
    // Applied twice: as the input field's own limit, and again when the name is accepted.
    static constexpr int NameMaxLength = 24;

    void OnCreated() override { InputField->MaxLength = NameMaxLength; }
    void OnStart() override { LoadingUI(); }

    void OnClickSignIn();
    void OnClickEditNameLv1();
    void OnClickChangeName();
    void OnClickCancel();
    void OnClickBtnRestaurant();
    void OnClickBtnVIP();
    void OnClickClose();
    HANDLERS(OnClickSignIn, OnClickEditNameLv1, OnClickChangeName, OnClickCancel, OnClickBtnRestaurant, OnClickBtnVIP,
        OnClickClose)

    void LoadingUI();
    void AddChoice(RESOURCE_GROUP group, const std::string& name);
    void Choose(RESOURCE_GROUP group, const std::string& name);
    void ShowChosen();
    void SetPlaceholder(const std::string& text);

    Ref<FrameAvatarItem> AvatarItemMain;
    Ref<TierSummary> Tier;
    Ref<Label> TxtVIPLevel;
    Ref<Label> TxtUserName;
    Ref<Node> ObjGoogleSignIn;
    Ref<Node> ObjGroupName;
    // Whether this node is active also serves as the editing state, which OnBackKey tests.
    Ref<Node> ObjEditName;
    Ref<TextInput> InputField;
    // This and FrameItem are patterns for AddChoice. They are not among the choices, so a reload
    // does not destroy them.
    Ref<FrameAvatarItem> AvatarItem;
    Ref<FrameAvatarItem> FrameItem;
    FIELDS(AvatarItemMain, Tier, TxtVIPLevel, TxtUserName, ObjGoogleSignIn, ObjGroupName, ObjEditName, InputField,
        AvatarItem, FrameItem)

    std::vector<Ref<Node>> choices;
};

} // namespace ct
