#pragma once

#include "engine/scene/component.h"

namespace ct {

/// The top of a tree that is drawn over the world; its box covers the screen. A canvas inside another one lifts
/// its part above the rest, and out of any clip.
class Canvas : public Component {
public:
    int Order = 0; ///< Higher is nearer. Inside another canvas it counts from that one's.
    FIELDS(Order)

    int SortingOrder() const;
    /// The highest of this canvas and the active ones inside it.
    int HighestOrder() const;

    /// Those that show, back to front. Of two with one order, the one shown later is nearer.
    static std::vector<Canvas*> Shown();

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace ct
