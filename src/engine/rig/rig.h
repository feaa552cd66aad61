#pragma once

#include "engine/render/graphic.h"
#include "engine/rig/rig_player.h"

namespace ct {

/// Shows a rig. In the world (<rig>) its feet are at the node. In a box (<figure>) it stands on the bottom edge,
/// scaled so that the tallest character would just fit.
class Rig : public Graphic, public RigPlayer {
public:
    /// Takes that rig and loops the template's `play` clip. Null shows nothing.
    void Show(std::shared_ptr<const RigData> rig);

    void Draw(DrawList& list, const Affine& world, Color tint) override;

private:
    void OnCreated() override;

    std::string character;
    std::string outfit;
    std::string play = "Idle";
    bool mirror = false;
    FIELDS(character, outfit, play, mirror)
};

} // namespace ct
