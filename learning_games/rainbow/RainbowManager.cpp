/*
 * Runs the rainbow activity: a timed intro reveals the clouds, bands and hand, and after that the
 * mode buttons decide which clip list a band number reads. All speech and notes started here go
 * through Play on one shared source, so a new clip cuts off the one before. Spoken clips may
 * arrive after the start and then replace the clips already held. Update keeps the last pressed
 * world point, which the mode bursts use as their place.
 */
#include "learning_games/rainbow/RainbowManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "learning_games/rainbow/RainbowTable.h"
#include "learning_games/shell/ParticleManagers.h"

namespace {

void IntroPunch(engine::GameObject* object, std::function<void()> done = {}) {
    const float p = RainbowTable::kIntroPunch;
    auto tween = engine::TransformTweens::PunchScale(object->GetTransform(), {p, p, p}, RainbowTable::kPunchSeconds,
                                                     RainbowTable::kPunchVibrato, RainbowTable::kPunchElasticity);
    if (done) tween.OnComplete(std::move(done));
}

}  // namespace

RainbowManager::RainbowManager() : round_(RainbowTable::kProfile) {}

void RainbowManager::OnEnable() {
    // The handler holds a ref, not a bare pointer, so a back press after the manager is gone does
    // nothing.
    round_.AddBackHandler(GetGameObject(), [self = engine::Ref<RainbowManager>(this)] {
        if (self) self->BackToMenu();
    });
}

void RainbowManager::OnDisable() { round_.RemoveBackHandler(); }

void RainbowManager::Start() {
    round_.StopMenuMusic();
    if (colorbtn) colorbtn->SetLocalScale({RainbowTable::kChosenModeScale, RainbowTable::kChosenModeScale, 1});
    if (pianobtn) pianobtn->SetLocalScale({1, 1, 1});
    isplayingmusic = false;
    // Remembers whether there was an intro voice to play at the start; if not, OnVoicesArrived may
    // still speak it.
    introSpoken_ = activityAudio != nullptr;
    Play(activityAudio);
    round_.LogEntry();
    StartCoroutine(Intro());
}

engine::Routine RainbowManager::Intro() {
    for (const auto& cloud : CloudElements) {
        // An empty entry is passed over without its wait, so it leaves no gap in the rhythm.
        if (!cloud) continue;
        cloud->SetActive(true);
        if (auto* source = cloud->GetComponent<engine::AudioSource>()) source->Play();
        IntroPunch(cloud.Get());
        co_await engine::Wait::Seconds(RainbowTable::kCloudWaitSeconds);
    }
    co_await engine::Wait::Seconds(RainbowTable::kBeforeBandsSeconds);
    for (const auto& band : RainbowElements) {
        if (!band) continue;
        band->SetActive(true);
        if (auto* source = band->GetComponent<engine::AudioSource>()) source->Play();
        IntroPunch(band.Get());
        co_await engine::Wait::Seconds(RainbowTable::kBandWaitSeconds);
    }
    if (tutHand) {
        tutHand->SetActive(true);
        // isTutShown starts true and turns false only when the hand's punch ends, so presses
        // during the intro can't dismiss the hand.
        IntroPunch(tutHand.Get(), [self = engine::Ref<RainbowManager>(this)] {
            if (self) self->isTutShown = false;
        });
    }
    // Also marks the end of the intro for OnVoicesArrived: an intro voice that comes later is
    // stored but not spoken.
    isTouchEnabled = true;
}

std::vector<std::string> RainbowManager::VoiceNames() {
    std::vector<std::string> names;
    for (const RainbowTable::Band& band : RainbowTable::kBands) names.emplace_back(band.name);
    // This order is a contract with OnVoicesArrived, which reads the clips by position.
    for (const char* word : {"Colours", "Music", "Intro"}) names.emplace_back(word);
    return names;
}

void RainbowManager::OnVoicesArrived(const std::vector<std::shared_ptr<const engine::AudioClip>>& voices) {
    // A short list or an empty entry leaves the clip already held in place.
    const auto take = [&voices](std::size_t i, std::shared_ptr<const engine::AudioClip>& into) {
        if (i < voices.size() && voices[i]) into = voices[i];
    };
    for (std::size_t i = 0; i < audioColor.size() && i < RainbowTable::kBandCount; ++i) take(i, audioColor[i]);
    // The words follow the band names: with seven bands they are entries 7, 8 and 9.
    take(RainbowTable::kBandCount, color);
    take(RainbowTable::kBandCount + 1, piano);
    take(RainbowTable::kBandCount + 2, activityAudio);
    // Speaks at most once, and only while the intro is still running.
    if (introSpoken_ || isTouchEnabled || !activityAudio) return;
    introSpoken_ = true;
    Play(activityAudio);
}

