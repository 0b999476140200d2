#pragma once

#include "engine/core/Ref.h"
#include "foundation/singletons/FabloBehaviourSingleton.h"

class BaseScene;

// The popup host of a scene that opens named popups, reached through its singleton.
class CommonPopupController : public FabloBehaviourSingleton<CommonPopupController> {
public:
    // Set in the scene.
    engine::Ref<BaseScene> baseScene;
};
