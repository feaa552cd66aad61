/*
 * A message popup that takes its texts, its choices and a callback from one session slot. The
 * choices decide the layout: a single confirm button for OK or Fire, otherwise a "get now" group
 * with one row for each way of getting something. Rows, buttons and the back key all end in
 * ProcessAction, which closes the popup and reports the choice.
 */
#include "screens/shell/popup_message_view.h"

#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "data/enums/screens.h"
#include "engine/templates/component_type.h"
#include "engine/ui/widgets/label.h"
#include "framework/data_controller.h"

#include <algorithm>

namespace ct {

REGISTER_COMPONENT(MessageGoto, Component)
REGISTER_COMPONENT(PopupMessageView, BaseView)
REGISTER_COMPONENT(PopupGameNotifyView, BaseView)

void MessageGoto::InitData(INVOKE_TYPE msg, std::function<void(INVOKE_TYPE)> act)
{
    // The enumerator's name doubles as the text key of the row.
    TxtTitle->SetKey(ToString(msg));
    type = msg;
    actionMessage = std::move(act);
    SetActive(true);
}

void MessageGoto::Deactive()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    SetActive(false);
}

void MessageGoto::OnclickGo()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    if (actionMessage)
        actionMessage(type);
}

void PopupMessageView::OnCreated()
{
    if (auto info = DataController::TakeSession<MessageInfo>(SESSION_TYPE::MESSAGE_DATA)) {
        TxtTitle->SetKey(info->Title);
        TxtDes->SetKey(info->Message);
        invokeTypes = std::move(info->InvokeTypes);
        action = std::move(info->Act);
    }
    // One OK or Fire among the choices is enough for the confirm layout, and the rows are not
    // filled then.
    const bool isOkMode = Offers(INVOKE_TYPE::OK) || Offers(INVOKE_TYPE::Fire);
    ObjGroupOk->SetActive(isOkMode);
    ObjGroupGetNow->SetActive(!isOkMode);
    if (!isOkMode)
        FillRows();
}

void PopupMessageView::FillRows()
{
    // Rows are handed out in order to the choices that IsGotoType accepts. With three rows and the
    // choices GetNow, NewDish, BuyItem, the first row gets NewDish, the second BuyItem, and the
    // third is switched off. Choices beyond the last row are dropped.
    auto row = MessageGotos.begin();
    for (const INVOKE_TYPE type : invokeTypes) {
        if (IsGotoType(type) && row != MessageGotos.end())
            (*row++)->InitData(type, [this](INVOKE_TYPE chosen) { ProcessAction(chosen); });
    }
    for (; row != MessageGotos.end(); ++row)
        (*row)->Deactive();
}

bool PopupMessageView::IsGotoType(INVOKE_TYPE type)
{
    using enum INVOKE_TYPE;
    return type == UpgradeDish || type == NewDish || type == PlayArcade || type == FourLeafClover || type == BuyItem;
}

bool PopupMessageView::Offers(INVOKE_TYPE type) const
{
    return std::ranges::count(invokeTypes, type) > 0;
}

void PopupMessageView::ProcessAction(INVOKE_TYPE type)
{
    // The callback is read after Close, so the view has to outlive that call.
    Close();
    if (action)
        action({type});
}

void PopupMessageView::OnBackKey()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    // Dismissing the popup is reported too, so the caller hears of it as NoAction.
    ProcessAction(INVOKE_TYPE::NoAction);
}

void PopupMessageView::OnclickOk()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // OK wins if both are offered.
    if (Offers(INVOKE_TYPE::OK))
        ProcessAction(INVOKE_TYPE::OK);
    else if (Offers(INVOKE_TYPE::Fire))
        ProcessAction(INVOKE_TYPE::Fire);
}

void PopupMessageView::OnclickGetNow()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    if (Offers(INVOKE_TYPE::GetNow))
        ProcessAction(INVOKE_TYPE::GetNow);
}

void PopupGameNotifyView::OnBackKey()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    Close();
}

} // namespace ct
