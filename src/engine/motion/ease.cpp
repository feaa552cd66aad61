/*
 * Turns linear progress into eased progress. Each shape is written once, as the curve that starts
 * slowly, and Out and InOut derive the other two forms from it. A new shape therefore needs only a
 * function that gives 0 at 0 and 1 at 1.
 */
#include "engine/motion/ease.h"

#include <cmath>

namespace ct {
namespace {

using Curve = float (*)(float);

float Quad(float t)
{
    return t * t;
}
float Cubic(float t)
{
    return t * t * t;
}
float Circ(float t)
{
    return 1 - std::sqrt(1 - t * t);
}

float Back(float t)
{
    constexpr float kOvershoot = 1.70158f; // goes a tenth beyond the end
    // Negative until t is about 0.63 (1.70158 / 2.70158); Out turns this dip into the overshoot
    // beyond 1.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// Seen from the end: one fall and three ever lower hops, each a parabola.
float Bounce(float t)
{
    const float x = (1 - t) * 2.75f;
    const auto hop = [x](float middle, float height) { return height - (x - middle) * (x - middle); };
    return x < 1 ? hop(0, 1) : x < 2 ? hop(1.5f, 0.25f) : x < 2.5f ? hop(2.25f, 0.0625f) : hop(2.625f, 0.015625f);
}

// The curve turned half round: Quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float Out(Curve in, float t)
{
    return 1 - in(1 - t);
}
float InOut(Curve in, float t)
{
    // Two half-size copies that meet at 0.5: Quad gives 0.125 at 0.25 and 0.875 at 0.75.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

float Eased(Ease ease, float t)
{
    // Pins both ends exactly, which is also what brings Step to 1.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::Step: return 0;
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InCirc: return Circ(t);
    case Ease::OutCirc: return Out(Circ, t);
    case Ease::InOutCirc: return InOut(Circ, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::InOutBack: return InOut(Back, t);
    case Ease::InBounce: return Bounce(t);
    case Ease::OutBounce: return Out(Bounce, t);
    case Ease::InOutBounce: return InOut(Bounce, t);
    }
    return t;
}

} // namespace ct
