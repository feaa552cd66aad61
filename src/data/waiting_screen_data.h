#pragma once

namespace ct {

/// Goes into the slot POP_UP_WAITING before "WaitingScreen" is opened.
struct WaitingScreenData {
    bool Fade = false;
    bool Splash = false;
};

} // namespace ct
