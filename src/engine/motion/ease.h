#pragma once

#include "engine/reflect/enum.h"

namespace ct {

ENUM(Ease, Linear, Step, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InCirc, OutCirc, InOutCirc, InBack,
    OutBack, InOutBack, InBounce, OutBounce, InOutBounce);

/// How far along the curve is at `t`, from 0 to 1. The back curves overshoot; Step stays at 0 until the end.
float Eased(Ease ease, float t);

} // namespace ct
