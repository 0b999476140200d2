#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandlerKey.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "letters_speech/speech_quiz/QuizDraw.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class AudioController;
class QuizUiController;
class SpeechMainData;

// The quiz's question screen: "Identify" shows one item to name, "Classify" a row of items of which one
// belongs to the asked category. Each question draws its category (so currentSpeechCategory ends as the last
// asked one), is spoken, and hands over to the listening screen; a right answer or three misses end in the
// finish panel, next (after an interstitial) and previous draw a new question.
class QuizMainView : public engine::Component {
public:
    static constexpr float kAdsPanelBottom = 80.0f;

    engine::Ref<engine::GameObject> classify, identify;
    const SpeechMainData* speechMainData = nullptr;
    engine::Ref<engine::Image> identifyTargetSprite;
    engine::Ref<engine::Text> targetText;
    engine::Ref<AudioController> audioController;
    engine::Ref<engine::Button> nextButton, previousButton, backbutton;
    engine::Ref<QuizUiController> controller;
    engine::Ref<engine::GameObject> clapAnimation, ClapMouth, ClapStaticMouth, showAnimation;
    engine::Ref<engine::Transform> parentIdentify;               // the "Identify" figure's place
    engine::Ref<engine::Transform> parentIdentify2;              // its copy on the listening screen
    std::vector<engine::Ref<engine::Transform>> parentClassify;  // the answer slots
    engine::Ref<engine::GameObject> identifyFigure;
    engine::Ref<engine::GameObject> Obj;  // the right answer's figure in "Classify"
    std::vector<engine::Ref<engine::GameObject>> TargetObjs;
    engine::Ref<engine::GameObject> hi_Objects;
    std::string category, targetWord;
    engine::Ref<engine::GameObject> AdsPanel;
    engine::Ref<engine::GameObject> HiMouthObj, HiStaticObj;
    std::string CurrentQuizName;
    std::vector<engine::Ref<engine::Transform>> ClassifyTargetObjects;
    engine::Ref<engine::GameObject> CorrectAnswerPanel;
    engine::Ref<engine::Transform> CorrectAnswerParentObj;
    engine::Ref<engine::CanvasGroup> ClassifyHolder;
    bool voicesReady = false;
    QuizDraw draw;

    static inline engine::Ref<QuizMainView> sp;

    QuizMainView();

    int TargetQuizIndex();
    void SetProperties(int index);
    void SetText();
    void StatusToggle(bool on);
    void OnNextClicked();
    void OnPreviousClicked();
    void OnPrevOrNextClicked();
    void OnBack();
    void OnBackReturn();
    void OnFailed();
    void OnComplete();
    void Finish(double seconds);
    void StartPulse();
    void RemoveAllFigures();
    std::string Mode() const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine SayHi();
    engine::Routine LoadGame();
    engine::Routine OnCompletePlay();
    engine::Routine Activate();
    engine::Routine OpenQuizViewWithDelay();
    void BuildQuestion();
    engine::GameObject* Figure(const std::string& name, engine::Transform* parent, const std::string& category,
                               int index, int pixels);
    void CheckButtonTrigger();
    void ClapTalking(bool talking);
    void ShowTalking(bool talking);

    engine::HandlerKey backKey_;
};
