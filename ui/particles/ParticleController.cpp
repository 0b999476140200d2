/*
 * Plays short-lived particle effects by tag and runs a continuation when each is over. The public
 * calls pick a tag, place, size and duration and end in EmitParticle, which copies the template
 * and leaves the rest to a coroutine. That coroutine wakes, plays and destroys the copy. The click
 * calls emit nothing: they raise _isParticlesEmitted for a while and run their continuation at
 * once.
 */
#include "ui/particles/ParticleController.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/extensions/EnumeratorExtensions.h"
#include "foundation/singletons/TypeName.h"
#include "ui/utilities/DelegatesExtensions.h"
#include "ui/scene_loading/EScenes.h"

namespace {

using engine::Vector3;

// Each effect wakes in two steps before it plays, so the continuation runs this much after deleteAfter.
constexpr double kActivationStep = 0.05;
// Equal to the two activation steps (2 x 0.05 s), so a copy reaches its final size about when it
// starts to play.
constexpr double kScaleInSeconds = 0.1;
constexpr float kDeviceStartScale = 2.0f;
constexpr double kCelebrationDelay = 0.5;
constexpr double kTapGuardSeconds = 2.0;
// Without a camera the app's own rule of 100 pixels per world unit stands in.
constexpr float kPixelsPerUnit = 100.0f;

// deleteAfter counts from the moment the system plays, not from the request.
struct Effect {
    const char* tag;
    float deleteAfter;
};
constexpr Effect kDrag{ParticleController::ON_DRAG, 0.5f};
constexpr Effect kMatch{ParticleController::ON_MATCH_SUCCESS, 1.0f};
constexpr Effect kMusicNotes{ParticleController::MUSIC_NOTES, 0.5f};
constexpr Effect kPopSmall{ParticleController::POP, 0.5f};
// Entries may share a template: this one uses the tag of kDrag, while kMatch, kTarget and kBox
// share another and differ at most in how long the copy lives.
constexpr Effect kPop{ParticleController::ON_DRAG, 0.5f};
constexpr Effect kTarget{ParticleController::ON_MATCH_SUCCESS, 1.0f};
constexpr Effect kBox{ParticleController::ON_MATCH_SUCCESS, 2.0f};
constexpr Effect kDrop{ParticleController::ON_CELEBRATION, 3.0f};
constexpr float kCelebrationDeleteAfter = 2.0f;
constexpr Vector3 kCelebrationSize{5, 5, 5};
constexpr Vector3 kUnitSize{1, 1, 1};
// Not a real size: EmitParticle reads zero as "keep the template's own scale".
constexpr Vector3 kTemplateSize{0, 0, 0};

std::pair<int, int> ScreenPixels() {
    auto* screen = engine::Screen::Current();
    if (!screen) return {engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight};
    return {screen->Width(), screen->Height()};
}

// Compares the squared length, so vectors shorter than 0.00001 count as zero.
bool IsZero(const Vector3& v) { return v.x * v.x + v.y * v.y + v.z * v.z < 1e-10f; }

}  // namespace

ParticleController* ParticleController::Instance() {
    // The sources are tried in order: the known instance, one already in the scene, a copy of the
    // holder template, and last the base class's own way. The two middle ones are registered
    // through SetInstance, so later calls return here.
    if (HasInstance()) return GenericSingleton<ParticleController>::Instance();
    if (auto* found = engine::GameObject::FindObjectOfType<ParticleController>()) {
        SetInstance(found);
        return found;
    }
    auto holder = engine::TemplateRegistry::Find(PARTICLE_HOLDER);
    if (!holder) {
        engine::Log::Error(std::string("particle template \"") + PARTICLE_HOLDER +
                           "\" is not registered; effects play nothing until it is");
        return GenericSingleton<ParticleController>::Instance();
    }
    ParticleController* made = nullptr;
    if (engine::GameObject* object = holder->Instantiate()) {
        made = object->GetComponent<ParticleController>();
        // The component may sit on the template's root or on an object below it.
        if (!made) made = object->GetComponentInChildren<ParticleController>(true);
    }
    if (!made) {
        engine::Log::Error(std::string("particle template \"") + PARTICLE_HOLDER + "\" holds no ParticleController");
        return GenericSingleton<ParticleController>::Instance();
    }
    made->GetGameObject()->SetName(TypeName::Simple<ParticleController>());
    SetInstance(made);
    return made;
}

