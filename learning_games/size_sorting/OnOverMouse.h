#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

class SizeSortingManager;

// A basket's hover area: while the finger is over it and a waiting copy is near the basket, the basket
// swells (with one click per hover); when the finger leaves, the baskets return to their sizes.
class OnOverMouse : public engine::Component {
public:
    engine::Vector3 original{1, 1, 1};
    float offset = 0.2f;
    engine::Ref<::SizeSortingManager> SizeSortingManager;
    engine::Ref<engine::Transform> targetObj;
    float range = 1;
    bool isPoped = false;

    // A hover ended; the controller resets the baskets.
    static inline engine::Event<> OnTargetReached;
    static inline const engine::RunReset runReset_ = engine::RunReset::Restoring(OnTargetReached);

    // The hover distance of the basket, by its name.
    static float HoverDistance(const engine::Transform& basket);

protected:
    void Update() override;
    void OnDisable() override;

private:
    void WhileOver();
    void Leave();

    bool over_ = false;
};
