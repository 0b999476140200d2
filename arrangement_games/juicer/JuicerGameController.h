#pragma once

#include <vector>

#include "activity_framework/phases/BaseGameController.h"
#include "activity_framework/phases/SubMenuRegister.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace com::Merrowin::juicer {

// The juicer's controller ("JuicerMain"): the picker, the making, the decoration and the result, the
// decorated glasses by juice, and the celebration effects.
class JuicerGameController : public Core::BaseGameController, public Core::SubMenuRegister {
public:
    static inline engine::Ref<JuicerGameController> instance;
    static constexpr const char* kSceneName = "JuicerMain";
    // Where the glasses move to make room for the banner.
    static constexpr float kBannerGlassX = 0.76f, kBannerGlassY = 0.92f;

    // Set in the scene: the decorated glasses by juice id, the effect templates (the first is the stars).
    std::vector<engine::Ref<engine::GameObject>> placeholders;
    std::vector<engine::Ref<engine::GameObject>> Effects;
    engine::Ref<engine::GameObject> newG;
    int PrevRandomVal = 0;

    void OpenSubMenu() override { Restart(); }
    // A random template, never the one drawn last; a list of one gives it every time, an empty list none.
    engine::GameObject* GetRandomEffect();
    // The same, leaving the star effect (the first template) out.
    engine::GameObject* GetRandomEffectWithoutStarAnimation();
    void MovePanel();

protected:
    void AwakeChild() override;
    void OnDestroyChild() override;
    void Start() override;

private:
    engine::GameObject* Draw(int first);
};

}  // namespace com::Merrowin::juicer
