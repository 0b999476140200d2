/*
 * Builds an easing from a named curve, with default or given parameters, or from a function or
 * keyframed curve, both of which end up in custom_.
 */
#include "Easing.h"

#include "KeyframeCurve.h"
#include "engine/core/Log.h"

namespace engine {

Easing::Easing(Ease ease) : ease_(ease), parameters_(EaseDefaults(ease)) {}

Easing::Easing(Ease ease, double amount, double period) : ease_(ease), parameters_{amount, period} {}

Easing::Easing(Function custom) : ease_(Ease::Linear), parameters_(EaseDefaults(Ease::Linear)) {
    if (custom) {
        custom_ = std::make_shared<const Function>(std::move(custom));
    } else {
        Log::Warning("[tween] an empty custom ease falls back to Linear");
    }
}

// The lambda keeps its own copy, so the curve passed in may go away.
Easing::Easing(const KeyframeCurve& curve) : Easing(Function([curve](double t) { return curve.Evaluate(t); })) {}

}  // namespace engine
