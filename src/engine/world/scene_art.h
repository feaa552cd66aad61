#pragma once

#include "engine/scene/component.h"

namespace ct {

/// On a scene's root: the atlases that only this scene needs. They load with it and are freed with it.
class SceneArt : public Component {
private:
    void OnCreated() override;
    void OnDestroyed() override;

    std::vector<std::string> atlases;
    FIELDS(atlases)
};

} // namespace ct
