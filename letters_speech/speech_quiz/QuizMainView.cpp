/*
 * Drives the quiz screen from greeting to question to result. SayHi greets on the first entry and
 * leads to LoadGame, which draws a question with TargetQuizIndex and shows it with SetProperties;
 * the next and previous buttons repeat that draw. When the object is enabled again, flags on the
 * controller decide whether the question is repeated, failed or celebrated. The controller's
 * rebuild flag tells SetProperties whether a "Classify" question needs new figures or keeps those
 * it has. Much of the work runs in timers and audio callbacks, which is why references are tested
 * again there.
 */
#include "letters_speech/speech_quiz/QuizMainView.h"

#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/state/LocalDataManager.h"
#include "letters_speech/presenter/Presenter.h"
#include "letters_speech/speech_practice/SpeechFinish.h"
#include "letters_speech/speech_practice/SpeechMainData.h"
#include "letters_speech/speech_practice/SpeechTargetView.h"
#include "letters_speech/speech_quiz/QuizUiController.h"
#include "letters_speech/speech_quiz/QuizView.h"
#include "services/ads/BRMAdsHandler.h"
#include "ui/audio/AudioController.h"
#include "ui/back_key/HardwareInputManager.h"
#include "ui/particles/ParticleController.h"
#include "ui/scene_kit/SceneKit.h"
#include "ui/scene_loading/UISceneLoader.h"

namespace {

using Assets::BRMAds::BRMAdsHandler;

constexpr int kFigurePixels = 240;
constexpr int kSlotPixels = 200;
constexpr double kVoicesWait = 2.0;

bool AdsInMerrowin() {
    auto* data = LocalDataManager::Instance();
    return data && data->IsHopscape && data->SaveData().IsAdAllowed();
}

// Null without a data manager, so callers test it before they read or write the save.
LocalSaveData* Save() {
    auto* data = LocalDataManager::Instance();
    return data ? &data->SaveData() : nullptr;
}

void Scale(engine::GameObject* object, float scale) {
    if (object) object->GetTransform()->SetLocalScale({scale, scale, 1});
}

void DestroyChildren(engine::Transform* parent) {
    if (!parent) return;
    // Runs from the last child to the first, so the indices still to visit stay valid even if a
    // child leaves the parent at once.
    for (int i = parent->ChildCount() - 1; i >= 0; --i) engine::Object::Destroy(parent->GetChild(i)->GetGameObject());
}

}  // namespace

QuizMainView::QuizMainView() : draw(SpeechMainData::BuiltIn()) {}

// Without a controller the mode is empty, which the draws treat like "Identify", as only
// "Classify" is tested for.
std::string QuizMainView::Mode() const { return controller ? controller->categoryClicked : std::string(); }

void QuizMainView::Awake() { sp = this; }

void QuizMainView::Start() {
    StatusToggle(false);
    if (controller && controller->hi_Obj) controller->hi_Obj->SetActive(true);
    StartCoroutine(SayHi());
}

void QuizMainView::OnEnable() {
    if (AdsInMerrowin() && AdsPanel) {
        // Only the bottom edge moves; the left offset is written back as it was.
        if (auto* rect = engine::RectTransform::Of(AdsPanel.Get()))
            rect->SetOffsetMin({rect->OffsetMin().x, kAdsPanelBottom});
    }
    const bool classifying = controller && controller->Classify();
    if (identify) identify->SetActive(!classifying);
    if (classify) classify->SetActive(classifying);
    // At most the flags set on the controller have an effect here: with none set, all three calls
    // return at once and the greeting from Start leads on.
    OnBackReturn();
    OnFailed();
    OnComplete();
    // Each enable takes a new token and OnDisable removes the handler by that same token, so the
    // two must stay paired.
    backKey_ = engine::HandlerKey::NewToken();
    HardwareInputManager::OnBack.Add(
        backKey_,
        [self = engine::Ref<QuizMainView>(this)] {
            if (self) self->OnBack();
        },
        RegistryKey());
    if (backbutton) backbutton->OnClick().Add(this, &QuizMainView::OnBack);
    if (nextButton) nextButton->OnClick().Add(this, &QuizMainView::OnNextClicked);
    if (previousButton) previousButton->OnClick().Add(this, &QuizMainView::OnPreviousClicked);
}

