#pragma once

#include "engine/render/graphic.h"

namespace ct {

/// Fades, greys or switches off everything in and below its node.
class Group : public Component, public Restyler {
public:
    float Alpha = 1;
    bool Grey = false;
    bool Interactable = true; ///< If not, its controls still stop taps but do nothing.
    bool BlocksInput = true; ///< If not, taps pass through all of it.
    FIELDS(Alpha, Grey, Interactable, BlocksInput)

    void Restyle(Look& look) override;
};

} // namespace ct
