#pragma once

#include "engine/core/Component.h"

// The only component of the first scene: resets the first-entry flag, asks for 60 frames a second and
// moves on to the "Splash" scene.
class SplashSceneLoader : public engine::Component {
protected:
    void Start() override;
};
