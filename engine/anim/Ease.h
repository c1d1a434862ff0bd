#pragma once

namespace engine {

// Easing curves for tweens: the usual In / Out / InOut families. In curves
// start slow, Out curves end slow; Back overshoots, Elastic rings, Bounce
// bounces at the end it names.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Eased progress for t in 0..1 (clamped). Exactly 0 at 0 and 1 at 1; Back and
// Elastic leave 0..1 in between.
float Evaluate(Ease ease, float t);

}  // namespace engine
