#include "activity_framework/overlay/GameHUDManager.h"

#include <string>
#include <utility>

#include "activity_framework/tracking/ActivityTrackerManager.h"
#include "activity_framework/tracking/CheckingActivityName.h"
#include "activity_framework/phases/GameController.h"
#include "activity_framework/SceneHooks.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "services/ads/BRMAdsHandler.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/hints/HeartBeatAnim.h"
#include "ui/popups/DialogBoxController.h"
#include "ui/scene_loading/AddressableManager.h"
#include "ui/scene_loading/UISceneLoader.h"

namespace com::Merrowin::Core {

namespace {

constexpr const char* kMainMenuScene = "MainMenu";
constexpr const char* kActivitySelectionScene = "ActivitySelection";

std::string ActiveScene() {
    const auto* scenes = engine::SceneManager::Current();
    return scenes ? scenes->ActiveSceneName() : std::string();
}

MerrowinAudioController* Audio() { return MerrowinAudioController::Instance(); }

void PlayClick() {
    if (auto* audio = Audio()) audio->PlayClickSound();
}

void Show(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

engine::Button* ButtonOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<engine::Button>() : nullptr;
}

// The selection screen's mark is kept across loads: a scene reached another way after a visit to the
// selection screen (a hub game) still finds it, so the scene must also have been opened from there.
bool OpenedBySelection(const UISceneLoader& loader) {
    if (loader.PreviousSceneName != kActivitySelectionScene) return false;
    const std::string& from = loader.SceneOpenedFrom();
    return from.empty() || from == kActivitySelectionScene;
}

// The way out of a game scene that no game took over.
void UsualReturn(const std::string& scene) {
    if (auto* loader = engine::GameObject::FindObjectOfType<UISceneLoader>(true);
        loader && OpenedBySelection(*loader)) {
        // An activity opened from the selection screen goes back to it, as the learning games do.
        loader->LoadScene(kActivitySelectionScene, false);
    } else if (engine::PlayerPrefs::GetInt(MerrowinGameConstants::IS_SUB_MENU) == 1) {
        // A variant is open: the game starts again at its variant selection.
        if (auto* addressables = AddressableManager::Instance()) addressables->HopscapeLoadScene(scene);
    } else {
        // Leaving for the menu plays no activity, so nothing is counted as played here.
        auto* tracker = ActivityTrackerManager::Instance();
        if (tracker) tracker->CurrentSubActivity = SubActivities::NONE;
        // The controller picks the clips of the sub-activity just reset: the menu's.
        if (auto* game = GameController::Instance()) game->ChangeAudioClip();
        if (auto* audio = Audio()) audio->TurnBackgroundMusicONOFF(false);
        if (auto* addressables = AddressableManager::Instance()) addressables->HopscapeLoadScene(kMainMenuScene);
    }
}

}  // namespace

void GameHUDManager::Awake() {
    SP = this;
    AddDoneListener(
        engine::HandlerKey::ForMethod(this, &GameHUDManager::OnDoneButtonClicked), [this] { OnDoneButtonClicked(); },
        RegistryKey());
    if (auto* button = ButtonOf(backButton)) button->OnClick().Add(this, &GameHUDManager::OnBackButtonClicked);
    if (auto* button = ButtonOf(tutorialButton)) button->OnClick().Add(this, &GameHUDManager::OnTutotrialClicked);
}

void GameHUDManager::OnDestroy() {
    for (const auto* object : {&doneButton, &tutorialButton, &backButton}) {
        if (auto* button = ButtonOf(*object)) button->OnClick().Clear();
    }
}

void GameHUDManager::AddDoneListener(const engine::HandlerKey& key, std::function<void()> action,
                                     engine::ObjectRegistry::Key owner) {
    auto* button = ButtonOf(doneButton);
    if (!button) return;
    engine::Log::AppError("added the add listner");
    button->OnClick().Add(key, std::move(action), owner);
}

engine::HandlerKey GameHUDManager::AddOnDoneClickedListener(std::function<void()> action) {
    if (!ButtonOf(doneButton)) return {};
    const engine::HandlerKey key = engine::HandlerKey::NewToken();
    AddDoneListener(key, std::move(action));
    return key;
}

void GameHUDManager::RemoveDoneButtonListener(const engine::HandlerKey& key) {
    if (auto* button = ButtonOf(doneButton)) button->OnClick().Remove(key);
}

void GameHUDManager::SetActiveDoneButton(bool active) {
    engine::Log::AppInfo(std::string("SetActiveDoneButton:") + (active ? "True" : "False"));
    Show(DoneButtonEffects, active);
    Show(doneButton, active);
    doneButtonEnabled = true;
    if (active) SetActiveTutorialButton(false);
}

void GameHUDManager::SetActiveTutorialButton(bool active) { Show(tutorialButton, active); }

void GameHUDManager::SetActiveBackButton(bool active) { Show(backButton, active); }

void GameHUDManager::DisablebackButton() { Show(backButton, false); }

void GameHUDManager::SetActiveCanvas(bool enabled) {
    if (auto* canvas = _canvas.Get()) canvas->SetEnabled(enabled);
}

engine::Vector3 GameHUDManager::GetDoneButtonPosition() const {
    return doneButton ? doneButton->GetTransform()->Position() : engine::Vector3{};
}

void GameHUDManager::OnTutotrialClicked() {
    PlayClick();
    if (auto* dialogs = DialogBoxController::Instance.Get()) dialogs->OpenTutorialPopup();
}

void GameHUDManager::OnBackButtonClicked() {
    if (auto* ads = Assets::BRMAds::BRMAdsHandler::Instance()) ads->HideBanner();
    if (auto* names = CheckingActivityName::Instances.Get()) names->ResetActivityName();
    if (auto* audio = Audio()) {
        audio->StopCommonAudio();
        audio->StopGameNarrationAudio();
    }
    if (auto* tutorial = TutorialController::Instance()) tutorial->TogglePointer(false);

    const std::string scene = ActiveScene();
    const SceneHooks::Hooks* hooks = SceneHooks::Find(scene);
    // A game whose objects are absent hands back, so its scene still has the usual way out.
    if (!hooks || !hooks->back || !hooks->back()) UsualReturn(scene);
    PlayClick();
}

void GameHUDManager::OnDoneButtonClicked() {
    Show(DoneButtonEffects, false);
    if (auto* audio = Audio()) {
        audio->StopGameNarrationAudio();
        audio->PlayClickSound();
        audio->PlayWeDidIt();
    }
    if (const SceneHooks::Hooks* hooks = SceneHooks::Active(); hooks && hooks->donePressed) hooks->donePressed();

    engine::GameObject* done = doneButton.Get();
    if (!done) {
        OnDoneClicked();
        return;
    }
    if (auto* pulse = done->GetComponent<HeartBeatAnim>()) pulse->StopAnimation();
    // Out to 1.2 and back, so the button keeps its size for the next time it shows.
    engine::Transform* button = done->GetTransform();
    engine::TweenManager::Current().KillTarget(button);
    engine::TransformTweens::Scale(button, kDonePulseScale, kDonePulseLegSeconds)
        .SetEase(engine::Ease::InOutCirc)
        .SetLoops(2, engine::LoopType::Yoyo)
        .OnComplete([hud = engine::Ref<GameHUDManager>(this)] {
            if (hud) hud->OnDoneClicked();
        });
}

void GameHUDManager::OnDoneClicked() {
    Show(doneButton, false);
    if (const SceneHooks::Hooks* hooks = SceneHooks::Active(); hooks && hooks->doneCompleted) {
        hooks->doneCompleted(*this);
    }
}

}  // namespace com::Merrowin::Core
