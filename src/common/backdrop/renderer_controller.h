#pragma once

#include "engine/scene/component.h"

namespace ct {

class Label;

/// Goes on a part of the restaurant, and puts all that it draws in the care of the RendererManager.
class RendererController : public Component {
public:
    OptionalRef<Node> ObjPicture; ///< The picture on a wall.
    OptionalRef<Label> TxtWelcome; ///< The sign of the waiting area.
    FIELDS(ObjPicture, TxtWelcome)

    void SetActiveWallPicture(bool active);

private:
    void OnCreated() override;
    void OnStart() override;
};

} // namespace ct