void ParticleController::OnDrag(Callback oncomplete) {
    PlayParticles(kDrag.tag, std::move(oncomplete), kDrag.deleteAfter);
}

void ParticleController::OnItemMatchSuccess(Callback oncomplete) {
    PlayParticles(kMatch.tag, std::move(oncomplete), kMatch.deleteAfter);
}

void ParticleController::OnMusicNotesPopUp(Vector3 position, Callback oncomplete) {
    EmitParticle(kMusicNotes.tag, position, kUnitSize, std::move(oncomplete), kMusicNotes.deleteAfter);
}

void ParticleController::OnItemPopUpSmall(Vector3 position, Vector3 scale, Callback oncomplete) {
    EmitParticle(kPopSmall.tag, position, scale, std::move(oncomplete), kPopSmall.deleteAfter);
}

void ParticleController::OnItemPopUp(Vector3 position, Vector3 scale, Callback oncomplete) {
    EmitParticle(kPop.tag, position, scale, std::move(oncomplete), kPop.deleteAfter);
}

void ParticleController::OnTargetReached(Vector3 position, Callback oncomplete) {
    EmitParticle(kTarget.tag, position, kTemplateSize, std::move(oncomplete), kTarget.deleteAfter);
}

void ParticleController::BoxBlast(Vector3 position, Callback oncomplete) {
    EmitParticle(kBox.tag, position, kTemplateSize, std::move(oncomplete), kBox.deleteAfter);
}

void ParticleController::DropingCelebration(Callback oncomplete) {
    const auto [w, h] = ScreenPixels();
    // The middle of the screen's top edge; the coordinates grow upwards, as the low fountains in
    // PerformCelebration also assume.
    EmitParticle(kDrop.tag, ScreenToWorld(Vector3(static_cast<float>(w / 2), static_cast<float>(h), 0)),
                 kCelebrationSize, std::move(oncomplete), kDrop.deleteAfter);
}

void ParticleController::PerformCelebration(Callback oncomplete) {
    const auto [w, h] = ScreenPixels();
    // Whole-number division, as the fountains' places were laid out.
    const Vector3 left = ScreenToWorld(Vector3(static_cast<float>(w / 25), static_cast<float>(h / 30), 0));
    // On a 1080 x 1920 screen the left fountain stands at (43, 64) and the right one at (1080,
    // 76).
    const Vector3 right = ScreenToWorld(Vector3(static_cast<float>(w), static_cast<float>(h / 25), 0));
    EmitParticle(RIGHT_FOUNTAIN, right, kCelebrationSize, {}, kCelebrationDeleteAfter);
    EmitParticle(LEFT_FOUNTAIN, left, kCelebrationSize, {}, kCelebrationDeleteAfter);
    // The fountains get empty continuations; the caller's goes with the third effect, so it runs
    // once, about 0.5 + 0.1 + 2 = 2.6 seconds from now.
    StartCoroutine(DelayCelebration(std::move(oncomplete), kCelebrationDeleteAfter));
}

void ParticleController::OnClick(const SceneData& /*sceneData*/, Callback oncomplete) {
    ClickProperty(std::move(oncomplete));
}

void ParticleController::OnClickSubCategory(Callback oncomplete) { ClickProperty(std::move(oncomplete)); }

void ParticleController::ClickProperty(Callback oncomplete) {
    // Raised before the continuation, which therefore already sees it set.
    _isParticlesEmitted = true;
    DelegatesExtensions::SafeInvoke(oncomplete);
    auto* scenes = engine::SceneManager::Current();
    const bool inLearningWheel =
        scenes && scenes->ActiveSceneName() == EnumeratorExtensions::GetDescription(EScenes::LearningWheel);
    // The flag drops after two seconds, or with no delay in the learning wheel scene.
    Invoke("DelayCall", inLearningWheel ? 0.0 : kTapGuardSeconds, [this] { DelayCall(); });
}

void ParticleController::DelayCall() { _isParticlesEmitted = false; }

// Plays at the pointer's present position, in the template's own scale.
void ParticleController::PlayParticles(const std::string& particleTag, Callback oncomplete, float deleteAfter) {
    EmitParticle(particleTag, PointerWorldPosition(), kTemplateSize, std::move(oncomplete), deleteAfter);
}

