/*
 * Runs the tracing game: it makes the chosen figure, turns the pointer into stroke fill and moves
 * on when the figure is done. Each frame, Update lets a press pick a stroke or a release drop it,
 * then feeds the pointer to the fill method of the held stroke. Each fill method ends in
 * CheckPathComplete, which may complete the stroke, the shape and the whole figure. A finished
 * figure passes through the celebration, the finish stars and an interstitial to NextShape. The
 * chosen cell is kept in the static TableShape::selectedShape, which must be set before a figure
 * is made.
 */
#include "letters_speech/tracing/GameManager.h"

#include <algorithm>

#include "activity_framework/finish_screen/FinishUI.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "letters_speech/tracing/CommonUtil.h"
#include "letters_speech/tracing/CompoundShape.h"
#include "letters_speech/tracing/Path.h"
#include "letters_speech/tracing/Pencil.h"
#include "letters_speech/tracing/Shape.h"
#include "letters_speech/tracing/ShapesManager.h"
#include "letters_speech/tracing/ShapesTable.h"
#include "letters_speech/tracing/TableShape.h"
#include "letters_speech/tracing/TracingRules.h"
#include "services/ads/BRMAdsHandler.h"
#include "ui/audio/AudioController.h"
#include "ui/back_key/HardwareInputManager.h"
#include "ui/particles/ParticleController.h"
#include "ui/scene_loading/UISceneLoader.h"

namespace {

constexpr const char* kTracingMain = "TracingMain";
// Group alpha above which CreateShape takes the loading overlay to be still visible and stops it.
constexpr float kLoaderStillShowing = 0.2f;
constexpr float kCelebratePunch = 0.12f;
constexpr double kCelebrateSeconds = 0.6;

}  // namespace

void GameManager::Awake() {
    instance = this;
    if (hand) {
        cursorDefaultSize = hand->LocalScale();
        // The pressed size is the default divided by 1.2, so a hand scaled 1.2 would shrink to
        // 1.0.
        cursorClickSize = cursorDefaultSize * (1.0f / 1.2f);
    }
    Init();
}

void GameManager::Init() {
    // Must come before CreateShape, which takes its figures from the manager found here.
    FindShapeManager();
    if (Pencil* pencil = currentPencil.Get()) pencil->EnableSelection();
    targetQuarter = TracingRules::kFirstQuarter;
    CreateShape();
    if (auto* loader = UISceneLoader::Instance()) loader->DelayStopLoader();
}

// The static reference names the section to play, and the first container of that type wins. With
// no match shapesManager keeps its earlier value.
void GameManager::FindShapeManager() {
    if (ShapesManager::shapeManagerReference.empty()) {
        engine::Log::Warning(kNoSection);
        return;
    }
    for (const ShapeContainer& container : shapeContainers) {
        if (container.type == ShapesManager::shapeManagerReference) {
            shapesManager = container.shapeManager;
            return;
        }
    }
}

void GameManager::CreateShape() {
    if (engine::Animator* next = nextButton.Get()) next->SetBool(Path::kSelectParameter, false);
    // The compound figure is looked for first because its parts are Shapes as well: a search for
    // Shape alone could remove one part and leave the rest. The removal is immediate, so the old
    // figure is gone before the new one is made.
    if (auto* compound = engine::GameObject::FindObjectOfType<CompoundShape>()) {
        engine::Object::DestroyImmediate(compound->GetGameObject());
    } else if (auto* previous = engine::GameObject::FindObjectOfType<Shape>()) {
        engine::Object::DestroyImmediate(previous->GetGameObject());
    }
    shape = nullptr;
    compoundShape = nullptr;
    ShapesManager* manager = shapesManager.Get();
    const std::optional<TableShape::Record>& cell = TableShape::selectedShape;
    // Cell IDs count from 1 and the list from 0, so ID 1 picks entry 0. No chosen cell gives -1,
    // which the range check below refuses.
    const int index = cell ? cell->ID - 1 : -1;
    if (!manager || index < 0 || index >= static_cast<int>(manager->shapes.size()) ||
        !manager->shapes[static_cast<std::size_t>(index)]) {
        engine::Log::Warning("CreateShape failed: no figure for the chosen cell");
        return;
    }
    manager->lastSelectedGroup = index;
    engine::GameObject* figure =
        engine::Instantiate(manager->shapes[static_cast<std::size_t>(index)], shapeParent.Get(), false);
    if (!figure) {
        engine::Log::Error("CreateShape failed: the figure could not be made");
        return;
    }
    if (auto* compound = figure->GetComponent<CompoundShape>()) {
        compoundShape = compound;
        // A compound figure begins with its first part. One without parts leaves shape null, so
        // the game is not enabled below and Update does nothing but move the hand.
        shape = compound->shapes.empty() ? nullptr : compound->shapes.front().Get();
        StartAutoTracing(shape.Get());
    } else {
        shape = figure->GetComponent<Shape>();
    }
    if (auto* loader = UISceneLoader::Instance()) {
        engine::Image* overlay = loader->Loader.Get();
        auto* group = overlay ? overlay->GetGameObject()->GetComponentInParent<engine::CanvasGroup>() : nullptr;
        if (group && group->Alpha() > kLoaderStillShowing) loader->Safestop();
    }
    if (shape) EnableGameManager();
}