void QuizMainView::OnDisable() {
    HardwareInputManager::OnBack.Remove(backKey_);
    if (backbutton) backbutton->OnClick().Remove(this, &QuizMainView::OnBack);
    if (nextButton) nextButton->OnClick().Remove(this, &QuizMainView::OnNextClicked);
    if (previousButton) previousButton->OnClick().Remove(this, &QuizMainView::OnPreviousClicked);
}

engine::Routine QuizMainView::SayHi() {
    if (!controller || !controller->isEnteringFirstTime) co_return;
    controller->rebuild = true;
    Scale(hi_Objects.Get(), 0);
    Scale(GetGameObject(), 0);
    if (identifyTargetSprite) Scale(identifyTargetSprite->GetGameObject(), 0);
    // Cleared before the first wait, so a later run of SayHi returns at its first line and the
    // greeting is not repeated.
    controller->isEnteringFirstTime = false;
    if (backbutton) backbutton->GetGameObject()->SetActive(true);
    const bool ads = AdsInMerrowin();
    Scale(hi_Objects.Get(), ads ? 0.8f : 1.0f);
    if (ads && hi_Objects) hi_Objects->GetTransform()->SetLocalPosition({0, -150, 0});
    // The saved value becomes the mode, so this has to come before Mode() is read for the clip
    // names below.
    if (LocalSaveData* save = Save()) controller->categoryClicked = save->currentSpeechCategory;
    const bool classifying = controller->Classify();
    if (classifying && controller->targetObjec2) controller->targetObject = controller->targetObjec2;
    if (identify) identify->SetActive(!classifying);
    if (classify) classify->SetActive(classifying);
    const double started = engine::Time::TimeSinceStart();
    // Waits for the voices for two seconds at most; the greeting goes ahead even if voicesReady is
    // never set.
    co_await engine::Wait::Until(
        [this, started] { return voicesReady || engine::Time::TimeSinceStart() - started > kVoicesWait; });
    const std::string mode = SpeechTargetView::Lower(Mode());
    Presenter::Talk(HiMouthObj.Get(), HiStaticObj.Get(), true);
    Invoke("DisableHiMouthobject", 1.5, [this] { Presenter::Talk(HiMouthObj.Get(), HiStaticObj.Get(), false); });
    // Two clips are chained: "Identify" gives "_identify" first and "identify" from its callback.
    // The game is loaded from the second callback, so it waits for both. The mouth closes on the
    // 1.5 second timer above and opens again 0.4 seconds after the first callback.
    audioController->TriggerAudio("_" + mode, [self = engine::Ref<QuizMainView>(this), mode] {
        if (!self) return;
        self->Invoke("EnableHiMouthobject", 0.4,
                     [s = self.Get()] { Presenter::Talk(s->HiMouthObj.Get(), s->HiStaticObj.Get(), true); });
        self->audioController->TriggerAudio(mode, [self] {
            if (!self) return;
            Presenter::Talk(self->HiMouthObj.Get(), self->HiStaticObj.Get(), false);
            self->StartCoroutine(self->LoadGame());
        });
    });
}

engine::Routine QuizMainView::LoadGame() {
    co_await engine::Wait::Seconds(0.5);
    if (controller && controller->hi_Obj) controller->hi_Obj->SetActive(false);
    Scale(GetGameObject(), 0);
    audioController->StopAudio();
    // The question is drawn only when the screen has finished growing, one second after this call.
    engine::TransformTweens::Scale(GetGameObject()->GetTransform(), 1.0f, 1.0)
        .OnComplete([self = engine::Ref<QuizMainView>(this)] {
            if (self) self->SetProperties(self->TargetQuizIndex());
        });
}

