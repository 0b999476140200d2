/*
 * Adds the edition's own toys to the shared ones and plays a short welcome when the menu is
 * reached from another scene. The snowman and the star are each held by a flag until their action
 * ends, the bonfire by its effect's playing state, while Santa and the drum share one shake and
 * can be tapped again at once.
 */
#include "main_menu/scenery/MossyPipParallaxAnimationController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TransformTweens.h"
#include "ui/scene_loading/UISceneLoader.h"
#include "ui/scenery/TweenRotation.h"

void MossyPipParallaxAnimationController::Start() {
    const auto* loader = UISceneLoader::Instance();
    // Without a loader the previous scene is unknown, and the welcome still goes ahead if the menu
    // is the active scene.
    if (loader && loader->PreviousSceneName == "Splash") return;
    const auto* scenes = engine::SceneManager::Current();
    if (!scenes || scenes->ActiveSceneName() != UISceneLoader::kMainMenuScene) return;
    if (FireEffectAudio) FireEffectAudio->Play();
    if (FireEffect) FireEffect->Play();
    // Goes through the tap handler, so the welcome spin is logged like a tap and real taps are
    // ignored until it ends.
    OnclickPlaySnowManAnimation();
    Invoke("StopFire", kEntryFireSeconds, [this] {
        if (FireEffect) FireEffect->Stop();
    });
}

void MossyPipParallaxAnimationController::OnclickPlaySnowManAnimation() {
    if (SnowManClicked) return;
    Log("snowman");
    SnowManClicked = true;
    if (SnowManAudio) SnowManAudio->Play();
    StartCoroutine([](MossyPipParallaxAnimationController* self) -> engine::Routine {
        // The flag is released only after the awaited spin, about 2 s later, which keeps two spins
        // from turning the same snowman.
        co_await self->SnowManTurns();
        self->SnowManClicked = false;
    }(this));
}

void MossyPipParallaxAnimationController::OnClickStar() {
    if (StarClicked) return;
    Log("star");
    StarClicked = true;
    if (starAudio) starAudio->Play();
    if (starTween) starTween->SetEnabled(true);
    Invoke("StopStar", kStarSeconds, [this] {
        if (starTween) starTween->SetEnabled(false);
        StarClicked = false;
    });
}

void MossyPipParallaxAnimationController::Shake(engine::GameObject* element, engine::AudioSource* audio) {
    if (audio) audio->Play();
    if (!element) return;
    engine::Ref<engine::Transform> at(element->GetTransform());
    // A shake begun during another may start from a distorted scale, so the end always puts the
    // element back to 1. The reference covers an element destroyed within the 0.3 s.
    engine::TransformTweens::ShakeScale(element->GetTransform(), kShakeSeconds, 1.0f, 10, 90.0f, true).OnComplete([at] {
        if (at) at->SetLocalScale({1, 1, 1});
    });
}

void MossyPipParallaxAnimationController::OnClickSanta() {
    Log("Santa");
    Shake(Santa.Get(), santaAudio.Get());
}

void MossyPipParallaxAnimationController::OnClickDrum() {
    Log("Drum");
    Shake(Drum.Get(), drumAudio.Get());
}

void MossyPipParallaxAnimationController::OnClickBornFire() {
    // The effect itself tells whether the fire is lit, so taps during the 10 s welcome fire are
    // neither logged nor heard.
    if (FireEffect && FireEffect->IsPlaying()) return;
    Log("bornfire");
    if (FireEffect) FireEffect->Play();
    if (FireEffectAudio) FireEffectAudio->Play();
}
