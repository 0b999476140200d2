#pragma once

#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

// The animation of a dropped salon tool on its placeholder: its pictures switched one after another over
// the tool's time, the on-screen countdown meanwhile, and at the end a poof and the kid's new look.
class KidsSaloonAnimHandler : public engine::Component {
public:
    static inline engine::Ref<KidsSaloonAnimHandler> sp;

    // Set in the scene.
    std::vector<engine::Ref<engine::GameObject>> objList;
    bool enableObj = true;
    int animationDuration = 2;
    engine::Ref<engine::GameObject> enablingObject;
    std::vector<engine::Ref<engine::GameObject>> disablingObjects;
    engine::Ref<engine::GameObject> poofFxPos;
    bool showsCountdown = true;

    virtual void OnAnimationEnd();
    void ChangeHairType();

protected:
    void Awake() override { sp = this; }
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Sequence();
    engine::Coroutine sequence_;
};
