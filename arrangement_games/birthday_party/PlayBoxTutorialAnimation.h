#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

// The party's hint boxes: while the tutorial runs, the box around the category to use next blinks; a drop
// of that category stops it and moves on to the next box.
class PlayBoxTutorialAnimation : public engine::Component {
public:
    static inline engine::Ref<PlayBoxTutorialAnimation> Instance;
    static constexpr const char* kSceneName = "BirthdayPartyArrangement";

    // Fills the framework's calls of this game's scene.
    static void RegisterSceneHooks();

    // Set in the scene: the hint boxes, in the order the categories are meant to be used.
    std::vector<engine::Ref<engine::GameObject>> BoxAnimationObjects;
    int CurrentAnimIndex = 0;
    // The categories already handled.
    std::vector<std::string> MenuItemNames;
    bool AnimationIsAllowed = true;

    void PlayAnimation();
    void StopAnimation(const std::string& categoryName);
    bool IsBlinking() const { return blinking_; }

protected:
    void Awake() override { Instance = this; }
    void Start() override;

private:
    engine::Routine LoopAnimation();
    engine::GameObject* CurrentBox() const;
    bool blinking_ = false;
};
