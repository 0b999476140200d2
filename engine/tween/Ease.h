#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The easing curves every tween can take. Each maps a time factor 0..1 to a value factor (0 at 0, 1 at 1;
// Back and Elastic overshoot in between, Flash may end at 0).
//
// "The default easing" is OutQuad (kDefaultEase): every value tween starts with it. Sequences and
// delayed calls run their own timeline linearly.
//
// Two optional parameters: `amount` is Back's overshoot, Elastic's amplitude and Flash's number of
// flashes; `period` is Elastic's period and Flash's decay (0 keeps every flash full, 1 lets them die away
// towards the end value). Each ease has its own defaults (EaseDefaults).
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
    Flash,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

struct EaseParameters {
    double amount;
    double period;
};

// The curve's value at time factor t (clamped to 0..1).
double EvaluateEase(Ease ease, double t, EaseParameters parameters);
double EvaluateEase(Ease ease, double t);
EaseParameters EaseDefaults(Ease ease);

// Names as scene data spells them ("InOutQuad"); ParseEase is case-insensitive.
std::string_view EaseName(Ease ease);
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace engine