// Other parts are given -1 instead of a stroke index, so just the target part is told its current
// stroke. The hint hand is queued on the target itself, which lets that shape's CancelInvoke drop
// it when the child starts or the figure is reset.
void GameManager::StartAutoTracing(Shape* target) {
    if (!target) return;
    if (CompoundShape* compound = compoundShape.Get()) {
        for (const auto& part : compound->shapes)
            if (part && part.Get() != target) part->ShowPathNumbers(-1);
    }
    const engine::Ref<Shape> ref(target);
    target->Invoke(Shape::kEnableTracingHand, kHandAfterAutoTracing, [ref] {
        if (ref) ref->EnableTracingHand();
    });
    target->ShowPathNumbers(target->GetCurrentPathIndex());
}

void GameManager::OnEnable() { HardwareInputManager::OnBack.Add(this, &GameManager::OnEscapePress); }

void GameManager::OnDisable() { HardwareInputManager::OnBack.Remove(this, &GameManager::OnEscapePress); }

void GameManager::OnDestroy() {
    // Cleared only while it still points here, so an old manager destroyed late does not wipe out
    // its successor.
    if (instance.Get() == this) instance = nullptr;
    CancelInvoke();
}

void GameManager::OnEscapePress() {
    if (auto* ads = Assets::BRMAds::BRMAdsHandler::Instance()) ads->HideBanner();
    // Unsubscribed before the scene load starts, so a second press of the back key does not
    // request the load again.
    HardwareInputManager::OnBack.Remove(this, &GameManager::OnEscapePress);
    Trigger("OnClick");
    if (auto* loader = UISceneLoader::Instance()) loader->LoadScene(kTracingMain, false);
}

void GameManager::NextShape(bool /*value*/) {
    // Marks the new figure as unfinished; until PostShapeComplete clears it, AutoNextAfterComplete
    // and Callback will not skip ahead.
    _isInProgress = true;
    const int id = TableShape::selectedShape ? TableShape::selectedShape->ID : 0;
    // The 1-based ID doubles as the 0-based index of the following cell: ID 3 reads shapes[3], the
    // fourth. With 26 cells, ID 26 fails the test and leads back to the main tracing scene, as
    // does having no cell. This relies on the table being in ID order.
    if (id >= 1 && id < static_cast<int>(ShapesTable::shapes.size())) {
        TableShape::selectedShape = ShapesTable::shapes[static_cast<std::size_t>(id)];
        CreateShape();
    } else {
        OnEscapePress();
    }
}

void GameManager::PreviousShape() {
    _isInProgress = true;
    const int id = TableShape::selectedShape ? TableShape::selectedShape->ID : 0;
    // The previous cell is at ID - 2: ID 3 reads shapes[1], the second. ID 1 has no predecessor
    // and goes back to the main scene.
    if (id - 1 < 1 || id - 2 >= static_cast<int>(ShapesTable::shapes.size())) {
        OnEscapePress();
    } else {
        TableShape::selectedShape = ShapesTable::shapes[static_cast<std::size_t>(id - 2)];
        CreateShape();
    }
}