// Draws the next question and returns its item index. It also sets CurrentQuizName, which
// SetProperties reads; passing this call as the argument of SetProperties keeps that order.
// ItemIndex's -1 for a category without items is raised to 0, so the result is never negative, and
// an empty category is not saved.
int QuizMainView::TargetQuizIndex() {
    CurrentQuizName = draw.QuestionCategory(Mode());
    if (LocalSaveData* save = Save(); save && !CurrentQuizName.empty()) save->currentSpeechCategory = CurrentQuizName;
    return std::max(draw.ItemIndex(CurrentQuizName), 0);
}

void QuizMainView::SetProperties(int index) {
    if (!controller || !speechMainData) return;
    if (backbutton) backbutton->GetGameObject()->SetActive(true);
    controller->targetIndex = index;
    if (clapAnimation) clapAnimation->SetActive(controller->isCompleted);
    if (showAnimation) showAnimation->SetActive(!controller->isCompleted);
    // A QuizView added to the old figure goes with it, so it does not run on beside the new one.
    if (identifyFigure) engine::Object::Destroy(identifyFigure.Get());
    targetWord = speechMainData->GetTargetName(CurrentQuizName, index);
    const std::string lower = SpeechTargetView::Lower(CurrentQuizName);
    // Drops the last letter to get the singular: "Colors" becomes "color".
    category = lower.empty() ? lower : lower.substr(0, lower.size() - 1);
    // "Identify" builds its figure every time. "Classify" without rebuild falls through and
    // replays the figures already in the slots, so a repeated question keeps its distractors and
    // their places.
    if (controller->rebuild || !controller->Classify()) {
        BuildQuestion();
        return;
    }
    StartCoroutine(Activate());
    StartCoroutine(OpenQuizViewWithDelay());
}

// Needs speechMainData, which SetProperties has tested before any figure is built. The picture
// takes no raycasts, so it does not catch clicks itself.
engine::GameObject* QuizMainView::Figure(const std::string& name, engine::Transform* parent, const std::string& from,
                                         int index, int pixels) {
    engine::Image* picture = SceneKit::Picture(
        name, parent, engine::ArtKit::Current().Emoji(speechMainData->GetTargetSprite(from, index), pixels),
        {0.5f, 0.5f}, {0, 0});
    picture->SetRaycastTarget(false);
    return picture->GetGameObject();
}

