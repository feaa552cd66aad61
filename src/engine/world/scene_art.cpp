/*
 * Preloads each listed atlas when the component is created and releases the same list when it is
 * destroyed, so the calls stay paired.
 */
#include "engine/world/scene_art.h"

#include "engine/render/atlases.h"
#include "engine/templates/component_type.h"

namespace ct {

REGISTER_COMPONENT(SceneArt, Component)
REGISTER_TAG("scene", SceneArt)

void SceneArt::OnCreated()
{
    for (const std::string& atlas : atlases)
        Atlases::Preload(atlas);
}

void SceneArt::OnDestroyed()
{
    for (const std::string& atlas : atlases)
        Atlases::Release(atlas);
}

} // namespace ct
