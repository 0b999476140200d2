/*
 * Plays the entrance of a selection screen as one timed sequence. Start asks for the banner, plays
 * the title voice, shrinks the choices to nothing and launches Intro. Intro grows the choices in
 * list order, with PopIn scheduling the sound and BurstConfetti placing a copy of the confetti
 * object, and plays the narration last. References are tested again after each wait, since objects
 * can disappear while the sequence runs.
 */
#include "activity_framework/selection_intro/ZephynMove.h"

#include <string>

#include "activity_framework/tracking/CheckingActivityName.h"
#include "activity_framework/SceneHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "services/ads/BRMAdsHandler.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/pages/ManagerFactory.h"

namespace {

constexpr int kStandardBanner = 0;
constexpr int kBannerBottom = 0;
constexpr int kBannerTop = 1;

std::string ActiveScene() {
    const auto* scenes = engine::SceneManager::Current();
    return scenes ? scenes->ActiveSceneName() : std::string();
}

MerrowinAudioController* Audio() { return Kestrelwood::Common::ManagerFactory::Get<MerrowinAudioController>(); }

void EnableButton(engine::GameObject* object) {
    if (auto* button = object ? object->GetComponent<engine::Button>() : nullptr) button->SetEnabled(true);
}

}  // namespace

void ZephynMove::Start() {
    const std::string scene = ActiveScene();
    if (auto* ads = Assets::BRMAds::BRMAdsHandler::Instance()) {
        ads->ShowBanner(kStandardBanner, scene == "VehicleAssemblyNew" ? kBannerTop : kBannerBottom);
    }
    if (Tittle && !MerrowinAudioController::HopscapeTittleaudioIsPlayed) {
        if (auto* audio = Audio()) audio->PlayGameNarrationAudio(Tittle);
        // The flag is static, so it outlives this component and later selection screens skip the
        // voice.
        MerrowinAudioController::HopscapeTittleaudioIsPlayed = true;
    }
    Confetti = engine::GameObject::Find(kConfettiName);
    for (const auto& choice : MoveAnimatingObjects) {
        // Done before the coroutine starts, so no choice is seen at full size before its turn.
        if (choice) choice->GetTransform()->SetLocalScale({0, 0, 0});
    }
    StartCoroutine(Intro());
}

void ZephynMove::PopIn(engine::GameObject* choice) {
    engine::TransformTweens::Scale(choice->GetTransform(), 1.0f, kGrowSeconds)
        .SetEase(engine::Ease::InOutBack)
        .OnStart([this] {
            // The delay counts from the start of the growth, so the sound comes 0.35 s in, just
            // before the confetti at 0.4 s.
            Invoke("DelaySound", kSoundDelay, [] {
                if (auto* audio = Audio()) audio->PlaySubMenuPopup();
            });
        });
}

void ZephynMove::BurstConfetti(const engine::GameObject* choice) {
    const engine::GameObject* burst = Confetti.Get();
    if (!burst) return;
    // The copy becomes a sibling of the choice, not its child, because the choice is still growing
    // and would scale the burst with it.
    engine::GameObject* copy = engine::Instantiate(burst, choice->GetTransform()->Parent(), false);
    engine::Transform* placed = copy->GetTransform();
    placed->SetPosition(choice->GetTransform()->Position());
    placed->SetEulerAngles({0, 0, 0});
    const float scale = ActiveScene() == "JuicerMain" ? kJuicerConfettiScale : kConfettiScale;
    placed->SetLocalScale({scale, scale, scale});
    copy->SetActive(true);
    if (auto* particles = copy->GetComponent<engine::ParticleSystem>()) particles->Play();
}

engine::Routine ZephynMove::Intro() {
    if (CheckingActivityName* names = CheckingActivityName::Instances.Get()) names->ResetActivityName();
    for (const auto& ref : MoveAnimatingObjects) {
        if (engine::GameObject* choice = ref.Get()) PopIn(choice);
        // Shorter than the 1 s growth, so neighbours overlap: three choices start at 0, 0.4 and
        // 0.8 s and burst at 0.4, 0.8 and 1.2 s. An empty entry still takes its 0.4 s.
        co_await engine::Wait::Seconds(kNextChoiceSeconds);
        if (engine::GameObject* choice = ref.Get()) BurstConfetti(choice);
    }
    if (ActiveScene() == "BabyPhoneMain") {
        // The buttons are enabled only after the last burst, and the home control follows 0.2 s
        // later.
        for (const auto& choice : MoveAnimatingObjects) EnableButton(choice.Get());
        co_await engine::Wait::Seconds(kBabyPhoneHomeDelay);
        using com::Merrowin::Core::SceneHooks;
        if (const SceneHooks::Hooks* hooks = SceneHooks::Active(); hooks && hooks->homeControl) {
            EnableButton(hooks->homeControl());
        }
    }
    // Counts from the end of the steps above, not from the opening of the screen, so more choices
    // mean a later narration.
    co_await engine::Wait::Seconds(DelayForGameNarrationAudio);
    if (GameNarration) {
        if (auto* audio = Audio()) audio->PlayGameNarrationAudio(GameNarration);
    }
}