void ParticleController::EmitParticle(const std::string& particleTag, Vector3 emitLocation, Vector3 sizeOfPs,
                                      Callback oncomplete, float deleteAfter) {
    const ParticleElements* element = FindElement(particleTag);
    // An unknown tag, an empty template and a failed copy all end as null and share the path
    // below.
    engine::GameObject* instance = element && element->Particle ? element->Particle->Instantiate() : nullptr;
    if (!instance) {
        // insert reports true only for a new tag, so a missing effect is logged once however often
        // it is asked for.
        if (reportedMissingTags_.insert(particleTag).second) {
            engine::Log::Error("particle effect \"" + particleTag + "\" is missing; its continuation runs without it");
        }
        StartCoroutine(ContinueWithoutEffect(deleteAfter, std::move(oncomplete)));
        return;
    }
    engine::Transform* t = instance->GetTransform();
    t->SetPosition(emitLocation);
    // A fresh root copy carries the template's own scale.
    const Vector3 size = IsZero(sizeOfPs) ? t->LocalScale() : sizeOfPs;
    // Overwrites the local scale, so the template's own had to be read first. The copy then
    // shrinks or grows from 2 to its size.
    t->SetLocalScale(Vector3(kDeviceStartScale, kDeviceStartScale, kDeviceStartScale));
    engine::TransformTweens::Scale(t, size, kScaleInSeconds).SetTarget(t);
    t->SetParent(GetTransform(), true);
    // Set again after the change of parent, so the effect stands at emitLocation whatever that
    // change did to its position.
    t->SetPosition(emitLocation);
    StartCoroutine(
        PlayAndDeleteParticle(engine::Ref<engine::GameObject>(instance), deleteAfter, std::move(oncomplete)));
}

// With duplicate tags the first entry wins. The pointer leads into Particles, so it must not be
// kept across changes to that list.
const ParticleElements* ParticleController::FindElement(std::string_view particleTag) const {
    for (const auto& element : Particles) {
        if (element.ParticleTag == particleTag) return &element;
    }
    return nullptr;
}

// The parameters are taken by value because the coroutine outlives the call that started it. With
// a deleteAfter of 0.5 the copy wakes at 0.05 s, plays at 0.1 s and is destroyed at about 0.6 s.
engine::Routine ParticleController::PlayAndDeleteParticle(engine::Ref<engine::GameObject> ps, float deleteAfter,
                                                          Callback oncomplete) {
    if (ps) ps->SetActive(false);
    co_await engine::Wait::Seconds(kActivationStep);
    if (ps) ps->SetActive(true);
    co_await engine::Wait::Seconds(kActivationStep);
    // The copy may be destroyed during a wait, so it is tested again after each one. The
    // continuation runs in either case.
    if (ps) {
        if (auto* system = ps->GetComponentInChildren<engine::ParticleSystem>()) system->Play();
    }
    co_await engine::Wait::Seconds(deleteAfter);
    if (ps) Destroy(ps.Get());
    // Lowers the flag that ClickProperty raises as well, even if DelayCall is still pending.
    _isParticlesEmitted = false;
    DelegatesExtensions::SafeInvoke(oncomplete);
}

engine::Routine ParticleController::DelayCelebration(Callback oncomplete, float deleteAfter) {
    co_await engine::Wait::Seconds(kCelebrationDelay);
    // Measured after the wait, so a screen resized in the meantime is taken at its new size.
    const auto [w, h] = ScreenPixels();
    EmitParticle(ON_CELEBRATION, ScreenToWorld(Vector3(static_cast<float>(w / 2), static_cast<float>(h), 0)),
                 kCelebrationSize, std::move(oncomplete), deleteAfter);
}

engine::Routine ParticleController::ContinueWithoutEffect(float deleteAfter, Callback oncomplete) {
    // The same total as a real effect: with a deleteAfter of 1 the continuation runs after 1.1
    // seconds, so callers keep their timing.
    co_await engine::Wait::Seconds(2 * kActivationStep + deleteAfter);
    DelegatesExtensions::SafeInvoke(oncomplete);
}

Vector3 ParticleController::ScreenToWorld(Vector3 screen) {
    if (auto* camera = engine::Camera::Main()) {
        return camera->ScreenToWorldPoint(screen);
    }
    // For example, pixel (540, 1920) becomes (5.4, 19.2, 0).
    return Vector3(screen.x / kPixelsPerUnit, screen.y / kPixelsPerUnit, 0);
}

Vector3 ParticleController::PointerWorldPosition() {
    auto* input = engine::Input::Current();
    const engine::Vector2 pointer = input ? input->MousePosition() : engine::Vector2{};
    return ScreenToWorld(Vector3(pointer.x, pointer.y, 0));
}
