#pragma once

#include "engine/reflect/enum.h"

namespace ct {

/// TC and SC are traditional and simplified Chinese. NONE and ACCEPT are never loaded.
ENUM(LANGUAGE, NONE, EN, DE, RU, FR, IT, JP, TC, SC, ES, TH, KR, VI, PT, TR, ID, ACCEPT);

} // namespace ct
