/*
 * Runs one item's presentation as a chain of timed steps. Init fills in the picture and the
 * sentence, then starts PlayAudios, which waits, speaks the item's name and acts from that clip's
 * callback. There the controller's isFailed flag picks the branch: a failed round goes to the
 * view's finish, any other starts GoToTargetScreen, which swaps the screens. Init has to run
 * first, since it sets the three references the later steps read.
 */
#include "letters_speech/speech_practice/TargetView.h"

#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/ui/Button.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "letters_speech/speech_practice/SpeechMainController.h"
#include "letters_speech/speech_practice/SpeechMainData.h"
#include "letters_speech/speech_practice/SpeechMainView.h"
#include "letters_speech/speech_practice/SpeechTargetView.h"
#include "ui/audio/AudioController.h"
#include "ui/particles/ParticleController.h"

namespace {

constexpr double kPopSeconds = 0.5;
constexpr double kNameDelay = 1.9;
constexpr double kStillAfter = 1.2;
constexpr double kFailedFinish = 1.5;
constexpr int kPicturePixels = 300;

}  // namespace

// The controller and the view must not be null here. The audio may be: the steps then run without
// sound.
void TargetView::Init(AudioController* audio, SpeechMainController* controller, SpeechMainView* view) {
    audio_ = audio;
    controller_ = controller;
    view_ = view;
    engine::GameObject* figure = GetGameObject();
    figure->GetTransform()->SetLocalScale({0, 0, 1});
    const std::string category = view->Category();
    const int index = controller->targetIndex;
    if (view->targetSprite && view->speechMainData) {
        view->targetSprite->SetSprite(
            engine::ArtKit::Current().Emoji(view->speechMainData->GetTargetSprite(category, index), kPicturePixels));
    }
    if (view->targetText) view->targetText->SetText(std::string(10, ' ') + "'" + view->targetWord + "'");
    if (auto* particles = ParticleController::Instance(); particles && view->targetSprite)
        particles->OnItemPopUp(view->targetSprite->GetTransform()->Position(), {1, 1, 1});
    engine::TransformTweens::Scale(figure->GetTransform(), 1.0f, kPopSeconds);
    view->StartPulse();
    controller->ShowTalking(true);
    if (audio) {
        // The word is copied into the callback, so a later change of the view's category does not
        // alter what is said.
        audio->TriggerAudio("OnClick", [audio = engine::Ref<AudioController>(audio), word = view->category] {
            if (audio) audio->TriggerAudio(word);
        });
    }
    StartCoroutine(PlayAudios());
}

engine::Routine TargetView::PlayAudios() {
    co_await engine::Wait::Seconds(kNameDelay);
    if (!controller_ || !view_) co_return;
    // The mouth rests about 3.1 seconds after Init (1.9 + 1.2), or sooner if the name's callback
    // comes first.
    Invoke("EnableStaticShowMouthAnimation", kStillAfter, [c = controller_] {
        if (c) c->ShowTalking(false);
    });
    auto named = [self = engine::Ref<TargetView>(this)] {
        if (!self || !self->controller_ || !self->view_) return;
        self->controller_->ShowTalking(false);
        if (self->controller_->isFailed) {
            // Cleared before the finish, so that the next item presented takes the ordinary
            // branch.
            self->controller_->isFailed = false;
            self->view_->Finish(kFailedFinish);
            return;
        }
        self->controller_->isFromTargetScreen = false;
        self->StartCoroutine(self->GoToTargetScreen());
    };
    // Without audio no callback would come, so the step is called directly and the flow still
    // moves on.
    if (audio_)
        audio_->TriggerAudio(SpeechTargetView::Lower(view_->targetWord), named);
    else
        named();
}

engine::Routine TargetView::GoToTargetScreen() {
    if (view_) view_->StatusToggle(false);
    co_await engine::Wait::Seconds(1);
    if (!controller_) co_return;
    controller_->isPulsing = false;
    if (audio_) audio_->TriggerAudio("OnClick");
    ToggleScreens();
}

// Uses the controller unchecked: GoToTargetScreen has tested it after its wait.
void TargetView::ToggleScreens() {
    if (view_ && view_->backbutton) view_->backbutton->GetGameObject()->SetActive(false);
    if (controller_->mainScreen) controller_->mainScreen->SetActive(false);
    if (controller_->targetScreen) controller_->targetScreen->SetActive(true);
}
