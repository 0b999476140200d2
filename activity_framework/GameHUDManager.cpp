/*
 * Handles the presses on a game scene's overlay and decides, from the active scene's name, what
 * each does. Back stops the sounds and the tutorial pointer, then picks one way out of the scene.
 * Done runs in two steps: the press plays its sounds and pulses the button, and when the pulse is
 * over the completion hides the button and, in the flower shop, checks the pots. Games add their
 * own Done listeners next to the overlay's. Scene references may be unset, so they are tested
 * before each use.
 */
#include "activity_framework/GameHUDManager.h"

#include <string>
#include <utility>

#include "activity_framework/ActivityTrackerManager.h"
#include "activity_framework/CheckingActivityName.h"
#include "activity_framework/GameController.h"
#include "activity_framework/TutorialController.h"
#include "arrangement_games/farm_animals/FarmAnimalsGameController.h"
#include "arrangement_games/farm_animals/FarmItemPlaceholder.h"
#include "arrangement_games/flower_shop/FlowerDecorationPhase.h"
#include "arrangement_games/flower_shop/FlowerPotDataController.h"
#include "arrangement_games/kids_music/KidsMusicGameController.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "roleplay_games/baby_phone/BabyPhoneGameController.h"
#include "roleplay_games/dress_up/KDGameController.h"
#include "roleplay_games/kids_salon/KidsSaloonGameController.h"
#include "roleplay_games/pet_salon/PetSaloonGameController.h"
#include "services/ads/BRMAdsHandler.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/hints/HeartBeatAnim.h"
#include "ui/pages/ManagerFactory.h"
#include "ui/popups/DialogBoxController.h"
#include "ui/scene_loading/AddressableManager.h"
#include "ui/scene_loading/UISceneLoader.h"

