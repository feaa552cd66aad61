#pragma once

#include "art/bitmap.h"
#include "art/drawing.h"

namespace ct::bake {

/// A rendered drawing.
struct Picture {
    Box Trimmed; ///< what the bitmap covers
    Box Frame;
    Bitmap Image;
};

/// Changes whenever the picture would.
std::string Fingerprint(const Drawing& drawing);
Picture Render(const Drawing& drawing);

} // namespace ct::bake
