#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

// The kid's face: a good drop makes it pull a random face for five seconds, then it rests again.
class KidsSaloonFaceChanger : public engine::Component {
public:
    // The changer of the kid on show.
    static inline engine::Ref<KidsSaloonFaceChanger> instance;

    // Set in the scene.
    std::vector<engine::Ref<engine::GameObject>> expressions;
    engine::Ref<engine::GameObject> restingFace;

    void Randomfacecall();
    engine::Routine EnableSkeletonsRandomly();

protected:
    void OnEnable() override { instance = this; }
    void OnDestroy() override;
};