// Gives a single figure the same form as a compound one. The lone entry may be null, so callers
// check each element.
const std::vector<engine::Ref<Shape>> GameManager::FigureShapes() const {
    if (CompoundShape* compound = compoundShape.Get()) return compound->shapes;
    return {shape};
}

void GameManager::ResetShape() {
    if (engine::Animator* next = nextButton.Get()) next->SetBool(Path::kSelectParameter, false);
    const std::vector<engine::Ref<Shape>> shapes = FigureShapes();
    for (const auto& figure : shapes) {
        if (!figure) continue;
        figure->completed = false;
        if (engine::Animator* animator = figure->animator.Get()) animator->SetBool("Completed", false);
        // Old hint calls are dropped before StartAutoTracing queues a new one further down; the
        // other way round the new call would be lost too.
        figure->CancelInvoke();
        figure->DisableTracingHand();
        // The flag includes strokes on inactive objects, so hidden ones are reset as well.
        for (Path* stroke : figure->GetGameObject()->GetComponentsInChildren<Path>(true)) stroke->Reset();
    }
    if (compoundShape) {
        if (!shapes.empty() && shapes.front()) {
            // Tracing of a compound figure starts over at the first part, whichever part was
            // reached.
            shape = shapes.front();
            StartAutoTracing(shape.Get());
        }
        for (const auto& figure : shapes)
            if (figure) figure->Spell();
    } else if (Shape* figure = shape.Get()) {
        StartAutoTracing(figure);
        figure->Spell();
    }
}

void GameManager::EnableGameManager() {
    if (engine::GameObject* panel = navPanel.Get()) panel->SetActive(true);
    _isRunning = true;
}

// With _isRunning false, Update stops filling strokes, and the hidden panel keeps its buttons out
// of reach during the celebration.
void GameManager::DisableGameManager() {
    if (engine::GameObject* panel = navPanel.Get()) panel->SetActive(false);
    _isRunning = false;
}

// Only the graphics are switched, not the object, so the hand keeps following the pointer while
// invisible and appears in the right place.
void GameManager::EnableHand() {
    if (engine::Transform* finger = hand.Get())
        for (auto* graphic : finger->GetGameObject()->GetComponentsInChildren<engine::Graphic>(true))
            graphic->SetEnabled(true);
}

void GameManager::DisableHand() {
    if (engine::Transform* finger = hand.Get())
        for (auto* graphic : finger->GetGameObject()->GetComponentsInChildren<engine::Graphic>(true))
            graphic->SetEnabled(false);
}

void GameManager::DrawHand(engine::Vector3 position) {
    if (engine::Transform* finger = hand.Get()) {
        // The hand keeps its own depth, because the pointer position arrives with z set to 0.
        const float depth = finger->Position().z;
        finger->SetPosition({position.x, position.y, depth});
    }
}

void GameManager::EnableButton() {
    if (nextButton) nextButton->GetGameObject()->SetActive(true);
    if (prevButton) prevButton->GetGameObject()->SetActive(true);
}

void GameManager::DisableButton() {
    if (nextButton) nextButton->GetGameObject()->SetActive(false);
    if (prevButton) prevButton->GetGameObject()->SetActive(false);
}

void GameManager::PlayCorrectSFX() { Trigger("OnCorrect"); }

void GameManager::AutoNextAfterComplete() {
    if (_isGameActive && !_isInProgress) NextShape();
}

void GameManager::OnCharacterTraceComplete(bool done, const std::vector<Shape*>& shapes, const std::string& label) {
    if (done) {
        OnParticleCompleted(shapes, label);
    } else {
        PlayCorrectSFX();
    }
}

// Both fields describe the held stroke and are cleared together; Update fills nothing while either
// is null.
void GameManager::ReleasePath() {
    path = nullptr;
    pathFillImage = nullptr;
}

engine::Vector3 GameManager::GetCurrentPlatformClickPosition() const {
    const engine::Input* input = engine::Input::Current();
    const engine::Camera* camera = engine::Camera::Main();
    if (!input || !camera) return {};
    engine::Vector2 screen = input->MousePosition();
    // The first real touch wins over the mouse position; touches made from the mouse are passed
    // over. With no input or no main camera the result is the origin.
    for (const engine::Touch& touch : input->Touches()) {
        if (!touch.fromMouse) {
            screen = touch.position;
            break;
        }
    }
    engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    world.z = 0;
    return world;
}

