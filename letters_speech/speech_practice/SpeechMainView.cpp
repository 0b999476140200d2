/*
 * Presents one item of the stored category at a time and reacts to how the child did. The first
 * entry runs a greeting as a chain of audio callbacks, SayHi to LoadingGame to LoadGame, and ends
 * in SetProperties, which builds the picture and gives it a TargetView. Each later enable reads
 * the flags in the shared SpeechMainController to tell whether the child came back, failed or
 * succeeded. Success plays a celebration and then moves on by the same route as the next button.
 * The controller also keeps the item index, so it survives the switch between screens.
 */
#include "letters_speech/speech_practice/SpeechMainView.h"

#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/state/LocalDataManager.h"
#include "letters_speech/presenter/Presenter.h"
#include "letters_speech/speech_practice/SpeechMainController.h"
#include "letters_speech/speech_practice/SpeechFinish.h"
#include "letters_speech/speech_practice/SpeechMainData.h"
#include "letters_speech/speech_practice/SpeechTargetView.h"
#include "letters_speech/speech_practice/TargetView.h"
#include "services/ads/BRMAdsHandler.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/audio/AudioController.h"
#include "ui/back_key/HardwareInputManager.h"
#include "ui/particles/ParticleController.h"
#include "ui/scene_kit/SceneKit.h"
#include "ui/scene_loading/UISceneLoader.h"

namespace {

using Assets::BRMAds::BRMAdsHandler;

constexpr int kFigurePixels = 260;
constexpr double kVoicesWait = 2.0;  // the greeting waits this long at most for the spoken lines

bool AdsInMerrowin() {
    auto* data = LocalDataManager::Instance();
    return data && data->IsHopscape && data->SaveData().IsAdAllowed();
}

void Scale(const engine::Ref<engine::GameObject>& object, float scale) {
    if (object) object->GetTransform()->SetLocalScale({scale, scale, 1});
}

}  // namespace

// Read from the save data on every call, so there is no copy to keep in step; without a data
// manager the name is empty.
std::string SpeechMainView::Category() const {
    auto* data = LocalDataManager::Instance();
    return data ? data->SaveData().currentSpeechCategory : std::string();
}

void SpeechMainView::Start() {
    // Hides both arrows during the greeting; SetProperties brings back the ones that fit the item.
    StatusToggle(false);
    if (controller && controller->hi_Obj) controller->hi_Obj->SetActive(true);
    StartCoroutine(SayHi());
}

void SpeechMainView::OnEnable() {
    if (backbutton) backbutton->GetGameObject()->SetActive(true);
    if (AdsInMerrowin() && AdsPanel) {
        // Only the lower edge of the panel moves; the left offset is passed back unchanged.
        if (auto* rect = engine::RectTransform::Of(AdsPanel.Get()))
            rect->SetOffsetMin({rect->OffsetMin().x, kAdsPanelBottom});
    }
    // Each of these three returns at once unless its controller flag is set. All the flags start
    // false, so on the first enable nothing happens here and the greeting from Start leads.
    OnBackReturn();
    OnFailed();
    OnComplete();
    backKey_ = engine::HandlerKey::NewToken();
    HardwareInputManager::OnBack.Add(
        backKey_,
        [self = engine::Ref<SpeechMainView>(this)] {
            if (self) self->OnBack();
        },
        RegistryKey());
    if (backbutton) backbutton->OnClick().Add(this, &SpeechMainView::OnBack);
    if (nextButton) nextButton->OnClick().Add(this, &SpeechMainView::OnNextClicked);
    if (previousButton) previousButton->OnClick().Add(this, &SpeechMainView::OnPreviousClicked);
}

// Undoes every registration of OnEnable. The screen can be enabled repeatedly, and handlers left
// behind would answer one tap several times.
void SpeechMainView::OnDisable() {
    HardwareInputManager::OnBack.Remove(backKey_);
    if (backbutton) backbutton->OnClick().Remove(this, &SpeechMainView::OnBack);
    if (nextButton) nextButton->OnClick().Remove(this, &SpeechMainView::OnNextClicked);
    if (previousButton) previousButton->OnClick().Remove(this, &SpeechMainView::OnPreviousClicked);
}