void RainbowManager::Update() {
    const engine::Input* input = engine::Input::Current();
    if (!input || !input->GetMouseButtonDown(0)) return;
    // Stored before the hand check, so each press updates the burst position even when there is no
    // hand to hide.
    mouseWorldPosition = PointerWorldPosition();
    if (isTutShown) return;
    isTutShown = true;
    if (tutHand) tutHand->SetActive(false);
    if (handEffect) handEffect->GetGameObject()->SetActive(false);
}

engine::Vector3 RainbowManager::PointerWorldPosition() {
    const engine::Input* input = engine::Input::Current();
    const engine::Camera* camera = engine::Camera::Main();
    if (!input || !camera) return {};
    const engine::Vector2 screen = input->TouchCount() > 0 ? input->Touches().front().position : input->MousePosition();
    // The distance from the camera to the plane z = 0: a camera at z -10 gives a depth of 10.
    const float depth = -camera->GetTransform()->Position().z;
    const engine::Vector3 world = camera->ScreenToWorldPoint(engine::Vector3{screen.x, screen.y, depth});
    return {world.x, world.y, 0};
}

void RainbowManager::Play(const std::shared_ptr<const engine::AudioClip>& clip) {
    engine::AudioSource* source = RainbowAudioSource.Get();
    if (!source || !clip) return;
    source->Stop();
    source->SetClip(clip);
    source->Play();
}

void RainbowManager::OnRainbowMusicButtonClicked(int number) {
    // Both lists are indexed by band number, so a number outside the chosen list is ignored.
    const auto& clips = isplayingmusic ? audioFiles : audioColor;
    if (number < 0 || number >= static_cast<int>(clips.size())) return;
    Play(clips[static_cast<std::size_t>(number)]);
}

void RainbowManager::Rainbowmusicplay() { ChooseMode(true); }
void RainbowManager::Rainbowcolorsoundplay() { ChooseMode(false); }

void RainbowManager::ChooseMode(bool music) {
    // The mode's word is spoken on the shared source, while the click below has the button's own
    // source and doesn't cut it off.
    Play(music ? piano : color);
    engine::Transform* chosen = (music ? pianobtn : colorbtn).Get();
    engine::Transform* other = (music ? colorbtn : pianobtn).Get();
    if (chosen) {
        if (auto* click = chosen->GetGameObject()->GetComponent<engine::AudioSource>()) click->Play();
        chosen->SetLocalScale({RainbowTable::kChosenModeScale, RainbowTable::kChosenModeScale, 1});
    }
    if (other) other->SetLocalScale({1, 1, 1});
    isplayingmusic = music;
    // The burst appears where the last press was recorded, which is the origin if Update has seen
    // none.
    Burst(music ? kMusicBurst : kStarBurst, mouseWorldPosition);
    round_.NextAfterInterstitial({}, false);
}

void RainbowManager::Burst(const char* tag, engine::Vector3 at) {
    ParticleManagers* emitter = ParticleManagers::Instance();
    if (!emitter) return;
    engine::GameObject* burst = emitter->EmitParticle(tag, {at.x, at.y, 0}, RainbowTable::kBurstSize);
    if (!burst || colors.empty()) return;
    // One colour is drawn for the whole burst, so all its particle layers match.
    const engine::Color tint = colors[static_cast<std::size_t>(engine::Random::Range(0, int(colors.size())))];
    for (auto* system : burst->GetComponentsInChildren<engine::ParticleSystem>(true))
        system->settings.startColor = tint;
}

void RainbowManager::BackToMenu() {
    Play(buttonClick);
    round_.Leave();
}

std::shared_ptr<const engine::AudioClip> RainbowManager::GetRandomAudioClip(
    const std::vector<std::shared_ptr<const engine::AudioClip>>& clips) {
    // An empty list gives null, which Play accepts and ignores.
    if (clips.empty()) return nullptr;
    return clips[static_cast<std::size_t>(engine::Random::Range(0, int(clips.size())))];
}
