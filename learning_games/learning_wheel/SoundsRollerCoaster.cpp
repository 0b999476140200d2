/*
 * Shows sound panels as pages, reached by tapping a cabin or by the next and previous buttons.
 * Awake spawns the cabins and then opens the first, in that order, since opening looks the cabin
 * up in Cabins. Both routes end in OnClickCabin, which records the open cabin in
 * previousActivityIndex, switches the panels and starts the label's voice after a delay. The
 * buttons work out their target from that index. The back key has one handler at a time, which
 * changes once a cabin is opened while the wheel is enabled.
 */
#include "learning_games/learning_wheel/SoundsRollerCoaster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/state/LocalDataManager.h"
#include "learning_games/learning_panels/LearningWheelActivity.h"
#include "learning_games/learning_wheel/CabinStrip.h"
#include "learning_games/learning_wheel/RollerCoasterCabin.h"
#include "learning_games/learning_wheel/RollerCoasterController.h"
#include "ui/audio/AudioController.h"
#include "ui/back_key/HardwareInputManager.h"
#include "ui/panels/UIPanel.h"
#include "ui/scene_loading/AddressableManager.h"
#include "ui/scene_loading/UISceneLoader.h"

// Pages run 0, 1, 2, 3 and wrap to 0; the argument is the index of the open cabin. Going from 2 to
// 3 also hides the button. The wrap from 3 still matters, because a tap on cabin 3 opens it
// without hiding the next button. Any other index returns itself.
SoundsRollerCoaster::Page SoundsRollerCoaster::NextOf(int previous) {
    switch (previous) {
        case 0:
            return {1, false};
        case 1:
            return {2, false};
        case 2:
            return {3, true};
        case 3:
            return {0, false};
        default:
            return {previous, false};
    }
}

// Mirrors NextOf: the button is hidden on the way from 1 to 0, and 0 wraps to 3.
SoundsRollerCoaster::Page SoundsRollerCoaster::PreviousOf(int previous) {
    switch (previous) {
        case 0:
            return {3, false};
        case 1:
            return {0, true};
        case 2:
            return {1, false};
        case 3:
            return {2, false};
        default:
            return {previous, false};
    }
}

void SoundsRollerCoaster::Awake() {
    SpawnCabins();
    // Cabin 0 is opened next, and it has no page before it.
    if (previousButton) previousButton->GetGameObject()->SetActive(false);
    OnClickCabin(0);
    auto* loader = UISceneLoader::Instance();
    isFromMainScene = loader && loader->PreviousSceneName == kMainMenu;
    if (scrollRect)
        engine::UiTweens::HorizontalNormalizedPosition(scrollRect.Get(), isFromMainScene ? 1.0f : 0.0f, 0.1);
    if (isFromMainScene && ActivityInput) ActivityInput->ActivatePanel(false);
    // From the main menu the strip is sent to 1 above and, a second later, rolls to 0 over four
    // seconds.
    Invoke("Settle", 1.0, [this] {
        if (isFromMainScene) {
            if (scrollRect) engine::UiTweens::HorizontalNormalizedPosition(scrollRect.Get(), 0, 4.0);
        } else if (ActivityInput) {
            ActivityInput->ActivatePanel(false);
        }
    });
}

void SoundsRollerCoaster::OnEnable() {
    if (contentSize && !contentSize->Enabled()) contentSize->SetEnabled(true);
    if (nextButton)
        nextButton->OnClick().Add(
            nextKey_, [this] { ClickNextButton(); }, RegistryKey());
    if (previousButton)
        previousButton->OnClick().Add(
            previousKey_, [this] { ClickPreviousButton(); }, RegistryKey());
    LearningWheelActivity::OnPlayItemSound.Add(
        soundKey_, [this](const std::string& tag) { PlayAudio(tag); }, RegistryKey());
    // The first cabin opened before the wheel was enabled; the back key then goes to the previous scene.
    SetBackKey(false);
}

void SoundsRollerCoaster::OnDisable() {
    // These are the keys OnEnable added the handlers under; the handlers capture a bare this, so
    // none may stay registered past the wheel's life.
    if (nextButton) nextButton->OnClick().Remove(nextKey_);
    if (previousButton) previousButton->OnClick().Remove(previousKey_);
    LearningWheelActivity::OnPlayItemSound.Remove(soundKey_);
    HardwareInputManager::OnBack.Remove(backKey_);
    backAdded_ = false;
}

void SoundsRollerCoaster::Start() {
    auto* state = LocalDataManager::Instance();
    double delay = 1.0;
    // A start that finds the counter at 0 waits two seconds before the loader stops; counting up
    // here makes later starts wait one.
    if (state && state->firstEnteranceSoundCat == 0) {
        ++state->firstEnteranceSoundCat;
        delay = 2.0;
    }
    Invoke("Loader", delay, [] {
        if (auto* loader = UISceneLoader::Instance()) loader->DelayStopLoader();
    });
}