engine::Routine SpeechMainView::SayHi() {
    // The flag is cleared below before the first wait, so the greeting plays once for a
    // controller.
    if (!controller || !controller->isEnteringFirstTime) co_return;
    Scale(hi_Objects, 0);
    // The screen stays active but shrinks to nothing, which hides it behind the greeting while its
    // routines go on running; LoadGame grows it back.
    Scale(engine::Ref<engine::GameObject>(GetGameObject()), 0);
    if (targetSprite) targetSprite->GetTransform()->SetLocalScale({0, 0, 1});
    controller->isEnteringFirstTime = false;
    const bool ads = AdsInMerrowin();
    Scale(hi_Objects, ads ? kHiScaleWithAds : kHiScale);
    if (ads && hi_Objects) hi_Objects->GetTransform()->SetLocalPosition({0, kHiDropWithAds, 0});
    const double started = engine::Time::TimeSinceStart();
    co_await engine::Wait::Until(
        [this, started] { return voicesReady || engine::Time::TimeSinceStart() - started > kVoicesWait; });
    const std::string lower = SpeechTargetView::Lower(Category());
    auto self = engine::Ref<SpeechMainView>(this);
    // The category clip comes first: "Fruits" plays "_fruits". Its end stills the mouth and starts
    // LoadingGame, which plays "hi" and, one second later, "fruits".
    audioController->TriggerAudio("_" + lower, [self] {
        if (!self) return;
        Presenter::Talk(self->HiMouthObj.Get(), self->StaticHiMouthObj.Get(), false);
        self->LoadingGame();
    });
    Presenter::Talk(HiMouthObj.Get(), StaticHiMouthObj.Get(), true);
}

void SpeechMainView::LoadingGame() {
    Presenter::Talk(HiMouthObj.Get(), StaticHiMouthObj.Get(), true);
    audioController->TriggerAudio("hi");
    Invoke("LoadingGameName", 1.0, [this] {
        audioController->TriggerAudio(SpeechTargetView::Lower(Category()), [self = engine::Ref<SpeechMainView>(this)] {
            if (!self) return;
            Presenter::Talk(self->HiMouthObj.Get(), self->StaticHiMouthObj.Get(), false);
            // The last link of the greeting: the presenter falls still and the item screen takes
            // over.
            self->StartCoroutine(self->LoadGame());
        });
    });
}

engine::Routine SpeechMainView::LoadGame() {
    co_await engine::Wait::Seconds(0.5);
    if (controller && controller->hi_Obj) controller->hi_Obj->SetActive(false);
    Scale(engine::Ref<engine::GameObject>(GetGameObject()), 0);
    if (targetSprite) targetSprite->GetTransform()->SetLocalScale({0, 0, 1});
    audioController->StopAudio();
    audioController->TriggerAudio("OnClick");
    // The screen grows to full size in one second, and only then is the item built, so the picture
    // does not appear during the growth.
    engine::TransformTweens::Scale(GetGameObject()->GetTransform(), 1.0f, 1.0)
        .OnComplete([self = engine::Ref<SpeechMainView>(this)] {
            if (self && self->controller) self->SetProperties(self->controller->targetIndex);
        });
}

void SpeechMainView::SetProperties(int index) {
    if (!controller || !speechMainData) return;
    // Removes the previous picture first, so the parent does not collect one figure per visited
    // item.
    if (gameObj) engine::Object::Destroy(gameObj.Get());
    if (clapAnimation) clapAnimation->SetActive(controller->isCompleted);
    if (showAnimation) showAnimation->SetActive(!controller->isCompleted);
    // While a result is being handled the arrows stay hidden; otherwise the index decides which of
    // them show.
    if (controller->isCompleted || controller->isFailed)
        StatusToggle(false);
    else
        ToggleNextPreviousUI(index);
    controller->targetIndex = index;
    const std::string name = Category();
    auto& art = engine::ArtKit::Current();
    engine::Image* figure =
        SceneKit::Picture("Item", parent.Get(), art.Emoji(speechMainData->GetTargetSprite(name, index), kFigurePixels),
                          {0.5f, 0.5f}, {0, 0});
    figure->SetRaycastTarget(false);
    gameObj = figure->GetGameObject();
    targetWord = speechMainData->GetTargetName(name, index);
    Brelmor::Analytics::AnalyticsManager::LogEvent("speech_recognition_" + SpeechTargetView::Lower(name), "selected",
                                                   SpeechTargetView::Lower(targetWord));
    const std::string lower = SpeechTargetView::Lower(name);
    // Drops the last letter to get a singular: "fruits" becomes "fruit". The test for an empty
    // name keeps size() - 1 from wrapping round.
    category = lower.empty() ? lower : lower.substr(0, lower.size() - 1);
    // Comes last because Init receives this view, whose targetWord and category must already
    // describe the new item.
    gameObj->AddComponent<TargetView>()->Init(audioController.Get(), controller.Get(), this);
}

void SpeechMainView::StatusToggle(bool on) {
    if (previousButton) previousButton->GetGameObject()->SetActive(on);
    if (nextButton) nextButton->GetGameObject()->SetActive(on);
}

// Hides the arrow that would lead past an end. For the five fruits, index 0 shows only next, index
// 2 shows both and index 4 shows only previous.
void SpeechMainView::ToggleNextPreviousUI(int index) {
    if (previousButton) previousButton->GetGameObject()->SetActive(index > 0);
    if (nextButton && speechMainData)
        nextButton->GetGameObject()->SetActive(index < speechMainData->GetLength(Category()) - 1);
}

