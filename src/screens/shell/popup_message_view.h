#pragma once

#include "framework/views/base_view.h"
#include "screens/shell/message_info.h"

namespace ct {

class Label;

/// One row of the message dialog that leads to a way of getting something.
class MessageGoto : public Component {
public:
    Ref<Label> TxtTitle;
    FIELDS(TxtTitle)

    void InitData(INVOKE_TYPE msg, std::function<void(INVOKE_TYPE)> act);
    void Deactive();

    void OnclickGo();
    HANDLERS(OnclickGo)

private:
    std::function<void(INVOKE_TYPE)> actionMessage;
    INVOKE_TYPE type = INVOKE_TYPE::Unknown;
};

/// Asks for a confirmation, or offers ways of getting something, and reports the choice.
class PopupMessageView : public BaseView {
public:
    Ref<Label> TxtTitle;
    Ref<Label> TxtDes;
    Ref<Node> ObjGroupOk;
    Ref<Node> ObjGroupGetNow;
    std::vector<Ref<MessageGoto>> MessageGotos;
    FIELDS(TxtTitle, TxtDes, ObjGroupOk, ObjGroupGetNow, MessageGotos)

    void OnBackKey() override;
    void OnclickOk();
    void OnclickGetNow();
    HANDLERS(OnclickOk, OnclickGetNow)

    void ProcessAction(INVOKE_TYPE type);
    static bool IsGotoType(INVOKE_TYPE type);

private:
    void OnCreated() override;
    void FillRows();
    bool Offers(INVOKE_TYPE type) const;

    std::function<void(const MessageInvoke&)> action;
    std::vector<INVOKE_TYPE> invokeTypes;
};

/// A fixed notice about the game.
class PopupGameNotifyView : public BaseView {
public:
    void OnBackKey() override;
};

} // namespace ct
