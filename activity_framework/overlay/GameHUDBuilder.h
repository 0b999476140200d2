#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace com::Merrowin::Core {
class GameHUDManager;
}
class TutorialController;

// Builds the overlay every game scene carries: back (top left), tutorial (top right) and Done (bottom
// right, hidden until a phase offers it) on a canvas of its own, and the tutorial hand above them. Every
// button is a touch target of at least 120 px.
class GameHUDBuilder {
public:
    static constexpr int kSortingOrder = 10;  // above the scene, below the popups
    static constexpr float kButtonSize = 132;
    static constexpr float kDoneSize = 176;

    struct Overlay {
        engine::GameObject* root = nullptr;
        com::Merrowin::Core::GameHUDManager* hud = nullptr;
        engine::GameObject* pointer = nullptr;
    };

    // The overlay's objects under `sceneRoot`; the HUD component goes on `systems`. Call before the scene
    // root is activated.
    static Overlay Build(engine::Transform* sceneRoot, engine::GameObject* systems);
    // The scene's hand on the overlay's pointer, with its glide and tap pulse.
    static TutorialController* AddTutorial(engine::GameObject* systems, const Overlay& overlay);
    // The same for a game's own tutorial controller, already added to the systems object.
    static TutorialController* AddTutorial(TutorialController* tutorial, const Overlay& overlay);
};
