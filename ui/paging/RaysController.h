#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
}
class ScrollResolver;

// Light rays behind a scroll view that fade away while the view is dragged and come back after.
class RaysController : public engine::Component {
public:
    static constexpr double CONST_VALUE = 0.1;  // seconds: the wait and the fade

    // Set in the scene.
    engine::Ref<ScrollResolver> scrollResolver;
    engine::Ref<engine::Image> raysShow;

    void OnBeginDrag();
    void OnEndDrag();

protected:
    void Awake() override;

private:
    engine::Routine RaysFadeOff();
    engine::Routine RaysFadeOn();
    engine::Routine FadeTo(float alpha);
    // The newest fade wins: a drag shorter than the wait must not leave the rays hidden.
    void Restart(engine::Routine routine);

    engine::Coroutine fading_;
};