void GameManager::Trigger(const std::string& tag) {
    // The leading :: names the class, since the member of the same name hides it inside
    // GameManager.
    if (::AudioController* audio = AudioController.Get()) audio->TriggerAudio(tag);
}

engine::Collider2D* GameManager::Probe(engine::Vector3 pointer) const {
    engine::Physics2D* physics = engine::Physics2D::Current();
    if (!physics) return nullptr;
    const std::vector<engine::Collider2D*> hits = physics->OverlapPointAll({pointer.x, pointer.y});
    // Colliders may overlap, so a stroke's start is preferred over anything else under the
    // pointer; otherwise the first hit is taken.
    for (engine::Collider2D* hit : hits)
        if (hit->GetGameObject()->CompareTag(Path::kStartTag)) return hit;
    return hits.empty() ? nullptr : hits.front();
}

void GameManager::Update() {
    const engine::Vector3 pointer = GetCurrentPlatformClickPosition();
    DrawHand(pointer);
    if (!_isInputEnabled || !shape || shape->completed) return;
    // Runs before the fill, so a press can pick a stroke and fill it in the same frame, while a
    // release clears path and ends the frame at the next check.
    HandleTracing(pointer);
    if (!_isRunning || !path || !pathFillImage || path->completed) return;
    engine::Collider2D* hit = Probe(pointer);
    hit2d = hit;
    if (!hit) {
        // Off every stroke: the stroke is abandoned (its reset says "OnWrong").
        ResetPath();
        return;
    }
    PathFillOnType(pointer);
}

void GameManager::HandleTracing(engine::Vector3 pointer) {
    const engine::Input* input = engine::Input::Current();
    if (!input) return;
    if (input->GetMouseButtonDown(0)) {
        engine::Collider2D* hit = Probe(pointer);
        hit2d = hit;
        if (!hit) return;
        // Pressing a start picks the stroke and cancels the pending hint. Pressing elsewhere on a
        // stroke hides the hint and shows the finger, but picks nothing, so no fill follows.
        if (hit->GetGameObject()->CompareTag(Path::kStartTag)) {
            OnStartHitCollider(hit);
            if (Shape* figure = shape.Get()) {
                figure->CancelInvoke();
                figure->DisableTracingHand();
            }
            EnableHand();
        } else if (hit->GetGameObject()->CompareTag(Path::kColliderTag)) {
            if (Shape* figure = shape.Get()) figure->DisableTracingHand();
            EnableHand();
        }
    } else if (input->GetMouseButtonUp(0)) {
        DisableHand();
        if (Shape* figure = shape.Get()) {
            const engine::Ref<Shape> ref(figure);
            // The hint comes back after a pause, unless a new press on a start or a reset cancels
            // it first.
            figure->Invoke(Shape::kEnableTracingHand, kHandAfterRelease, [ref] {
                if (ref) ref->EnableTracingHand();
            });
        }
        // A completed stroke was already released by CheckPathComplete, so lifting the finger
        // resets, and sounds "OnWrong" for, just an unfinished one.
        ResetPath();
    }
}

void GameManager::OnStartHitCollider(engine::Collider2D* hit) {
    Path* stroke = hit ? hit->GetGameObject()->GetComponentInParent<Path>() : nullptr;
    path = stroke;
    pathFillImage = stroke ? stroke->FillImage() : nullptr;
    // Strokes have to be traced in order: a finished stroke, or one that is not the shape's
    // current one, is let go again.
    if (stroke && pathFillImage && !stroke->completed && shape && shape->IsCurrentPath(stroke)) {
        // A drain still running stops where it is; the finger carries on from there.
        stroke->StopAllCoroutines();
        if (Pencil* pencil = currentPencil.Get()) pathFillImage->SetColor(pencil->value);
    } else {
        ReleasePath();
    }
}

void GameManager::ResetPath() {
    if (Path* stroke = path.Get()) {
        stroke->Reset();
        Trigger("OnWrong");
    }
    ReleasePath();
    // A radial stroke has to begin in the first quarter again after an abandoned attempt.
    targetQuarter = TracingRules::kFirstQuarter;
}

