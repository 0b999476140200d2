/*
 * Turns button presses of the tracing screens into calls on the game manager, the pencils and the
 * scene loader. Most handlers first play the click, then act if the manager is there; the arrows
 * instead run as coroutines that pause before changing the figure. The chosen figure crosses from
 * the picker to the game through a static record, written before the scene is loaded.
 */
#include "letters_speech/tracing/UIEvents.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "letters_speech/tracing/GameManager.h"
#include "letters_speech/tracing/Pencil.h"
#include "letters_speech/tracing/Shape.h"
#include "letters_speech/tracing/TableShape.h"
#include "ui/audio/AudioController.h"
#include "ui/scene_loading/UISceneLoader.h"

// Taken once, so the manager's instance has to exist by now; otherwise the reference stays empty
// and the handlers skip their manager calls.
void UIEvents::Awake() { gameManager = GameManager::instance; }

void UIEvents::Click() {
    if (GameManager* manager = gameManager.Get())
        if (AudioController* audio = manager->AudioController.Get()) audio->TriggerAudio("OnClick");
}

void UIEvents::NextClickEvent() { StartCoroutine(NextButtonEvent()); }

void UIEvents::PreviousClickEvent() { StartCoroutine(PrevtButtonEvent()); }

// The buttons are disabled before the wait, so a second tap cannot start another step meanwhile.
// The manager is fetched afresh after the 0.7 seconds because it may have been destroyed while the
// routine was suspended.
engine::Routine UIEvents::NextButtonEvent() {
    if (GameManager* manager = gameManager.Get()) manager->DisableButton();
    co_await engine::Wait::Seconds(kArrowWait);
    if (GameManager* manager = gameManager.Get()) {
        manager->EnableButton();
        if (AudioController* audio = manager->AudioController.Get()) audio->TriggerAudio("Arrow");
        manager->NextShape(true);
    }
}

engine::Routine UIEvents::PrevtButtonEvent() {
    if (GameManager* manager = gameManager.Get()) manager->DisableButton();
    co_await engine::Wait::Seconds(kArrowWait);
    if (GameManager* manager = gameManager.Get()) {
        manager->EnableButton();
        if (AudioController* audio = manager->AudioController.Get()) audio->TriggerAudio("Arrow");
        manager->PreviousShape();
    }
}

void UIEvents::SpeechClickEvent() {
    Click();
    // Looked up at each press, since the arrows change which figure is on the board.
    if (auto* figure = engine::GameObject::FindObjectOfType<Shape>()) figure->Spell();
}

void UIEvents::ResetShape() {
    Click();
    if (GameManager* manager = gameManager.Get()) {
        manager->ResetShape();
        manager->EnableGameManager();
    }
}

void UIEvents::ResetConfirmDialogEvent(const std::string& pressedButton) {
    Click();
    // An empty name returns before the manager is enabled. Any other name, even an unknown one,
    // reaches the last line and enables it.
    if (pressedButton.empty()) return;
    GameManager* manager = gameManager.Get();
    if (pressedButton == kYesButton) {
        engine::Log::AppInfo("Reset Confirm Dialog : Yes button clicked");
        if (manager) manager->ResetShape();
    } else if (pressedButton == kNoButton) {
        engine::Log::AppInfo("Reset Confirm Dialog : No button clicked");
    }
    if (manager) manager->EnableGameManager();
}

void UIEvents::PencilClickEvent(Pencil* pencil) {
    Click();
    GameManager* manager = gameManager.Get();
    if (!pencil || !manager) return;
    Pencil* current = manager->currentPencil.Get();
    // The old pencil is deselected before the reference is overwritten, or two would stay
    // selected. Pressing the current pencil again just plays the click.
    if (current && current != pencil) current->DisableSelection();
    manager->currentPencil = pencil;
    if (!pencil->isSelected) pencil->EnableSelection();
}

void UIEvents::AlbumShapeEvent(const TableShape* cell) {
    if (!cell) return;
    // Must come before the load, because the cell belongs to the scene being left. A null cell
    // gives neither sound nor load.
    TableShape::selectedShape = cell->AsRecord();
    LoadGameScene();
}

void UIEvents::LoadGameScene() {
    Click();
    if (auto* loader = UISceneLoader::Instance()) loader->LoadScene("TracingGame", false);
}

void UIEvents::LoadMainScene() {
    Click();
    if (auto* loader = UISceneLoader::Instance()) loader->LoadScene("TracingMain", false);
}
