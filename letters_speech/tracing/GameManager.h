#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "letters_speech/tracing/ShapeContainer.h"

namespace engine {
class Animator;
class Collider2D;
class GameObject;
class Image;
class Transform;
}  // namespace engine

class AudioController;
class CompoundShape;
class Path;
class Pencil;
class Shape;
class ShapesManager;

// The tracing game's controller: opens the chosen figure, watches the primary pointer, starts a stroke
// only on its start spot, feeds the pointer into the stroke's fill rule, abandons a stroke that leaves
// the strokes or is let go early, and when the figure is done names it, cheers, shows three stars and an
// interstitial, then opens the next figure of the section.
class GameManager : public engine::Component {
public:
    static constexpr const char* kPostShapeComplete = "PostShapeComplete";
    static constexpr double kPostShapeDelay = 2.0;
    static constexpr double kHandAfterRelease = 1.0;
    static constexpr double kHandAfterAutoTracing = 2.0;
    static constexpr int kStars = 3;
    static constexpr const char* kNoSection = "You have to start the game from the Main scene";

    static inline engine::Ref<GameManager> instance;
    static inline engine::Ref<CompoundShape> compoundShape;

    engine::Ref<Pencil> currentPencil;
    engine::Ref<engine::GameObject> particleSystemPos;
    engine::Ref<engine::GameObject> navPanel;
    engine::Ref<Path> path;
    engine::Ref<engine::Transform> shapeParent;
    engine::Ref<Shape> shape;
    engine::Ref<engine::Image> pathFillImage;
    engine::Vector3 _clickPostion{};
    bool _isRunning = true;
    // Follows the pointer; shown while a finger is on the figure.
    engine::Ref<engine::Transform> hand;
    engine::Ref<engine::Animator> nextButton, prevButton;
    engine::Vector2 direction{};
    float angle = 0, angleOffset = 0, fillAmount = 0, clockWiseSign = 0;
    engine::Vector3 cursorDefaultSize{}, cursorClickSize{};
    float targetQuarter = 90;
    engine::Ref<::AudioController> AudioController;
    engine::Ref<engine::Collider2D> hit2d;
    engine::Ref<ShapesManager> shapesManager;
    bool _isGameActive = true;
    bool _isInProgress = true;
    bool _isInputEnabled = true;
    std::vector<ShapeContainer> shapeContainers;

    void Init();
    void FindShapeManager();
    void CreateShape();
    void StartAutoTracing(Shape* target);
    void OnEscapePress();
    void NextShape(bool value = true);
    void PreviousShape();
    void ResetShape();
    void EnableGameManager();
    void DisableGameManager();
    void EnableHand();
    void DisableHand();
    void DrawHand(engine::Vector3 position);
    void EnableButton();
    void DisableButton();
    void PlayCorrectSFX();
    void AutoNextAfterComplete();
    void OnCharacterTraceComplete(bool done, const std::vector<Shape*>& shapes, const std::string& label);
    void ReleasePath();
    void ResetTargetQuarter() { targetQuarter = 90; }

    // The fill rules, on the pointer in world space.
    void RadialFill(engine::Vector3 pointer);
    void LinearFill(engine::Vector3 pointer);
    void PointFill();
    void CheckPathComplete();

    // The pointer in world space, depth 0: the first touch, else the mouse.
    engine::Vector3 GetCurrentPlatformClickPosition() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void HandleTracing(engine::Vector3 pointer);
    void OnStartHitCollider(engine::Collider2D* hit);
    void ResetPath();
    void PathFillOnType(engine::Vector3 pointer);
    bool CheckShapeComplete() const;
    void OnShapeComplete();
    void OnParticleCompleted(const std::vector<Shape*>& shapes, const std::string& label);
    void PostShapeComplete();
    void Callback();
    void Trigger(const std::string& tag);
    // What lies under the pointer; a lit start spot wins over the strokes' bodies it sits on.
    engine::Collider2D* Probe(engine::Vector3 pointer) const;
    const std::vector<engine::Ref<Shape>> FigureShapes() const;
};
