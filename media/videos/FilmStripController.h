#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
}  // namespace engine
class VideoPanel;

// The film strip of the playing view: it fades in and out with the control bar, an upward swipe pulls it
// up for 9 s and a downward one pushes it back.
class FilmStripController : public engine::Component {
public:
    enum class Swipe { None, ShowStrip, HideStrip };
    static constexpr float kFade = 0.5f;
    static constexpr float kPulledUpSeconds = 9.0f;
    static constexpr float kPushedDownSeconds = 2.5f;

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::SequenceHandle controlsSeq;
    float activeDuration = 5.5f;
    // The strip's vertical anchored position when pulled up, placed in the scene.
    int showPos = 0;
    engine::Ref<engine::RectTransform> filmStripContainer;
    engine::Ref<engine::GameObject> fimStripContainerContent;
    engine::Ref<engine::Image> filmStripScroll;
    engine::Ref<engine::Image> BG_Black_Image;
    engine::Ref<engine::GameObject> closeButton;
    engine::Ref<VideoPanel> videoPanel;
    engine::Vector3 OldPos{};
    engine::Vector2 firstPressPos{};
    engine::Vector2 secondPressPos{};
    engine::Vector2 currentSwipe{};
    engine::Vector2 currentNonNormalizedSwipe{};

    void SetControlBar(bool active);
    void SetControlBarUp(bool active);
    void OnShowFilmStripDrag();
    void OnHideFilmStrip();

    // What a swipe from press to release (screen pixels, up positive) asks for: mostly rightwards nothing;
    // more than 10 px up pulls the strip up; mostly downwards pushes it down.
    static Swipe Classify(engine::Vector2 raw);

protected:
    void Start() override;
    void Update() override;

private:
    static constexpr const char* kHideCall = "OnHideFilmStrip";
    void TakeInput(bool on);

    engine::TweenHandle moveBack_;
};