namespace com::Merrowin::Core {

namespace {

constexpr const char* kMainMenuScene = "MainMenu";
constexpr const char* kActivitySelectionScene = "ActivitySelection";
// Compared with the current phase's Name(), so it must match the name that phase has in the scene
// exactly.
constexpr const char* kSelectionPhaseName = "Selection Phase";
constexpr const char* kWaterSprayCanvas = "WaterSprayCanvas";

// Gives an empty string without a scene manager; that equals none of the scene names tested below,
// so no game's special handling is chosen.
std::string ActiveScene() {
    const auto* scenes = engine::SceneManager::Current();
    return scenes ? scenes->ActiveSceneName() : std::string();
}

MerrowinAudioController* Audio() { return MerrowinAudioController::Instance(); }

void PlayClick() {
    if (auto* audio = Audio()) audio->PlayClickSound();
}

// Lets callers pass references the scene may have left unset; those are skipped.
void Show(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Null both for an unset object and for one without a Button, so callers need a single test.
engine::Button* ButtonOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<engine::Button>() : nullptr;
}

// The farm's barn count is reset once the child has dragged something outside the variant selection.
void FarmBack() {
    // Without a controller or a current phase the selection test is passed over, and the farm's
    // own flag alone decides.
    const auto* game = GameController::Instance();
    const Phase* phase = game ? game->currentPhase.Get() : nullptr;
    if (phase && phase->Name() == kSelectionPhaseName) return;
    const auto* farm = FarmAnimalsGameController::instance.Get();
    if (!farm || !farm->FirstItemDragged) return;
    if (auto* barn = FarmItemPlaceholder::Instance.Get()) barn->OnclickBack();
}

// Reads every pot of the chosen shop again and locks Done at the first one begun but not finished;
// whether the shop may finish.
bool FlowerPotsDone(FlowerDecorationPhase& shop) {
    // Opened first, so a lock left by an earlier press does not count against this check. The flag
    // is also the result: it is still false at the end only if no pot sets it.
    shop.LockButtonClick = false;
    if (engine::GameObject* spray = engine::GameObject::Find(kWaterSprayCanvas)) spray->SetActive(false);
    const auto* game = GameController::Instance();
    // The variant the child chose says which shop's pots are checked; 0 is used when there is no
    // controller.
    const auto& pots = shop.ShopPots(game ? game->SelectedItemId() : 0);
    // All pots are refreshed before any is judged, since the loop below stops early and would
    // leave the later ones with old data.
    for (const auto& pot : pots) {
        if (auto* data = pot ? pot->GetComponent<FlowerPotDataController>() : nullptr) data->StartCheckingData();
    }
    // ConditionCheck marks a pot as begun but not finished. With three pots of which the second is
    // marked, Done is locked there, the third is not looked at and the result is false. Pots
    // without data do not hold the shop back.
    for (const auto& pot : pots) {
        const auto* data = pot ? pot->GetComponent<FlowerPotDataController>() : nullptr;
        if (data && data->ConditionCheck) {
            shop.LockButtonClick = true;
            break;
        }
    }
    return !shop.LockButtonClick;
}

}  // namespace

// Publishes this overlay through SP and connects the three buttons. Done goes through
// AddDoneListener, the same path the games' listeners take, with RegistryKey() as its owner.
void GameHUDManager::Awake() {
    SP = this;
    AddDoneListener(
        engine::HandlerKey::ForMethod(this, &GameHUDManager::OnDoneButtonClicked), [this] { OnDoneButtonClicked(); },
        RegistryKey());
    if (auto* button = ButtonOf(backButton)) button->OnClick().Add(this, &GameHUDManager::OnBackButtonClicked);
    if (auto* button = ButtonOf(tutorialButton)) button->OnClick().Add(this, &GameHUDManager::OnTutotrialClicked);
}

// Clear takes off the listeners that games added to Done as well, not just the overlay's own.
void GameHUDManager::OnDestroy() {
    for (const auto* object : {&doneButton, &tutorialButton, &backButton}) {
        if (auto* button = ButtonOf(*object)) button->OnClick().Clear();
    }
}

void GameHUDManager::AddDoneListener(const engine::HandlerKey& key, std::function<void()> action,
                                     engine::ObjectRegistry::Key owner) {
    // Without a Done button the action is dropped, and nothing is logged.
    auto* button = ButtonOf(doneButton);
    if (!button) return;
    engine::Log::AppError("added the add listner");
    button->OnClick().Add(key, std::move(action), owner);
}

// For callers whose action is a plain lambda, which cannot be compared later: the new token is the
// only handle to it. Keep the returned key and pass it to RemoveDoneButtonListener. Without a Done
// button nothing is added and an empty key comes back.
engine::HandlerKey GameHUDManager::AddOnDoneClickedListener(std::function<void()> action) {
    if (!ButtonOf(doneButton)) return {};
    const engine::HandlerKey key = engine::HandlerKey::NewToken();
    AddDoneListener(key, std::move(action));
    return key;
}

void GameHUDManager::RemoveDoneButtonListener(const engine::HandlerKey& key) {
    if (auto* button = ButtonOf(doneButton)) button->OnClick().Remove(key);
}

// Offering Done puts the tutorial button away, but hiding Done does not bring it back; a caller
// that wants it again must call SetActiveTutorialButton.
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

// Switches the canvas component and not its object, so the active state of the overlay's objects
// stays as it was.
void GameHUDManager::SetActiveCanvas(bool enabled) {
    if (auto* canvas = _canvas.Get()) canvas->SetEnabled(enabled);
}

// A default vector is returned when there is no Done button, so the result alone does not tell
// whether one exists.
engine::Vector3 GameHUDManager::GetDoneButtonPosition() const {
    return doneButton ? doneButton->GetTransform()->Position() : engine::Vector3{};
}

void GameHUDManager::OnTutotrialClicked() {
    PlayClick();
    if (auto* dialogs = DialogBoxController::Instance.Get()) dialogs->OpenTutorialPopup();
}

// The steps before the scene name is read are shared by every way out; after them exactly one
// branch of the chain is taken, and the click sound closes all of them.
void GameHUDManager::OnBackButtonClicked() {
    if (auto* ads = Assets::BRMAds::BRMAdsHandler::Instance()) ads->HideBanner();
    if (auto* names = CheckingActivityName::Instances.Get()) names->ResetActivityName();
    if (auto* audio = Audio()) {
        audio->StopCommonAudio();
        audio->StopGameNarrationAudio();
    }
    if (auto* tutorial = TutorialController::Instance()) tutorial->TogglePointer(false);

    // The order of the tests matters. A scene reached from ActivitySelection goes back there even
    // while IS_SUB_MENU is 1, because the loader is asked first; the flag restarts the scene only
    // when it was opened from elsewhere, and the main menu is what remains.
    const std::string scene = ActiveScene();
    // Stands outside the chain below: the farm resets its count and then still leaves by one of
    // the general ways.
    if (scene == "FarmAnimals") FarmBack();
    if (scene == "KidsMusicMain") {
        if (auto* game = KidsMusic::KidsMusicGameController::instance.Get()) game->HomeBtnClicked();
    } else if (scene == "BabyPhoneMain") {
        if (auto* game = BabyPhoneGameController::instance.Get()) game->OnBackButtonClicked();
    } else if (auto* loader = engine::GameObject::FindObjectOfType<UISceneLoader>(true);
               loader && loader->PreviousSceneName == kActivitySelectionScene) {
        // An activity opened from the selection screen goes back to it, as the learning games do.
        loader->LoadScene(kActivitySelectionScene, false);
    } else if (engine::PlayerPrefs::GetInt(MerrowinGameConstants::IS_SUB_MENU) == 1) {
        // A variant is open: the game starts again at its variant selection.
        if (auto* loader = AddressableManager::Instance()) loader->HopscapeLoadScene(scene);
    } else {
        // Leaving for the menu plays no activity, so nothing is counted as played here.
        auto* tracker = ActivityTrackerManager::Instance();
        if (tracker) tracker->CurrentSubActivity = SubActivities::NONE;
        // The controller picks the clips of the sub-activity just reset: the menu's.
        if (auto* game = GameController::Instance()) game->ChangeAudioClip();
        if (auto* audio = Audio()) audio->TurnBackgroundMusicONOFF(false);
        if (auto* loader = AddressableManager::Instance()) loader->HopscapeLoadScene(kMainMenuScene);
    }
    PlayClick();
}

// First half of Done: effects off, sounds, then the pulse. What finishes the game waits in
// OnDoneClicked.
void GameHUDManager::OnDoneButtonClicked() {
    Show(DoneButtonEffects, false);
    if (auto* audio = Audio()) {
        audio->StopGameNarrationAudio();
        audio->PlayClickSound();
        audio->PlayWeDidIt();
    }
    const std::string scene = ActiveScene();
    // Switches off what the particular game still has running; in other scenes nothing more is
    // needed here.
    if (scene == "KidsDressingMain") {
        if (auto* dressing = KDGameController::instance.Get()) dressing->DisableAllEffects();
    } else if (scene == "BirthdayPartyArrangement") {
        if (auto* audio = Audio()) audio->StopCommonAudio();
    } else if (scene == "KidsSaloon") {
        if (auto* salon = KidsSaloonGameController::instance.Get()) Show(salon->AreaStarEffect, false);
    } else if (scene == "PetSaloonMain") {
        if (auto* salon = PetSaloonGameController::instance.Get()) Show(salon->FinalAreaStarEffect, false);
    }

    engine::GameObject* done = doneButton.Get();
    // With no button there is nothing to pulse, so the completion runs at once instead of being
    // lost.
    if (!done) {
        OnDoneClicked();
        return;
    }
    // The idle heartbeat is stopped first, so that it does not work on the button together with
    // the pulse below.
    if (auto* pulse = done->GetComponent<HeartBeatAnim>()) pulse->StopAnimation();
    // Out to 1.2 and back, so the button keeps its size for the next time it shows.
    engine::Transform* button = done->GetTransform();
    // A tween left from an earlier press is dropped, so two quick presses do not scale the button
    // against each other.
    engine::TweenManager::Current().KillTarget(button);
    // Two loops of Yoyo are one leg out and one leg back, so the completion comes after twice
    // kDonePulseLegSeconds. It holds a Ref and tests it, because the overlay may be destroyed
    // while the pulse runs.
    engine::TransformTweens::Scale(button, kDonePulseScale, kDonePulseLegSeconds)
        .SetEase(engine::Ease::InOutCirc)
        .SetLoops(2, engine::LoopType::Yoyo)
        .OnComplete([hud = engine::Ref<GameHUDManager>(this)] {
            if (hud) hud->OnDoneClicked();
        });
}

// Second half of Done, reached from the end of the pulse or directly when there is no button.
// Scenes other than the flower shop only have the button hidden here.
void GameHUDManager::OnDoneClicked() {
    Show(doneButton, false);
    if (ActiveScene() != "FlowerShopNew") return;
    auto* shop = Kestrelwood::Common::ManagerFactory::Get<FlowerDecorationPhase>();
    if (!shop) return;
    // The shop stays open (its incomplete pots blink) until every pot is done.
    if (!FlowerPotsDone(*shop)) {
        shop->SetBlinkTheme();
        return;
    }
    // Reached only when no pot is left half done.
    shop->OnDoneClicked();
    Show(sparkelEffect, false);
    PlayClick();
}

}  // namespace com::Merrowin::Core
