#pragma once

#include "framework/views/base_view.h"

namespace ct::AccountLogin {

/// Shows the offline message, and answers true, when there is no network.
bool WarnIfOffline();

/// Where a login leads when the account was there already, but holds no save.
enum class WithoutSave { Stay, OpenAccount };

/// Signs in and logs in to the game server behind the waiting screen, then leads on from `view` to the account
/// dialog, or to the offer to restore a stored save. `refresh` runs once the login is stored, if `view` is still open.
void Begin(Ref<BaseView> view, std::function<void()> refresh, WithoutSave withoutSave = WithoutSave::Stay);

} // namespace ct::AccountLogin