// Serves both the next button and the end of the celebration in Finish. The arrows are hidden
// first, so a second tap cannot come in while the click sound and the ad are under way.
void SpeechMainView::OnNextClicked() {
    if (!controller) return;
    controller->ShowTalking(false);
    StatusToggle(false);
    audioController->StopAudio();
    audioController->TriggerAudio("OnClick", [self = engine::Ref<SpeechMainView>(this)] {
        if (!self) return;
        // The change of item is kept in a callback so that it can be handed to the interstitial;
        // without an ads handler it runs directly.
        auto next = [self] {
            if (!self || !self->controller || !self->speechMainData) return;
            const int index = self->controller->targetIndex;
            // Wraps at the end: of five items, index 2 leads to 3 and index 4 to 0. The next
            // button is hidden on the last item, but Finish can still get here from it.
            self->SetProperties(index >= self->speechMainData->GetLength(self->Category()) - 1 ? 0 : index + 1);
            if (auto* ads = BRMAdsHandler::Instance()) ads->ShowBanner(0, 0);
        };
        if (auto* ads = BRMAdsHandler::Instance())
            ads->ShowInterstitial(next);
        else
            next();
        self->Invoke("EnableMouthAnimation", 0.5, [s = self.Get()] { s->EnableMouthAnimation(); });
    });
}

void SpeechMainView::OnPreviousClicked() {
    if (!controller) return;
    StatusToggle(false);
    audioController->StopAudio();
    audioController->TriggerAudio("OnClick", [self = engine::Ref<SpeechMainView>(this)] {
        if (!self || !self->controller) return;
        // The index stops at 0 instead of wrapping to the end.
        self->SetProperties(std::max(self->controller->targetIndex - 1, 0));
        self->Invoke("EnableMouthAnimation", 0.5, [s = self.Get()] { s->EnableMouthAnimation(); });
    });
}

void SpeechMainView::OnBack() {
    if (auto* ads = BRMAdsHandler::Instance()) ads->HideBanner();
    audioController->TriggerAudio("onclick");
    if (auto* loader = UISceneLoader::Instance()) loader->LoadScene("Speech", false);
}

// Rebuilds the item at the stored index, so the child returns to the same picture after leaving
// the listening screen.
void SpeechMainView::OnBackReturn() {
    if (!controller || !controller->isFromTargetScreen) return;
    audioController->StopAudio();
    SetProperties(controller->targetIndex);
}

void SpeechMainView::OnFailed() {
    if (!controller || !controller->isFailed) return;
    SetProperties(controller->targetIndex);
}

void SpeechMainView::OnComplete() {
    if (!controller || !controller->isCompleted) return;
    StartCoroutine(OnCompletePlay());
}

// Celebrates in short steps with a frame between them, swapping the showing presenter for the
// clapping one, and then leaves the rest to Finish.
engine::Routine SpeechMainView::OnCompletePlay() {
    audioController->StopAudio();
    co_await engine::Wait::NextFrame();
    audioController->TriggerAudio("correct");
    if (auto* particles = ParticleController::Instance()) particles->DropingCelebration();
    if (showAnimation) showAnimation->SetActive(false);
    ClapTalking(true);
    if (clapAnimation) clapAnimation->SetActive(true);
    StatusToggle(false);
    co_await engine::Wait::NextFrame();
    audioController->TriggerAudio("_clap");
    co_await engine::Wait::NextFrame();
    if (showAnimation) showAnimation->SetActive(false);
    // Must be cleared before the next item is built; otherwise SetProperties would keep the
    // clapping presenter and hide the arrows.
    controller->isCompleted = false;
    Finish(3);
}

// Here `seconds` is the pause before the cheer. When the sequence hands over, the view moves on as
// if next had been tapped.
void SpeechMainView::Finish(double seconds) {
    StartCoroutine(SpeechFinish::Play(seconds, audioController, controller, ClapMouth, ClapStaticMouth,
                                      [self = engine::Ref<SpeechMainView>(this)] {
                                          if (self) self->OnNextClicked();
                                      }));
}

void SpeechMainView::StartPulse() {
    // The pulse starts one second after the call; SpeechFinish::Play switches it off again.
    Invoke("StartPulse", 1.0, [this] {
        if (controller) controller->isPulsing = true;
    });
}

// Called half a second after an arrow's click sound ends, to set the showing presenter talking.
void SpeechMainView::EnableMouthAnimation() {
    if (controller) controller->ShowTalking(true);
}

void SpeechMainView::ClapTalking(bool talking) { Presenter::Talk(ClapMouth.Get(), ClapStaticMouth.Get(), talking); }