void QuizMainView::BuildQuestion() {
    SetText();
    // The distractor memory covers one question only: the last distractor of the previous question
    // may be the first one here.
    draw.PreviousCategoryCheck.clear();
    const int index = controller->targetIndex;
    if (!controller->Classify()) {
        // A timer left from the previous question would otherwise stop the mouth too early in this
        // one.
        CancelInvoke("DisableShowMouthobject");
        ShowTalking(true);
        if (auto* particles = ParticleController::Instance(); particles && parentIdentify)
            particles->OnItemPopUp(parentIdentify->Position(), {1, 1, 1});
        engine::GameObject* figure = Figure("Item", parentIdentify.Get(), CurrentQuizName, index, kFigurePixels);
        identifyFigure = figure;
        Scale(figure, 0);
        figure->AddComponent<QuizView>()->Init(audioController.Get(), controller.Get(), this);
        engine::TransformTweens::Scale(figure->GetTransform(), 1.0f, 1.0);
        Invoke("DisableShowMouthobject", 2.7, [this] { ShowTalking(false); });
        DestroyChildren(parentIdentify2.Get());
        if (parentIdentify2) Figure("ItemCopy", parentIdentify2.Get(), CurrentQuizName, index, kFigurePixels);
        CheckButtonTrigger();
        return;
    }
    ShowTalking(false);
    // The mouth starts after two seconds, as OpenQuizViewWithDelay adds the QuizView, and that
    // routine stops it two seconds later, about four seconds in.
    Invoke("EnableShowMouthobject", 2.0, [this] { ShowTalking(true); });
    if (CorrectAnswerPanel) CorrectAnswerPanel->SetActive(false);
    if (ClassifyHolder) ClassifyHolder->SetAlpha(1);
    const int slots = static_cast<int>(parentClassify.size());
    // With no slots Range is not called and the loop below does not run.
    const int right = slots > 0 ? engine::Random::Range(0, slots) : 0;
    for (int slot = 0; slot < slots; ++slot) {
        engine::Transform* place = parentClassify[static_cast<std::size_t>(slot)].Get();
        if (!place) continue;
        engine::GameObject* figure = nullptr;
        // With three slots and right = 1, slot 1 gets the answer and slots 0 and 2 get
        // distractors, the second drawn from another category than the first while one is left.
        if (slot == right) {
            figure = Figure("Answer", place, CurrentQuizName, index, kSlotPixels);
            Obj = figure;
            if (CorrectAnswerParentObj)
                Scale(Figure("CorrectAnswer", CorrectAnswerParentObj.Get(), CurrentQuizName, index, kFigurePixels), 1);
        } else if (auto from = draw.DistractorCategory(Mode(), CurrentQuizName)) {
            figure = Figure("Distractor", place, *from, draw.ItemIndex(*from), kSlotPixels);
        }
        // A slot without a distractor stays empty and adds nothing to TargetObjs, so later figures
        // move up in the list.
        if (!figure) continue;
        TargetObjs.emplace_back(figure);
        figure->SetActive(false);
    }
    // Pairs by position in TargetObjs, not by slot, and stops at the shorter list.
    for (std::size_t k = 0; k < TargetObjs.size() && k < ClassifyTargetObjects.size(); ++k) {
        if (!TargetObjs[k] || !ClassifyTargetObjects[k]) continue;
        engine::Image* source = TargetObjs[k]->GetComponent<engine::Image>();
        engine::Image* copy = SceneKit::Picture("Copy", ClassifyTargetObjects[k].Get(),
                                                source ? source->GetSprite() : nullptr, {0.5f, 0.5f}, {0, 0});
        copy->SetRaycastTarget(false);
        Scale(copy->GetGameObject(), 0.45f);
    }
    StartCoroutine(Activate());
    StartCoroutine(OpenQuizViewWithDelay());
}

engine::Routine QuizMainView::Activate() {
    // All figures are set to zero scale first, so that none shows at full size while it waits for
    // its turn.
    for (const auto& figure : TargetObjs) {
        if (!figure) continue;
        figure->SetActive(true);
        Scale(figure.Get(), 0);
    }
    // Each figure takes half a second (0.4 + 0.1) before it starts to grow. With three figures the
    // buttons are asked for after about two seconds: 1.5 for the turns and 0.5 for the last one to
    // grow.
    for (const auto& figure : TargetObjs) {
        co_await engine::Wait::Seconds(0.4);
        if (!figure) continue;
        if (auto* particles = ParticleController::Instance())
            particles->OnItemPopUpSmall(figure->GetTransform()->Position(), {1, 1, 1});
        co_await engine::Wait::Seconds(0.1);
        audioController->TriggerAudio("OnClick");
        if (figure) engine::TransformTweens::Scale(figure->GetTransform(), 1.0f, 0.5);
    }
    co_await engine::Wait::Seconds(0.5);
    CheckButtonTrigger();
}

engine::Routine QuizMainView::OpenQuizViewWithDelay() {
    co_await engine::Wait::Seconds(2);
    // Only the answer's figure carries the QuizView in "Classify"; the distractors are just
    // pictures.
    if (Obj) Obj->AddComponent<QuizView>()->Init(audioController.Get(), controller.Get(), this);
    Invoke("DisableShowMouthobject", 2.0, [this] { ShowTalking(false); });
}

