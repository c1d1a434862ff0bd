/*
 * Maps linear progress to eased progress: Evaluate pins the ends and Curve picks the formula. Most
 * families define only their In form, and Mirror and InOut derive the other two. Bounce starts
 * from its Out form instead, and the InOut forms of Back and Elastic have formulas of their own
 * because their constants differ.
 */
#include "engine/anim/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalf = 0.5f;

// Overshoot of the Back curves (about 10 %), and its InOut variant.
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;

// Expo and Elastic: 10 doublings over the curve; Elastic's ring period and phase.
constexpr float kExpoDoublings = 10.0f;
// At t = 1 the sine's argument is -0.75 * 2pi/3 = -pi/2, so InElastic ends on 1.
constexpr float kElasticPhase = 0.75f;
constexpr float kElasticPeriod = 2 * kPi / 3;
constexpr float kElasticInOutPhase = 11.125f;
constexpr float kElasticInOutPeriod = 2 * kPi / 4.5f;

// Bounce: four parabolic arcs, each a fraction of the curve.
constexpr float kBounceStrength = 7.5625f;
// The strength is this divisor squared, so the first arc reaches exactly 1 at t = 1 / 2.75.
constexpr float kBounceDivisor = 2.75f;

// Runs the curve backwards in both time and value, turning In into Out: InQuad at 0.25 becomes 1 -
// 0.75 * 0.75 = 0.4375.
float Mirror(float (*in)(float), float t) { return 1 - in(1 - t); }

// Plays the In curve at half size, then its mirror. With InQuad, 0.25 gives 0.125 and 0.75 gives
// 0.875; the halves meet at 0.5 because `in` reaches 1 at 1.
float InOut(float (*in)(float), float t) {
    return t < kHalf ? in(2 * t) * kHalf : kHalf + Mirror(in, 2 * t - 1) * kHalf;
}

float InSine(float t) { return 1 - std::cos(t * kPi * kHalf); }
float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InQuart(float t) { return t * t * t * t; }
float InQuint(float t) { return t * t * t * t * t; }
// Near t = 0 this tends to 2^-10, about 0.001, so the exact 0 comes from Evaluate.
float InExpo(float t) { return std::exp2(kExpoDoublings * (t - 1)); }
float InCirc(float t) { return 1 - std::sqrt(1 - t * t); }
// The squared term wins early and pulls the curve below 0: at t = 0.5 it is about -0.088.
float InBack(float t) { return (kBackOvershoot + 1) * t * t * t - kBackOvershoot * t * t; }

float InElastic(float t) {
    return -std::exp2(kExpoDoublings * (t - 1)) *
           std::sin((kExpoDoublings * t - kExpoDoublings - kElasticPhase) * kElasticPeriod);
}

// The same parabola is shifted to each arc's middle and raised to its floor, so neighbouring arcs
// meet at 1. The second arc bottoms out at 0.75 and climbs 0.25 by its end.
float OutBounce(float t) {
    constexpr float kFirstArcEnd = 1 / kBounceDivisor;
    constexpr float kSecondArcEnd = 2 / kBounceDivisor;
    constexpr float kThirdArcEnd = 2.5f / kBounceDivisor;
    constexpr float kSecondArcMid = 1.5f / kBounceDivisor;
    constexpr float kThirdArcMid = 2.25f / kBounceDivisor;
    constexpr float kFourthArcMid = 2.625f / kBounceDivisor;
    constexpr float kSecondArcFloor = 0.75f;
    constexpr float kThirdArcFloor = 0.9375f;
    constexpr float kFourthArcFloor = 0.984375f;
    if (t < kFirstArcEnd) return kBounceStrength * t * t;
    if (t < kSecondArcEnd) {
        t -= kSecondArcMid;
        return kBounceStrength * t * t + kSecondArcFloor;
    }
    if (t < kThirdArcEnd) {
        t -= kThirdArcMid;
        return kBounceStrength * t * t + kThirdArcFloor;
    }
    t -= kFourthArcMid;
    return kBounceStrength * t * t + kFourthArcFloor;
}

float InBounce(float t) { return Mirror(OutBounce, t); }

// Both halves give 0.5 at t = 0.5, where u is 1 and v is -1, whatever the overshoot c.
float InOutBack(float t) {
    constexpr float c = kBackInOutOvershoot;
    const float u = 2 * t;
    if (t < kHalf) return u * u * ((c + 1) * u - c) * kHalf;
    const float v = u - 2;
    return (v * v * ((c + 1) * v + c) + 2) * kHalf;
}

// The ring grows in the first half and dies away in the second. At t = 0.5 both powers are 1 and
// the wave is sin(-pi/2) = -1, so each half gives 0.5.
float InOutElastic(float t) {
    const float wave = std::sin((2 * kExpoDoublings * t - kElasticInOutPhase) * kElasticInOutPeriod);
    if (t < kHalf) return -std::exp2(2 * kExpoDoublings * t - kExpoDoublings) * wave * kHalf;
    return std::exp2(kExpoDoublings - 2 * kExpoDoublings * t) * wave * kHalf + 1;
}

float Curve(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return InSine(t);
        case Ease::OutSine: return Mirror(InSine, t);
        case Ease::InOutSine: return InOut(InSine, t);
        case Ease::InQuad: return InQuad(t);
        case Ease::OutQuad: return Mirror(InQuad, t);
        case Ease::InOutQuad: return InOut(InQuad, t);
        case Ease::InCubic: return InCubic(t);
        case Ease::OutCubic: return Mirror(InCubic, t);
        case Ease::InOutCubic: return InOut(InCubic, t);
        case Ease::InQuart: return InQuart(t);
        case Ease::OutQuart: return Mirror(InQuart, t);
        case Ease::InOutQuart: return InOut(InQuart, t);
        case Ease::InQuint: return InQuint(t);
        case Ease::OutQuint: return Mirror(InQuint, t);
        case Ease::InOutQuint: return InOut(InQuint, t);
        case Ease::InExpo: return InExpo(t);
        case Ease::OutExpo: return Mirror(InExpo, t);
        case Ease::InOutExpo: return InOut(InExpo, t);
        case Ease::InCirc: return InCirc(t);
        case Ease::OutCirc: return Mirror(InCirc, t);
        case Ease::InOutCirc: return InOut(InCirc, t);
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return Mirror(InBack, t);
        case Ease::InOutBack: return InOutBack(t);
        case Ease::InElastic: return InElastic(t);
        case Ease::OutElastic: return Mirror(InElastic, t);
        case Ease::InOutElastic: return InOutElastic(t);
        case Ease::InBounce: return InBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(InBounce, t);
    }
    // Reached only by a value that names no enumerator, which then eases linearly.
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // The ends are pinned so a finished tween lands exactly on its end value.
    if (t <= 0) return 0;
    // This also keeps InCirc's root real: t = 1.1 would take the root of -0.21.
    if (t >= 1) return 1;
    return Curve(ease, t);
}

}  // namespace engine
