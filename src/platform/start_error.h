#pragma once

#include <stdexcept>

namespace ct::platform {

/// The game cannot run here. The message is one line, meant for the player.
struct StartError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace ct::platform
