/*
 * Plays the scene's sounds, hands out spark copies and sets off the fireworks. A burning
 * SparklingLine asks for a spark, starts the whoosh and at its end calls sparkleFireworks, whose
 * coroutine plays the bang and clears TouchDrawer::isLineActiviate so that a new line may start.
 * Intro, click, whoosh and bang share one audio source, so a new sound replaces the one before it.
 */
#include "learning_games/sparkling_lines/SparkingAssetEffect.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Wait.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "learning_games/sparkling_lines/SparklingTable.h"
#include "learning_games/sparkling_lines/TouchDrawer.h"

SparkingAssetEffect::SparkingAssetEffect() : round_(SparklingTable::kProfile) {}

void SparkingAssetEffect::OnEnable() {
    round_.AddBackHandler(GetGameObject(), [self = engine::Ref<SparkingAssetEffect>(this)] {
        if (self) self->BackToMenu();
    });
}

void SparkingAssetEffect::OnDisable() { round_.RemoveBackHandler(); }

void SparkingAssetEffect::Start() {
    round_.StopMenuMusic();
    sparklePlayAudio(activityAudio);
    isBackHome = false;
    // The flag is static and outlives this component, so a line cut short by leaving the scene
    // must not block the first press here.
    TouchDrawer::isLineActiviate = false;
    round_.LogEntry();
    round_.RequestBanner();
}

void SparkingAssetEffect::BackToMenu() {
    // SparklingLine reads this flag on release, so lifting the finger after going back starts no
    // burn.
    isBackHome = true;
    sparklePlayAudio(buttonClick);
    round_.Leave();
}

void SparkingAssetEffect::sparklePlayAudio(const std::shared_ptr<const engine::AudioClip>& clip) {
    engine::AudioSource* source = asource.Get();
    if (!source) return;
    source->Stop();
    source->SetLoop(false);
    // The stop and the loop reset come first, so a null clip still silences a looping whoosh.
    if (!clip) return;
    source->SetClip(clip);
    source->Play();
}

void SparkingAssetEffect::StartWhoosh() {
    engine::AudioSource* source = asource.Get();
    if (!source || !wooshClip) return;
    source->SetClip(wooshClip);
    source->SetLoop(true);
    source->Play();
}

engine::Color SparkingAssetEffect::TrailColour(int index) const {
    if (trailColor.empty()) return engine::Color::White();
    // The index wraps: with six colours, 7 gives entry 1.
    return trailColor[static_cast<std::size_t>(index) % trailColor.size()];
}

engine::GameObject* SparkingAssetEffect::NewSpark() {
    engine::GameObject* original = brightEffect.Get();
    if (!original) return nullptr;
    engine::GameObject* spark = engine::Instantiate(original, TopCanvas.Get());
    spark->SetActive(true);
    if (auto* system = spark->GetComponentInChildren<engine::ParticleSystem>(true)) system->Play();
    return spark;
}

void SparkingAssetEffect::sparkleFireworks(engine::Vector3 position) { StartCoroutine(Firework(position)); }

engine::Routine SparkingAssetEffect::Firework(engine::Vector3 position) {
    ++fireworks_;
    // With an empty list BOMB keeps the system it already has.
    if (!bombList.empty()) BOMB = bombList[static_cast<std::size_t>(engine::Random::Range(0, int(bombList.size())))];
    co_await engine::Wait::Seconds(SparklingTable::kFireworkDelaySeconds);
    sparklePlayAudio(blastClip);
    if (engine::ParticleSystem* bomb = BOMB.Get()) {
        bomb->GetTransform()->SetPosition({position.x, position.y, 0});
        bomb->Play();
    }
    // Cleared even when there is no particle system to play, since a flag left set would keep
    // later presses from starting a line.
    TouchDrawer::isLineActiviate = false;
}

void SparkingAssetEffect::DrawBrightEffect(engine::Vector3 position) {
    if (brightEffect) brightEffect->GetTransform()->SetPosition({position.x, position.y, 0});
}

engine::Vector3 SparkingAssetEffect::GetCurrentPlatformClickPosition(const engine::Camera* camera) {
    const engine::Input* input = engine::Input::Current();
    if (!input || !camera) return {};
    const engine::Vector2 screen = input->TouchCount() > 0 ? input->Touches().front().position : input->MousePosition();
    // The z handed over is the distance from the camera to the plane z = 0: a camera at z -10
    // gives 10.
    const engine::Vector3 world =
        camera->ScreenToWorldPoint(engine::Vector3{screen.x, screen.y, -camera->GetTransform()->Position().z});
    return {world.x, world.y, 0};
}
