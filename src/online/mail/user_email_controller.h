#pragma once

#include "engine/scene/component.h"

namespace ct {

class UserEmailController : public Component, public SingleInstance<UserEmailController> {
public:
    /// False if the text is no list of mails.
    bool SetEmailDataFromServer(std::string_view) { return false; } // PENDING
    void SaveCacheMail() { } // PENDING
    bool CheckHasNewMail() const { return false; } // PENDING
};

} // namespace ct
