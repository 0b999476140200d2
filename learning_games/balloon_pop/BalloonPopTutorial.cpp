/*
 * Builds the balloon-and-hand demonstration from UI objects and plays it as a coroutine. Placing
 * it ends in the same parking step that each new play runs first, so every run starts from hidden
 * pieces. The coroutine then raises the balloon, shows the hand, pops the picture and parks the
 * balloon again, with one-second waits between. A playing flag is set before the coroutine starts
 * and cleared by the coroutine itself at either of its exits.
 */
#include "learning_games/balloon_pop/BalloonPopTutorial.h"

#include "engine/art/ArtKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "learning_games/balloon_pop/BalloonPopTable.h"
#include "learning_games/shell/ParticleManagers.h"
#include "ui/audio/InstrumentSounds.h"
#include "ui/scene_kit/SceneKit.h"

namespace {

using Data = BalloonPopTable;
constexpr engine::Vector2 kMiddle{0.5f, 0.5f};

}  // namespace

BalloonPopTutorial* BalloonPopTutorial::Place(engine::Transform* canvas) {
    auto& art = engine::ArtKit::Current();
    engine::GameObject* root = engine::RectTransform::CreateObject("Tutorial", canvas);
    engine::RectTransform::Of(root)->StretchToParent();
    auto* tutorial = root->AddComponent<BalloonPopTutorial>();
    // An empty marker at the stop point; the rise reads its Position() as the tween's goal.
    tutorial->TempBalloon =
        SceneKit::Object("TempBalloon", root->GetTransform(), kMiddle, Data::kTutorialStop, {10, 10})->GetTransform();
    engine::GameObject* balloon =
        SceneKit::Object("TutorialBalloon", root->GetTransform(), kMiddle, {0, 0}, {160, 160});
    engine::Image* picture = SceneKit::Picture("Picture", balloon->GetTransform(),
                                               art.Emoji(Data::kTutorialBalloonEmoji, 160), kMiddle, {0, 0});
    // Pictures here take no raycasts, so taps reach what lies under the tutorial.
    picture->SetRaycastTarget(false);
    // With the table's values the hand stands at (0 + 30, 20 - 85) = (30, -65).
    engine::Image* hand = SceneKit::Picture(
        "TutorialHand", root->GetTransform(), art.Emoji(Data::kTutorialHandEmoji, 120), kMiddle,
        {Data::kTutorialStop.x + Data::kTutorialHandOffset.x, Data::kTutorialStop.y + Data::kTutorialHandOffset.y});
    hand->SetRaycastTarget(false);
    auto* voice = hand->GetGameObject()->AddComponent<engine::AudioSource>();
    voice->SetPlayOnAwake(false);
    voice->SetClip(InstrumentSounds::Pop("BalloonPop/TutorialPop"));
    tutorial->TutorialBalloon = balloon;
    tutorial->TutorialBalloonImage = picture;
    tutorial->TutorialHand = hand->GetGameObject();
    tutorial->HandAudio = voice;
    tutorial->Park();
    return tutorial;
}

void BalloonPopTutorial::Park() {
    if (engine::GameObject* balloon = TutorialBalloon.Get()) {
        engine::Transform* t = balloon->GetTransform();
        // Kill the rise before moving the balloon, or a tween left from an interrupted run would
        // pull it back up.
        engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(t));
        t->SetLocalPosition({0, Data::kTutorialParkY, 0});
        balloon->SetActive(false);
    }
    if (TutorialHand) TutorialHand->SetActive(false);
}

void BalloonPopTutorial::PlayTutAnim() {
    // A category chosen while the tutorial still runs starts it over, not a second one beside it.
    if (playing_) StopCoroutine(routine_);
    // A stopped run can leave the balloon midway and the hand showing, so reset both first.
    Park();
    // Set before the start: the coroutine clears it on its early exit too, and setting it
    // afterwards could leave it stuck at true.
    playing_ = true;
    routine_ = StartCoroutine(PlayTutorialBalloon());
}

// The rise lasts 1.5 s but the steps 1 s: the hand appears at 1 s with the balloon still moving,
// the pop comes at 2 s and the run ends at 3 s.
engine::Routine BalloonPopTutorial::PlayTutorialBalloon() {
    engine::GameObject* balloon = TutorialBalloon.Get();
    if (!balloon || !TempBalloon) {
        playing_ = false;
        co_return;
    }
    // The previous pop hid the picture and Park does not bring it back.
    if (TutorialBalloonImage) TutorialBalloonImage->GetGameObject()->SetActive(true);
    balloon->SetActive(true);
    engine::Transform* t = balloon->GetTransform();
    engine::TransformTweens::Move(t, TempBalloon->Position(), Data::kTutorialRiseSeconds).SetTarget(t);
    co_await engine::Wait::Seconds(Data::kTutorialStepSeconds);
    if (TutorialHand) TutorialHand->SetActive(true);
    co_await engine::Wait::Seconds(Data::kTutorialStepSeconds);
    if (HandAudio) HandAudio->Play();
    // Only the picture goes; the balloon's transform still gives the burst its position below.
    if (TutorialBalloonImage) TutorialBalloonImage->GetGameObject()->SetActive(false);
    // The emitter lives in the game area, which the panorama still hides: the burst joins the tutorial.
    ParticleManagers* emitter = ParticleManagers::Instance();
    if (!emitter) emitter = engine::GameObject::FindObjectOfType<ParticleManagers>(true);
    if (engine::GameObject* burst =
            emitter ? emitter->EmitParticle("bubble", t->Position(), Data::kTutorialPopSize) : nullptr) {
        burst->GetTransform()->SetParent(GetTransform(), true);
        if (auto* system = burst->GetComponentInChildren<engine::ParticleSystem>(true)) system->Play();
    }
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(t));
    // Parked only after the burst has read the position.
    t->SetLocalPosition({0, Data::kTutorialParkY, 0});
    co_await engine::Wait::Seconds(Data::kTutorialStepSeconds);
    if (TutorialHand) TutorialHand->SetActive(false);
    playing_ = false;
}
