#pragma once

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// A tween of one property of a component, with the component as its target so it dies with it. A null
// component is logged and gives an empty handle. The shortcut classes (UiTweens, ComponentTweens) use it.
class ComponentProperty {
public:
    template <class C, class Get, class Set, class T>
    static TweenHandle Tween(C* target, std::string_view what, Get get, Set set, const T& end, double duration) {
        if (!target) {
            Log::Warning("[tween] a " + std::string(what) + " tween was asked for without its component");
            return {};
        }
        return TweenManager::Of(target->GetWorld()).ToProperty(target, get, set, end, duration);
    }
};

}  // namespace engine
