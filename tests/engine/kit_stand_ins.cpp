#include "engine/templates/component_type.h"

namespace ct {
namespace {

/// The kit's popups name this component of the game, which the engine's tests do not link.
class AutoRefreshBackdropImage : public Component { };
REGISTER_COMPONENT(AutoRefreshBackdropImage, Component)

} // namespace
} // namespace ct
