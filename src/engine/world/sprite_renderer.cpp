/*
 * Draws one sprite in the world, flipped or additive if set so, and skips it when the list does
 * not see its area.
 */
#include "engine/world/sprite_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/templates/component_type.h"
#include "engine/world/world_units.h"

namespace ct {

REGISTER_COMPONENT(SpriteRenderer, Graphic)
REGISTER_TAG("sprite", SpriteRenderer)

Affine SpriteRenderer::PixelsToNode() const
{
    return PixelsToUnits(*GetNode()) * Affine::From({}, 0, {flip ? -1.0f : 1.0f, 1});
}

void SpriteRenderer::Draw(DrawList& list, const Affine& world, Color tint)
{
    if (!sprite)
        return;
    const Affine pixels = PixelsToNode();
    // The area is in picture pixels, so a rectangle in node units goes through the inverse; drawn
    // with the same matrix, it lands where it was given, flipped or not.
    const Rect area = rect.IsEmpty() ? sprite.Frame() : pixels.Inverse() * rect;
    if (list.Sees(area, world * pixels))
        list.Add(sprite, area, world * pixels, {tint, additive ? platform::Blend::Additive : platform::Blend::Normal});
}

} // namespace ct
