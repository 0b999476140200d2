#pragma once

#include <vector>

#include "activity_framework/tutorial/MenuTutorialController.h"
#include "arrangement_games/juicer/TutorialFlow.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

// The juicer's tutorial: while it runs only the first ingredient still out can be dragged, and the hand
// shows its way into the blender; each drop hides one, so the next becomes first.
class JuicerTutorialManager : public MenuTutorialController {
public:
    static inline engine::Ref<JuicerTutorialManager> instance;
    static constexpr const char* kSceneName = "JuicerMain";

    // Set in the scene: one per juice.
    std::vector<TutorialFlow> tutorialFlow;
    int selectedItemId = 0;

    // Fills the framework's calls of this game's scene.
    static void RegisterSceneHooks();

    void StartTutorialForJuice();
    void ChangeIngredientForMove();
    void RemoveUnActiveObjects();
    void Enable_Tutorial() { TogglePointer(isTutorialOn); }
    // From a scene object to another: the hand, on the overlay, glides between their places on the screen.
    void SetPath(engine::Transform* from, engine::Transform* to) override;
    // Where a scene object shows, in the overlay's screen pixels.
    static engine::Vector3 OnOverlay(const engine::Transform* sceneObject);

protected:
    void AwakeChild() override { instance = this; }
    void OnDestroyChild() override {
        if (instance.Get() == this) instance = nullptr;
    }

private:
    TutorialFlow* Flow();
    engine::Transform* Mark(engine::Ref<engine::GameObject>& mark, const char* name);

    engine::Ref<engine::GameObject> fromMark_;
    engine::Ref<engine::GameObject> toMark_;
};
