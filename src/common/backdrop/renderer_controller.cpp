/*
 * Swaps the sprites below its node for those that MainGame's utilities find under the same names,
 * then hands the graphics there to RendererManager. The swap happens on creation and the
 * registration on start.
 */
#include "common/backdrop/renderer_controller.h"

#include "common/backdrop/renderer_manager.h"
#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "engine/templates/component_type.h"
#include "engine/ui/widgets/label.h"
#include "engine/world/sprite_renderer.h"

namespace ct {

REGISTER_COMPONENT(RendererController, Component)

void RendererController::OnCreated()
{
    if (!MainGame::Instance)
        return;
    for (const Ref<SpriteRenderer>& renderer : GetNode()->GetAllInChildren<SpriteRenderer>()) {
        const Sprite own = renderer->GetSprite();
        // A renderer without a sprite, or with one whose name finds no replacement, keeps what it
        // has.
        if (const Sprite added = own ? MainGame::Utils().GetSpriteAddInRuntimeFromSpriteName(own.Name()) : Sprite())
            renderer->SetSprite(added);
    }
}

void RendererController::OnStart()
{
    if (RendererManager::Instance)
        RendererManager::Instance->RegisterRenderers(GetNode()->GetAllInChildren<Graphic>());
}

void RendererController::SetActiveWallPicture(bool active)
{
    if (ObjPicture)
        ObjPicture->SetActive(active);
}

} // namespace ct