void QuizMainView::CheckButtonTrigger() {
    // The flags are read when the timer fires, about a frame later, so the buttons stay hidden if
    // the round is completed or failed by then.
    Invoke("CheckButtonTrigger", engine::Time::DeltaTime(), [this] {
        if (controller && !controller->isCompleted && !controller->isFailed) StatusToggle(true);
    });
}

void QuizMainView::SetText() {
    if (!targetText || !controller || !speechMainData) return;
    const std::string word = speechMainData->GetCategorySubName(CurrentQuizName);
    // Once the round is decided the answer may be told: a targetWord of "Lion" gives "This is
    // Lion". SetProperties therefore sets targetWord before the text is written.
    if (controller->isFailed || controller->isCompleted)
        targetText->SetText("This is " + targetWord);
    else if (controller->Classify())
        targetText->SetText("Name the " + word);
    else
        targetText->SetText("Can you name this " + word + "?");
}

void QuizMainView::StatusToggle(bool on) {
    if (previousButton) previousButton->GetGameObject()->SetActive(on);
    if (nextButton) nextButton->GetGameObject()->SetActive(on);
}

void QuizMainView::RemoveAllFigures() {
    for (const auto& figure : TargetObjs) {
        if (!figure) continue;
        // Hidden first, so the figure disappears now, whenever the destruction takes effect.
        figure->SetActive(false);
        engine::Object::Destroy(figure.Get());
    }
    // The list must be empty before the next BuildQuestion, which appends to it and pairs it with
    // the holders from index 0. The "Identify" figure is not in it; SetProperties destroys that
    // one.
    TargetObjs.clear();
    if (controller && controller->Classify()) {
        // The copies and the large answer picture are not in TargetObjs, so they are removed
        // through their parents.
        for (const auto& holder : ClassifyTargetObjects) DestroyChildren(holder.Get());
        DestroyChildren(CorrectAnswerParentObj.Get());
    }
}

void QuizMainView::OnNextClicked() {
    CancelInvoke("EnableShowMouthobject");
    ShowTalking(false);
    // The whole change of question is held in this callback so that it can wait for the
    // interstitial. Without an ads handler it runs at once.
    auto next = [self = engine::Ref<QuizMainView>(this)] {
        if (!self || !self->controller) return;
        self->RemoveAllFigures();
        self->controller->rebuild = true;
        self->OnPrevOrNextClicked();
        self->Invoke("EnableShowMouthobject", self->controller->Classify() ? 2.5 : 0.5,
                     [s = self.Get()] { s->ShowTalking(true); });
        if (auto* ads = BRMAdsHandler::Instance()) ads->ShowBanner(0, 0);
    };
    if (auto* ads = BRMAdsHandler::Instance())
        ads->ShowInterstitial(next);
    else
        next();
}

// Keeps no history: like next, it draws a new random question, but without an interstitial or a
// banner.
void QuizMainView::OnPreviousClicked() {
    CancelInvoke("EnableShowMouthobject");
    ShowTalking(false);
    RemoveAllFigures();
    if (controller) controller->rebuild = true;
    OnPrevOrNextClicked();
    if (controller) Invoke("EnableShowMouthobject", controller->Classify() ? 2.5 : 0.5, [this] { ShowTalking(true); });
}

void QuizMainView::OnPrevOrNextClicked() {
    // The buttons stay hidden until CheckButtonTrigger shows them for the new question, which
    // keeps a second press from starting another change meanwhile.
    StatusToggle(false);
    RemoveAllFigures();
    // Stopped before the click is played: the other way round would cut off the clip whose
    // callback draws the next question.
    audioController->StopAudio();
    audioController->TriggerAudio("OnClick", [self = engine::Ref<QuizMainView>(this)] {
        if (!self || !self->controller) return;
        self->controller->rebuild = true;
        self->SetProperties(self->TargetQuizIndex());
    });
}

