/*
 * Shows one outfit and offers the step that fits the player's state: wear it, unlock it with
 * fragments, look for it in an event or buy it. OnStart takes the outfit's name from the session
 * slot, and LoadUISkin finds its row and sets staffName, on which the offer and the handlers
 * depend. Buying, unlocking and equipping end in Finish, which reports a change, refreshes the
 * member's popup and closes this one.
 */
#include "screens/staff/skins/popup_skin_staff_info_view.h"

#include "common/resources/prices.h"
#include "core/game_data.h"
#include "core/hub/main_game_config.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/rules/game_data_skin_staff.h"
#include "core/rules/game_data_staff.h"
#include "core/scene_link.h"
#include "data/enums/screens.h"
#include "data/restaurant_records.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"
#include "platform/log.h"
#include "screens/shell/prize_route.h"
#include "screens/staff/staff_member.h"

namespace ct {

REGISTER_COMPONENT(PopupSkinStaffInfoView, BaseView)

void PopupSkinStaffInfoView::OnStart()
{
    // A missing slot becomes an empty name, which then goes through the same lookup as any other.
    skinName = DataController::TakeSession<std::string>(SESSION_TYPE::POP_UP_SKIN_STAFF_INFO).value_or("");
    LoadUISkin();
}

void PopupSkinStaffInfoView::LoadUISkin()
{
    const SkinStaffConfigsLibData* skin = MainGame::Config().GetSkinStaffConfigsLibData(skinName);
    // Without a row the rest of the popup is not filled in, and staffName stays empty.
    if (!skin)
        return Log::Error("[PopupSkinStaffInfo]: Not exist skin staff config from skin name: {}", skinName);
    // Must come before the title and LoadOffer, which both read it.
    staffName = skin->StaffName;
    TxtSkinName->SetText(SkinTitle(skinName, staffName));
    TxtDes->SetKey(skin->Description);
    ShowOutfit(*ImgSkin, skinName);
    TxtProperties->SetText(std::to_string(skin->ResourceValueEarn));
    LoadOffer(*skin);
    LoadSkinProperties();
}

void PopupSkinStaffInfoView::LoadOffer(const SkinStaffConfigsLibData& skin)
{
    GameDataSkinStaff& rules = GameData::SkinStaff();
    const bool isHired = GameData::Staff().StaffOwnerByName(staffName) != nullptr;
    const bool isWorn = rules.SkinStaffOwnerByName(staffName).SkinUsing == skinName;
    const bool isOwned = rules.SkinOwners(skinName);
    // The three offers exclude one another, in the order unlock, find, buy. If 10 fragments are
    // needed, holding 10 offers the unlock. Holding 9 offers the search if an event gives the
    // outfit or its fragments, and the purchase if none does.
    const bool offersUnlock = !isOwned && rules.SkinFragment(skin.SkinFragmentItem) >= skin.SkinUnlockAmount;
    const bool offersFind = !isOwned && !offersUnlock
        && (rules.HasCollectInEvent(skinName) || rules.HasCollectInEvent(skin.SkinFragmentItem));
    const bool offersBuy = !isOwned && !offersUnlock && !offersFind;

    // An outfit can be owned or set as worn for someone not hired; then neither the mark nor the
    // equip button shows.
    ObjUsing->SetActive(isWorn && isHired);
    ObjFind->SetActive(offersFind);
    BtnEquip->SetActive(isOwned && !isWorn && isHired);
    ButtonBuy->SetActive(offersBuy);
    BtnUnlock->SetActive(offersUnlock);
    // For someone not hired the offer stays visible but cannot be pressed, and the lock and
    // requirement nodes appear.
    ButtonBuy->Interactable = BtnUnlock->Interactable = isHired;
    for (const Ref<Node>& notice : {ObjBuyLocked, ObjUnlockLocked, ObjRequirement})
        notice->SetActive(!isHired);
    // The price is drawn only when the buy button is on show.
    if (offersBuy) {
        Prices::ShowOnButton({skin.ResourceGroupCost, skin.ResourceNameCost, skin.ResourceValueCost},
            *TxtSkinPricesValue, *SkinPricesResource);
    }
}

void PopupSkinStaffInfoView::LoadSkinProperties()
{
    const auto rows = GameData::SkinStaff().SkinStaffPropertiesLibDatas(skinName);
    // Surplus rows are logged and left out: with 4 rows and 3 slots, the first 3 appear.
    if (rows.size() > SkinProperties.size())
        Log::Warning(
            "[PopupSkinStaffInfo] {} has {} properties and room for {}", skinName, rows.size(), SkinProperties.size());
    for (size_t index = 0; index < SkinProperties.size(); ++index) {
        // Slots without a row are hidden, so 2 rows in 3 slots leave the third one dark.
        SkinProperties[index].ObjProperties->SetActive(index < rows.size());
        if (index < rows.size())
            SkinProperties[index].BaseProperties->SetRichText(
                GameData::SkinStaff().GetStringStaffProperties(*rows[index]));
    }
}

void PopupSkinStaffInfoView::OnclickBuySkin()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // If the purchase does not go through, the popup stays open and nothing is announced.
    if (GameData::SkinStaff().UnlockedSkinStaff(skinName))
        Finish(true);
}

void PopupSkinStaffInfoView::OnclickUnlockSkinFragment()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // Finish runs either way here: a refusal also refreshes and closes, but emits no change.
    Finish(GameData::SkinStaff().UnlockedSkinByFragment(skinName));
}

void PopupSkinStaffInfoView::OnclickEquip()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // A failure is logged and leaves the popup open, with the previous outfit still shown as it
    // was.
    if (!GameData::SkinStaff().ActiveSkinUsing(staffName, skinName))
        return Log::Error("[Skin Equip]: Not exist skin: {} in staff: {}", skinName, staffName);
    Finish(true);
}

void PopupSkinStaffInfoView::Finish(bool hasChanged)
{
    // Other screens hear of the change by the member's name, not the outfit's.
    if (hasChanged)
        SceneLink::Tell().StaffSkinChanged.Emit(staffName);
    SendEvent("PopupStaffInfo", "REFRESH_UI");
    CloseSelf();
}

void PopupSkinStaffInfoView::OnclickFindMoreResource()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    LeadToPrize(*this, {RESOURCE_GROUP::SkinStaff, skinName, 1}, "POPUP_EVENT_BEGINNER");
}

void PopupSkinStaffInfoView::OnclickClose()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    Close();
}

} // namespace ct
