#pragma once

#include "engine/reflect/enum.h"

namespace ct {

/// The side of the focus hole on which the pointing hand stands.
ENUM(ArrowPos, Unknown, ArrowLeft, ArrowRight, ArrowTop, ArrowBot);

} // namespace ct
