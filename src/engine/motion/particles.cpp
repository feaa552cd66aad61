/*
 * Draws particles without storing any. Restart notes the time; from it Draw works out which
 * particle each of the `count` slots shows and how old that is, and DrawOne rolls its looks and
 * path from a seed. The same seed comes back each frame, so a particle keeps its course for life.
 */
#include "engine/motion/particles.h"

#include "engine/render/draw_list.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "engine/world/world_units.h"
#include "platform/random.h"

namespace ct {

REGISTER_COMPONENT(Particles, Graphic)
REGISTER_TAG("particles", Particles)

void Particles::Restart()
{
    startedAt = Time::Now();
    // Ends the countdown of an earlier start, which would destroy the node in the middle of the
    // new burst.
    StopAllRoutines();
    if (destroy)
        StartRoutine(DestroyWhenOver());
}

Routine Particles::DestroyWhenOver()
{
    co_await Seconds(seconds);
    GetNode()->Destroy();
}

void Particles::Draw(DrawList& list, const Affine& world, Color tint)
{
    const Affine pixels = world * PixelsToUnits(*GetNode());
    // A generous bound on how far a centre can get from the node, so that the whole effect can be
    // skipped when out of sight.
    const float reach = area.Length() + speed.y * seconds + std::abs(gravity) * seconds * seconds + kPixelsPerUnit;
    if (sprites.empty() || !list.Sees(Rect{}.Grown(reach), pixels))
        return;
    const double lives = (Time::Now() - startedAt) / seconds;
    for (int i = 0; i < count; ++i) {
        // In a loop, slot i runs i / count of a life behind, which spaces the births evenly. With
        // 8 slots after 2.3 lives, slot 4 is at 1.8: its generation 1, at age 0.8.
        const double own = loop ? lives - static_cast<double>(i) / count : lives;
        if (own < 0 || (!loop && own >= 1))
            continue;
        const auto generation = static_cast<uint64_t>(own);
        // Unique to each particle of this component: slot 4 of 8 in generation 1 adds 1 * 8 + 4 =
        // 12.
        const uint64_t seed = (static_cast<uint64_t>(InstanceId()) << 40) + generation * count + i;
        DrawOne(list, pixels, tint, seed, static_cast<float>(own - generation));
    }
}

// Dice of its own: what is merely drawn must not change how the game goes.
void Particles::DrawOne(DrawList& list, const Affine& pixels, Color tint, uint64_t seed, float age) const
{
    // The order of the rolls below is part of the look: one put in between changes all that
    // follow.
    platform::Random dice(seed);
    const float t = age * seconds;
    const Vec2 start = area * Vec2{dice.Range(-0.5f, 0.5f), dice.Range(-0.5f, 0.5f)};
    const Vec2 heading = Affine::From({}, angle + spread * dice.Range(-0.5f, 0.5f), {1, 1}).xAxis;
    // The last factor slows the flight, so a whole life covers two thirds of speed times seconds.
    const Vec2 place
        = start + heading * (dice.Range(speed.x, speed.y) * t * (1 - age / 3)) - Vec2{0, gravity * t * t / 2};
    const float scale = Lerp(grow.x, grow.y, age) * dice.Range(0.7f, 1.0f);
    const float turn = dice.Range(-spin, spin) * t;
    const Sprite sprite = sprites[dice.Next() % sprites.size()];
    if (!colors.empty())
        tint = tint * colors[dice.Next() % colors.size()];
    // Fades in over the first eighth of its life and out over the last third.
    tint.a *= std::min({age * 8, (1 - age) * 3, 1.0f});
    list.Add(sprite, pixels * Affine::From(place, turn, {scale, scale}), tint);
}

} // namespace ct