// False sends the back key to the previous scene, true to the main menu. OnEnable begins with
// false, and OnClickCabin switches to true, whether the cabin was tapped or reached by a page
// button.
void SoundsRollerCoaster::SetBackKey(bool toMainMenu) {
    // One handler at a time, so a press changes the scene once.
    HardwareInputManager::OnBack.Remove(backKey_);
    if (toMainMenu)
        HardwareInputManager::OnBack.Add(
            backKey_, [this] { GoToMainMenu(); }, RegistryKey());
    else
        HardwareInputManager::OnBack.Add(
            backKey_, [this] { GoBackToMainScene(); }, RegistryKey());
    backAdded_ = true;
}

void SoundsRollerCoaster::SpawnCabins() {
    Cabins.clear();
    if (!CabinPrefab || !content) return;
    for (std::size_t i = 0; i < allActivities.size(); ++i) {
        RollerCoasterCabin* cabin = CabinStrip::Spawn(CabinPrefab, content.Get(), allActivities[i].Get(), i);
        if (!cabin) continue;
        Cabins.emplace_back(cabin);
        if (auto* button = cabin->GetComponent<engine::Button>()) {
            button->OnClick().Add(
                [self = engine::Ref<SoundsRollerCoaster>(this), ref = engine::Ref<RollerCoasterCabin>(cabin)] {
                    if (self && ref) self->OnClick(ref.Get());
                });
        }
    }
}

void SoundsRollerCoaster::OnClick(RollerCoasterCabin* cabin) {
    if (cabin) OnClickCabin(CabinStrip::IndexOf(*cabin->GetGameObject()));
}

void SoundsRollerCoaster::OnClickCabin(int index) {
    // Tested before anything changes, so a bad index leaves the open panel, the back key and
    // previousActivityIndex as they were.
    if (index < 0 || index >= static_cast<int>(Cabins.size()) || !Cabins[static_cast<std::size_t>(index)]) {
        engine::Log::AppError("no sounds cabin " + std::to_string(index));
        return;
    }
    previousActivityIndex = index;
    if (IsActiveAndEnabled()) SetBackKey(true);
    if (CurrentActivity >= 0 && CurrentActivity < static_cast<int>(allActivities.size()) &&
        allActivities[static_cast<std::size_t>(CurrentActivity)])
        allActivities[static_cast<std::size_t>(CurrentActivity)]->GetGameObject()->SetActive(false);
    RollerCoasterCabin* cabin = Cabins[static_cast<std::size_t>(index)].Get();
    const engine::SpritePtr shown = cabin->Thumbnail ? cabin->Thumbnail->GetSprite() : nullptr;
    // Finds the panel by the cabin's picture: the first match wins, and without one
    // CurrentActivity keeps its value.
    for (std::size_t i = 0; i < allActivities.size(); ++i) {
        if (allActivities[i] && allActivities[i]->Thumbnail == shown) {
            CurrentActivity = static_cast<int>(i);
            break;
        }
    }
    RollerCoasterCabin::SetSelectedCabin(cabin);
    if (CurrentActivity < static_cast<int>(allActivities.size())) {
        LearningWheelActivity* panel = allActivities[static_cast<std::size_t>(CurrentActivity)].Get();
        panel->GetGameObject()->SetActive(true);
        panel->ActivatePanel(false);
    }
    if (audioController) audioController->StopAudio();
    // Copied into the callback, because it is spoken only after kLabelDelay, when the cabin may
    // show other text or be gone.
    const std::string label = cabin->activityName ? cabin->activityName->GetText() : std::string();
    Invoke("Label", kLabelDelay, [this, label] {
        if (audioController) audioController->PlayAudioByTag(label);
    });
    if (myCG) myCG->SetActive(false);
    if (HolderCG) HolderCG->SetActive(true);
}

// Both buttons are shown first and the pressed one hidden after; the other order would undo the
// hiding. Next from page 2 gives {3, true}: next disappears and previous stays. Stepping back to
// page 2 then shows both again.
void SoundsRollerCoaster::Turn(Page page, engine::Button* button) {
    if (nextButton) nextButton->GetGameObject()->SetActive(true);
    if (previousButton) previousButton->GetGameObject()->SetActive(true);
    if (page.hidesButton && button) button->GetGameObject()->SetActive(false);
    OnClickCabin(page.cabin);
}

void SoundsRollerCoaster::ClickNextButton() { Turn(NextOf(previousActivityIndex), nextButton.Get()); }

void SoundsRollerCoaster::ClickPreviousButton() { Turn(PreviousOf(previousActivityIndex), previousButton.Get()); }

void SoundsRollerCoaster::OnClickBack() {
    if (audioController) audioController->TriggerAudio(kClickTag);
    if (auto* addressables = AddressableManager::Instance())
        addressables->DownloadAndLoadTheAddressable(
            kLearningWheel, [](const std::string&) { RollerCoasterController::ShowLoadFailure(); }, true,
            kLearningWheel, nullptr, "");
}

// Goes to whichever scene came before, not to a fixed one.
void SoundsRollerCoaster::GoBackToMainScene() {
    if (auto* loader = UISceneLoader::Instance()) loader->LoadPreviousScene();
}

void SoundsRollerCoaster::GoToMainMenu() {
    if (auto* loader = UISceneLoader::Instance()) loader->InterruptToMain();
}

void SoundsRollerCoaster::PlayAudio(const std::string& tag) {
    if (!audioController) return;
    audioController->StopAudio();
    audioController->PlayAudioByTag(tag);
}
