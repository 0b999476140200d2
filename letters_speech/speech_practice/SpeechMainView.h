#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/HandlerKey.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class AudioController;
class SpeechMainController;
class SpeechMainData;

// Speech practice's item screen: the presenter's greeting, then the category's items one at a time, each
// named and handed to the listening screen; the return paths from it (a right answer, three misses, back);
// next (after an interstitial) and previous.
class SpeechMainView : public engine::Component {
public:
    static constexpr float kHiScale = 1.0f;
    static constexpr float kHiScaleWithAds = 0.8f;
    static constexpr float kHiDropWithAds = -150.0f;
    static constexpr float kAdsPanelBottom = 120.0f;

    const SpeechMainData* speechMainData = nullptr;
    engine::Ref<engine::Image> targetSprite;
    engine::Ref<engine::Text> targetText;
    engine::Ref<AudioController> audioController;
    engine::Ref<engine::Button> nextButton, previousButton, backbutton;
    engine::Ref<SpeechMainController> controller;
    engine::Ref<engine::GameObject> clapAnimation, ClapMouth, ClapStaticMouth, showAnimation;
    engine::Ref<engine::Transform> parent;
    engine::Ref<engine::GameObject> gameObj;
    engine::Ref<engine::GameObject> hi_Objects;
    std::string category;
    std::string targetWord;
    engine::Ref<engine::GameObject> AdsPanel;
    engine::Ref<engine::GameObject> StaticHiMouthObj, HiMouthObj;
    // Set once the scene's spoken lines are in, so the greeting is never cut to nothing.
    bool voicesReady = false;

    void SetProperties(int index);
    void StatusToggle(bool on);
    void ToggleNextPreviousUI(int index);
    void OnNextClicked();
    void OnPreviousClicked();
    void OnBack();
    void OnBackReturn();
    void OnFailed();
    void OnComplete();
    void Finish(double seconds);
    void StartPulse();
    void EnableMouthAnimation();
    void ClapTalking(bool talking);
    std::string Category() const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine SayHi();
    void LoadingGame();
    engine::Routine LoadGame();
    engine::Routine OnCompletePlay();

    engine::HandlerKey backKey_;
};
