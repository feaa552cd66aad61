#pragma once

#include "engine/reflect/enum.h"
#include "engine/render/graphic.h"

namespace ct {

/// How a node comes into sight each time it is shown. Only its look moves, so it can be measured and tapped at once.
class Entrance : public Component, public Restyler {
public:
    MEMBER_ENUM(Kind, Pop, Fade, Rise);

    Kind Enter = Kind::Pop;
    float EnterSeconds = 0.25f;
    float EnterDelay = 0;
    FIELDS(Enter, EnterSeconds, EnterDelay)

    void Restyle(Look& look) override;

private:
    void OnEnabled() override;

    double shownAt = 0;
};

} // namespace ct