void GameManager::PathFillOnType(engine::Vector3 pointer) {
    // A fill that completes the stroke clears path or moves it to the next stroke, so nothing
    // after this switch may count on the old one.
    switch (path->fillMethod) {
        case FillMethod::Radial:
            RadialFill(pointer);
            break;
        case FillMethod::Linear:
            LinearFill(pointer);
            break;
        case FillMethod::Point:
            PointFill();
            break;
    }
}

void GameManager::RadialFill(engine::Vector3 pointer) {
    Path* stroke = path.Get();
    engine::Image* image = pathFillImage.Get();
    if (!stroke || !image) return;
    const engine::Vector3 centre = stroke->GetTransform()->Position();
    direction = {pointer.x - centre.x, pointer.y - centre.y};
    clockWiseSign = image->FillClockwise() ? 1.0f : -1.0f;
    // The angle is measured around the stroke's centre and follows the image's own fill direction
    // and origin, so the filled edge keeps to the finger.
    angle = TracingRules::RadialAngle({pointer.x, pointer.y}, {centre.x, centre.y}, image->FillClockwise(),
                                      image->FillOrigin(), stroke->radialAngleOffset);
    const TracingRules::RadialStep step = TracingRules::Radial(angle, targetQuarter, stroke->quarterRestriction);
    // A refused step empties the image but keeps the stroke held and targetQuarter as it was, so
    // the child can go back and carry on without lifting the finger.
    if (!step.accepted) {
        image->SetFillAmount(0);
        return;
    }
    targetQuarter = step.targetQuarter;
    fillAmount = step.fill;
    image->SetFillAmount(fillAmount);
    CheckPathComplete();
}

void GameManager::LinearFill(engine::Vector3 pointer) {
    Path* stroke = path.Get();
    engine::Image* image = pathFillImage.Get();
    if (!stroke || !image) return;
    engine::Transform* transform = stroke->GetTransform();
    const engine::Vector3 centre = transform->Position();
    auto* rect = engine::RectTransform::Of(stroke->GetGameObject());
    // Only the height of the converted rectangle is used: 200 units at world scale 0.5 give 100. A
    // stroke without a rectangle uses its world scale in y.
    const float height = rect ? CommonUtil::RectTransformToScreenSpace(*rect).height : transform->LossyScale().y;
    // The stroke's type is cast straight to an Axis, so both enums must keep matching values.
    const TracingRules::Ends ends =
        TracingRules::LinearEnds({centre.x, centre.y}, transform->EulerAngles().z, height,
                                 static_cast<TracingRules::Axis>(stroke->type), stroke->offset, stroke->flip);
    // The pointer is clamped to the line between the two ends, so a finger beyond an end gives the
    // fill of that end.
    const engine::Vector2 clamped = TracingRules::ClampToEnds({pointer.x, pointer.y}, ends);
    _clickPostion = {clamped.x, clamped.y, 0};
    fillAmount = TracingRules::LinearFill(clamped, ends);
    image->SetFillAmount(fillAmount);
    CheckPathComplete();
}

// A dot has no length to follow, so touching its start fills it at once.
void GameManager::PointFill() {
    fillAmount = 1;
    if (engine::Image* image = pathFillImage.Get()) image->SetFillAmount(fillAmount);
    CheckPathComplete();
}

// Inactive strokes count too, so a hidden unfinished one keeps the shape open. A shape with no
// strokes counts as complete.
bool GameManager::CheckShapeComplete() const {
    const Shape* figure = shape.Get();
    if (!figure) return false;
    for (Path* stroke : figure->GetGameObject()->GetComponentsInChildren<Path>(true))
        if (!stroke->completed) return false;
    return true;
}

