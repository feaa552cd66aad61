#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/graphic.h"
#include "engine/ui/layout/box.h"

namespace ct {

/// A picture in a box, or the background of a container. It keeps its proportions unless it is sliced, tiled or
/// told to stretch.
class Image : public Graphic, public BoxContent {
public:
    float FillAmount = 1;
    FillDirection Fill = FillDirection::Right;
    bool Grey = false;
    bool Additive = false;
    std::optional<Color> Background; ///< A plain colour behind the picture, or instead of one.
    std::optional<Color> Gradient; ///< The tint at the bottom, or with GradientAcross at the right.
    bool GradientAcross = false;

    Sprite GetSprite() const { return sprite; }
    void SetSprite(Sprite newSprite);
    void SetSprite(std::string_view name) { SetSprite(Sprite(name)); }
    /// For a button: shows the picture's "-pressed" twin, and tells whether there is one.
    bool ShowPressed(bool pressed);

    void Draw(DrawList& list, const Affine& world, Color tint) override;
    float MeasureWidth() override;
    float MeasureHeight(float width) override;

private:
    bool KeepsAspect() const { return !stretch && !tiled && !sprite.IsSliced() && !sprite.Frame().IsEmpty(); }

    Sprite sprite;
    bool stretch = false;
    bool tiled = false;
    FIELDS(sprite, stretch, tiled, FillAmount, Fill, Grey, Additive, Background, Gradient, GradientAcross)

    Sprite pressedSprite;
};

} // namespace ct
