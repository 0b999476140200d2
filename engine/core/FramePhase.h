#pragma once

namespace engine {

// The steps of one frame, in order. Engine modules (input, network, physics, tweens, rendering, scene
// switching) hook into them; components get their own hooks between.
enum class FramePhase {
    Input,       // before the main-thread queue: input events, network polling
    FixedStep,   // once per fixed step, after the components' FixedUpdate (physics, fixed tweens)
    Tweens,      // after Update, routines and delayed calls
    LateTweens,  // after LateUpdate
    Render,
    EndOfFrame,  // after the destroys: a pending scene switch
};

}  // namespace engine
