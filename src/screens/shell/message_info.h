#pragma once

#include "engine/reflect/enum.h"

#include <functional>

namespace ct {

ENUM(
    INVOKE_TYPE, Unknown, OK, UpgradeDish, NewDish, PlayArcade, FourLeafClover, GetNow, BuyItem, Fire, NoAction, Total);

/// The choice that the player made in the message dialog.
struct MessageInvoke {
    INVOKE_TYPE Type = INVOKE_TYPE::Unknown;
};

/// Goes into the slot MESSAGE_DATA before "PopupMessage" is opened.
struct MessageInfo {
    /// Both are text keys.
    std::string Title;
    std::string Message;
    std::vector<INVOKE_TYPE> InvokeTypes;
    /// Runs after the dialog has closed. The caller may be gone by then, so capture it as a Ref.
    std::function<void(const MessageInvoke&)> Act;
};

} // namespace ct
