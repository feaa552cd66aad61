/*
 * Draws a sprite, a plain background or both, and measures the box from the sprite's size. A
 * button can swap in a pressed twin, which is drawn in the rectangle worked out for the normal
 * sprite.
 */
#include "engine/ui/widgets/image.h"

#include "engine/templates/component_type.h"

namespace ct {

REGISTER_COMPONENT(Image, Graphic)
REGISTER_TAG("image", Box, Image)

void Image::SetSprite(Sprite newSprite)
{
    if (newSprite == sprite)
        return;
    // The twin belongs to the former picture.
    pressedSprite = {};
    if (std::exchange(sprite, newSprite).Size() != newSprite.Size())
        Get<Box>()->Invalidate();
}

bool Image::ShowPressed(bool pressed)
{
    pressedSprite = pressed && sprite ? Sprite::Find(sprite.Name() + "-pressed") : Sprite();
    return static_cast<bool>(pressedSprite);
}

void Image::Draw(DrawList& list, const Affine& world, Color tint)
{
    if (!sprite && !Background)
        return;
    Paint paint{.tint = tint, .gradientAcross = GradientAcross, .fillAmount = FillAmount, .fillDirection = Fill};
    paint.blend = Additive ? platform::Blend::Additive : Grey ? platform::Blend::Grey : platform::Blend::Normal;
    // The far colour fades along with the tint's alpha.
    if (Gradient)
        paint.gradientTo = Gradient->WithAlpha(Gradient->a * tint.a);

    Rect rect = Get<Box>()->LocalRect();
    if (Background) {
        Paint behind = paint;
        behind.tint = tint * *Background;
        list.AddSolid(rect, world, behind);
    }
    if (KeepsAspect()) {
        // The smaller ratio fits the whole picture in: 200 x 100 in a box of 300 x 300 becomes 300
        // x 150, centred.
        const Vec2 size = sprite.Size() * std::min(rect.Width() / sprite.Size().x, rect.Height() / sprite.Size().y);
        rect = Rect::FromSize(rect.Center() - size / 2, size);
    }
    if (tiled)
        list.AddTiled(sprite, rect, world, paint);
    else
        list.Add(pressedSprite ? pressedSprite : sprite, rect, world, paint);
}

float Image::MeasureWidth()
{
    const float givenHeight = Get<Box>()->GivenSize().y;
    // A negative given size means none is set.
    return sprite.Size().x * (KeepsAspect() && givenHeight >= 0 ? givenHeight / sprite.Size().y : 1);
}

float Image::MeasureHeight(float width)
{
    if (!KeepsAspect())
        return sprite.Size().y;
    const float scale = width / sprite.Size().x;
    // Only a given width may enlarge the picture. At width 400, a 200 x 100 sprite measures 200
    // high if the width is given, or else 100.
    return sprite.Size().y * (Get<Box>()->GivenSize().x >= 0 ? scale : std::min(scale, 1.0f));
}

} // namespace ct