void QuizMainView::OnBack() {
    if (auto* ads = BRMAdsHandler::Instance()) ads->HideBanner();
    audioController->TriggerAudio("onclick");
    if (auto* loader = UISceneLoader::Instance()) loader->LoadScene("Speech", false);
}

void QuizMainView::OnBackReturn() {
    if (!controller || !controller->isFromTargetScreen) return;
    // With rebuild off and the index unchanged, the same question is shown again instead of a new
    // draw.
    controller->rebuild = false;
    if (backbutton) backbutton->GetGameObject()->SetActive(true);
    SetProperties(controller->targetIndex);
}

void QuizMainView::OnFailed() {
    if (!controller || !controller->isFailed) return;
    controller->rebuild = false;
    if (backbutton) backbutton->GetGameObject()->SetActive(false);
    if (!controller->Classify()) {
        SetProperties(controller->targetIndex);
        return;
    }
    // Alpha 0 hides the holder without deactivating it, and Obj has to remain because it receives
    // another QuizView below.
    if (ClassifyHolder) ClassifyHolder->SetAlpha(0);
    if (CorrectAnswerPanel) CorrectAnswerPanel->SetActive(true);
    // isFailed is still set at this point, which makes SetText tell the answer. targetWord is the
    // one kept from the question.
    SetText();
    ShowTalking(true);
    Invoke("DisableShowMouthobject", 3.0, [this] { ShowTalking(false); });
    if (Obj) Obj->AddComponent<QuizView>()->Init(audioController.Get(), controller.Get(), this);
}

void QuizMainView::OnComplete() {
    if (!controller || !controller->isCompleted) return;
    controller->rebuild = false;
    if (backbutton) backbutton->GetGameObject()->SetActive(false);
    StartCoroutine(OnCompletePlay());
}

engine::Routine QuizMainView::OnCompletePlay() {
    if (ClassifyHolder && controller->Classify()) ClassifyHolder->SetAlpha(0);
    if (CorrectAnswerPanel && controller->Classify()) CorrectAnswerPanel->SetActive(true);
    // isCompleted stays set through the waits below, so a pending CheckButtonTrigger cannot bring
    // the buttons back during the celebration.
    StatusToggle(false);
    audioController->StopAudio();
    co_await engine::Wait::NextFrame();
    audioController->TriggerAudio("correct");
    if (auto* particles = ParticleController::Instance()) particles->DropingCelebration();
    if (showAnimation) showAnimation->SetActive(false);
    ClapTalking(true);
    if (clapAnimation) clapAnimation->SetActive(true);
    co_await engine::Wait::NextFrame();
    audioController->TriggerAudio("_clap");
    co_await engine::Wait::NextFrame();
    if (showAnimation) showAnimation->SetActive(false);
    // Cleared before the finish, because its callback moves to the next question, where
    // SetProperties and SetText would still take the round as completed.
    controller->isCompleted = false;
    Finish(3);
}

// Ends by calling OnNextClicked, so a finished round takes the same path as the next button:
// interstitial, removal of the figures and a new draw.
void QuizMainView::Finish(double seconds) {
    StartCoroutine(SpeechFinish::Play(seconds, audioController, controller, ClapMouth, ClapStaticMouth,
                                      [self = engine::Ref<QuizMainView>(this)] {
                                          if (self) self->OnNextClicked();
                                      }));
}

void QuizMainView::StartPulse() {
    // The flag turns true one second after the call, and the controller is tested only then.
    Invoke("StartPulse", 1.0, [this] {
        if (controller) controller->isPulsing = true;
    });
}

void QuizMainView::ClapTalking(bool talking) { Presenter::Talk(ClapMouth.Get(), ClapStaticMouth.Get(), talking); }

void QuizMainView::ShowTalking(bool talking) {
    if (controller) controller->ShowTalking(talking);
}
