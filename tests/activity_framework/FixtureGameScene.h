#pragma once

#include <array>
#include <string>
#include <vector>

#include "activity_framework/phases/Phase.h"
#include "activity_framework/phases/ResultPhase.h"
#include "activity_framework/state_machine/State.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/IBeginDragHandler.h"
#include "engine/events/IDragHandler.h"
#include "engine/events/IDropHandler.h"
#include "engine/events/IEndDragHandler.h"
#include "engine/math/Vector2.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
class Transform;
}  // namespace engine

// A small bakery game built the way a game's scene builder builds one (an inactive root, SceneKit pictures,
// the popup host, the overlay and the hand, activated last): the child picks a treat, drags the treat's
// ingredients into the bowl in the recipe's order (its state machine takes them one by one, by exact
// name), and the result phase offers Done, whose finish screen takes the game round to the picking again.
// What happens is written to a journal the test owns, which outlives the scenes.
class FixtureGameScene {
public:
    static constexpr const char* kName = "FixtureBakery";
    static constexpr const char* kSelectionPhase = "Selection Phase";
    static constexpr const char* kMakingPhase = "MakingPhase";
    static constexpr const char* kResultPhase = "ResultPhase";
    static constexpr const char* kBowl = "Bowl";
    static constexpr int kVariants = 2;
    static constexpr int kSteps = 3;
    // Variant 0 and 1, as the selection offers them.
    static constexpr std::array<const char*, kVariants> kTreats{"Cake", "Cookie"};
    static constexpr std::array<std::array<const char*, kSteps>, kVariants> kRecipes{{
        {"Egg", "Milk", "Strawberry"},
        {"Butter", "Egg", "Chocolate"},
    }};
    // Every ingredient on the shelf, whichever treat is made.
    static constexpr std::array<const char*, 5> kShelf{"Egg", "Milk", "Butter", "Strawberry", "Chocolate"};

    using Journal = std::vector<std::string>;

    // An ingredient on the shelf: follows the finger, goes back to its place unless the bowl took it. The
    // hand hides while it is dragged.
    class Ingredient : public engine::Component,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
    public:
        engine::Ref<engine::Canvas> canvas;
        engine::Vector2 home{};
        bool placed = false;

        void OnBeginDrag(engine::PointerEventData& eventData) override;
        void OnDrag(engine::PointerEventData& eventData) override;
        void OnEndDrag(engine::PointerEventData& eventData) override;
        void Place();
        void BackOnShelf();

    private:
        void Follow(engine::Vector2 screen);
    };

    // Picks the treat (the game's variant); its buttons are named after the treats.
    class Selection : public com::Merrowin::Core::Phase {
    public:
        Journal* journal = nullptr;
        void StartPhase() override;
        void EndPhase() override;
        void Choose(int variant);
    };

    // Runs the chosen treat's recipe on its state machine; a wrong drop shakes the bowl.
    class Making : public com::Merrowin::Core::Phase {
    public:
        Journal* journal = nullptr;
        engine::Ref<engine::GameObject> bowl;
        std::vector<engine::Ref<Ingredient>> shelf;
        void StartPhase() override;
        void EndPhase() override;
    };

    // Shows the treat made, marks the game finished and offers Done; Done shows the finish screen, and its
    // continuation moves the game on (after the last phase, round to the selection).
    class Result : public Merrowin::Common::ResultPhase {
    public:
        Journal* journal = nullptr;
        std::array<engine::Ref<engine::GameObject>, kVariants> dishes;
        void StartPhase() override;
        void EndPhase() override;
        void OnDone();
    };

    // One step of a recipe: expects its ingredient; leaving the last step moves the game on.
    class Step : public com::Merrowin::Core::State {
    public:
        Journal* journal = nullptr;
        engine::Ref<engine::Transform> dropTarget;
        void OnStateStart() override;
        void OnChangeState() override;
        void OnWrongDrag() override;
        void OnRightDrag() override;
    };

    // The drop target: asks the making phase's state machine about what was dropped on it.
    class Bowl : public engine::Component, public engine::IDropHandler {
    public:
        engine::Ref<Making> phase;
        void OnDrop(engine::PointerEventData& eventData) override;
    };

    static void Build(Journal* journal);
};
