/*
 * Starts the speech scene behind a check of the stored speech-recognition grant.
 * StartGameWithDelay leads to StartGame, which either shows the speech object or opens a popup
 * whose callback runs OnBack and loads the "Speech" scene.
 */
#include "letters_speech/speech_practice/SpeechRecognitionPermissionSetup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "letters_speech/voice/SpeechToText.h"
#include "ui/audio/AudioController.h"
#include "ui/popups/DialogBoxController.h"
#include "ui/scene_loading/UISceneLoader.h"

void SpeechRecognitionPermissionSetup::Start() {
    if (SpeechObject) SpeechObject->SetActive(true);
}

void SpeechRecognitionPermissionSetup::StartGameWithDelay() {
    Invoke("StartGame", 0.5, [this] { StartGame(); });
}

void SpeechRecognitionPermissionSetup::StartGame() {
    // A key that was never stored reads as 0, so a missing answer is handled like a denial.
    if (engine::PlayerPrefs::GetInt(SpeechToText::kGrantedKey, 0) != 1) {
        // The popup can outlive this component, so its callback holds a Ref and tests it first.
        if (DialogBoxController::Instance)
            DialogBoxController::Instance->OpenPermissionPopup(
                kDeniedText, [self = engine::Ref<SpeechRecognitionPermissionSetup>(this)] {
                    if (self) self->OnBack();
                });
        return;
    }
    if (SpeechObject) SpeechObject->SetActive(true);
}

void SpeechRecognitionPermissionSetup::OnBack() {
    if (audioController) audioController->TriggerAudio("onclick");
    if (auto* loader = UISceneLoader::Instance()) loader->LoadScene("Speech", false);
}