void GameManager::CheckPathComplete() {
    Path* stroke = path.Get();
    // The stroke need not be filled to the end: with a completeOffset of 0.9, a fill of 0.85 waits
    // and 0.92 completes.
    if (!stroke || fillAmount < stroke->completeOffset) return;
    // Set before CheckShapeComplete, which reads this flag on every stroke; otherwise the last
    // stroke would never finish the shape.
    stroke->completed = true;
    stroke->AutoFill();
    stroke->SetNumbersVisibility(false);
    ReleasePath();
    Shape* figure = shape.Get();
    if (!figure) return;
    if (CheckShapeComplete()) {
        figure->completed = true;
        OnShapeComplete();
    } else {
        Trigger("OnCorrect");
    }
    // Read again because OnShapeComplete may have moved shape on to the next part of a compound
    // figure.
    if (Shape* current = shape.Get()) current->ShowPathNumbers(current->GetCurrentPathIndex());
    // A finger that ends one stroke on the next one's start carries straight on.
    engine::Collider2D* hit = Probe(GetCurrentPlatformClickPosition());
    if (hit && hit->GetGameObject()->CompareTag(Path::kStartTag) && shape) {
        Path* next = hit->GetGameObject()->GetComponentInParent<Path>();
        if (next && shape->IsCurrentPath(next)) OnStartHitCollider(hit);
    }
}

void GameManager::OnShapeComplete() {
    std::string label;
    std::vector<Shape*> shapes;
    if (CompoundShape* compound = compoundShape.Get()) {
        label = Shape::LabelOf(compound->GetGameObject()->Name());
        if (!compound->IsCompleted()) {
            // Cannot be -1 here: IsCompleted was false, so at least one part is present and
            // unfinished, which is what this search looks for.
            const int next = compound->GetCurrentShapeIndex();
            shape = compound->shapes[static_cast<std::size_t>(next)];
            StartAutoTracing(shape.Get());
            Trigger("OnCorrect");
            // The celebration waits for the last part; until then each finished part just gets the
            // "OnCorrect" sound and hands over to the next.
            return;
        }
        for (const auto& part : compound->shapes)
            if (part) shapes.push_back(part.Get());
    } else {
        label = shape->Label();
        shapes.push_back(shape.Get());
    }
    OnParticleCompleted(shapes, label);
}

void GameManager::OnParticleCompleted(const std::vector<Shape*>& shapes, const std::string& label) {
    // The figure's label serves as the audio tag, so its clip must carry the same name.
    Trigger(label);
    DisableHand();
    for (Shape* figure : shapes) {
        if (engine::Animator* animator = figure->animator.Get()) {
            // The animator has a flag named after the figure's object; it is turned off before the
            // "Completed" trigger is fired.
            animator->SetBool(figure->GetGameObject()->Name(), false);
            animator->SetTrigger("Completed");
        }
        // The finished figure jumps for joy.
        engine::TransformTweens::PunchScale(figure->GetTransform(), {kCelebratePunch, kCelebratePunch, 0},
                                            kCelebrateSeconds, 4, 0.5);
    }
    // Sparkles burst where the finger finished the figure.
    if (auto* particles = ParticleController::Instance()) particles->OnItemMatchSuccess();
    DisableGameManager();
    // The pause leaves time for the animation and sparkles before the cheer; OnDestroy cancels the
    // call if the scene closes first.
    Invoke(kPostShapeComplete, kPostShapeDelay, [this] { PostShapeComplete(); });
}

void GameManager::PostShapeComplete() {
    // Must be cleared before the finish screen calls back, as Callback goes to the next figure
    // only when nothing is in progress.
    _isInProgress = false;
    Trigger("Cheer");
    const engine::Ref<GameManager> self(this);
    auto next = [self] {
        if (self) self->Callback();
    };
    if (FinishUI* finish = FinishUI::Instance()) {
        finish->ShowFinishStars(next, false, kStars);
    } else {
        // Without a finish screen nothing would call back, so the next step is taken directly.
        next();
    }
}

void GameManager::Callback() {
    const engine::Ref<GameManager> self(this);
    // Runs after the interstitial, or at once when there is no ads handler. The manager may be
    // gone by then, hence the Ref. The flags are tested at that moment, so a figure begun in the
    // meantime is not skipped.
    auto after = [self] {
        if (!self) return;
        if (self->_isGameActive && !self->_isInProgress) self->NextShape();
        if (auto* ads = Assets::BRMAds::BRMAdsHandler::Instance()) ads->ShowBanner(0, 1);
    };
    if (auto* ads = Assets::BRMAds::BRMAdsHandler::Instance()) {
        ads->ShowInterstitial(after);
    } else {
        after();
    }
}
