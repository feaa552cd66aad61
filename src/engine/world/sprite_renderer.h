#pragma once

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace ct {

/// <sprite>: a picture that stands in the world with its pivot on the node.
class SpriteRenderer : public Graphic {
public:
    Sprite GetSprite() const { return sprite; }
    void SetSprite(Sprite newSprite) { sprite = newSprite; }
    void SetFlipped(bool flipped) { flip = flipped; }

    void Draw(DrawList& list, const Affine& world, Color tint) override;

private:
    Affine PixelsToNode() const;

    Sprite sprite;
    bool flip = false;
    bool additive = false;
    /// If given, the picture is stretched over this rectangle of the node's units.
    Rect rect;
    FIELDS(sprite, flip, additive, rect)
};

} // namespace ct
