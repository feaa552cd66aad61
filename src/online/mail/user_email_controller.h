#pragma once

#include "engine/scene/component.h"

namespace ct {

class UserEmailController : public Component, public SingleInstance<UserEmailController> {
public:
    void SaveCacheMail() { } // PENDING
    bool CheckHasNewMail() const { return false; } // PENDING
};

} // namespace ct
