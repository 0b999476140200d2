/*
 * Shows and hides the film strip by two routes that share one sequence handle and one canvas
 * group. The control bar route fades the group in, holds it for activeDuration and fades it out.
 * The swipe route judges a touch from press to release, slides the strip up to showPos and later
 * returns it to OldPos. SetControlBar and SetControlBarUp each kill the running sequence before
 * building their own, so that no two of them drive the alpha at once. Start records OldPos, which
 * the return move needs.
 */
#include "media/videos/FilmStripController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "media/videos/VideoPanel.h"

// The tests run in order, so a direction more than 0.5 to the right is refused before the upward
// test. Upward travel is measured in raw pixels: (-30, 40) has length 50 and direction (-0.6,
// 0.8), and 40 exceeds 10, so the strip shows. (0, -20) gives (0, -1) and hides it; (-40, -30)
// gives (-0.8, -0.6) and does nothing.
FilmStripController::Swipe FilmStripController::Classify(engine::Vector2 raw) {
    const float length = std::hypot(raw.x, raw.y);
    // A tap without movement has length 0; the zero vector avoids the division and ends as None.
    const engine::Vector2 swipe =
        length > 0.00001f ? engine::Vector2{raw.x / length, raw.y / length} : engine::Vector2{0, 0};
    if (swipe.x > 0.5f) return Swipe::None;
    if (swipe.x > -1.0f && raw.y > 10.0f) return Swipe::ShowStrip;
    if (swipe.x >= -0.5f && swipe.y < -0.5f) return Swipe::HideStrip;
    return Swipe::None;
}

void FilmStripController::Start() {
    // Taken before a swipe has moved the strip, as each hide tweens back to this place.
    if (filmStripContainer) OldPos = filmStripContainer->GetTransform()->Position();
    // A phone's model name decides another pulled-up place; a desktop has none.
    if (closeButton) closeButton->SetActive(false);
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    if (canvasGroup) canvasGroup->SetAlpha(0);
}

void FilmStripController::TakeInput(bool on) {
    if (!canvasGroup) return;
    canvasGroup->SetInteractable(on);
    canvasGroup->SetBlocksRaycasts(on);
}

void FilmStripController::SetControlBar(bool active) {
    controlsSeq.Kill();
    if (!canvasGroup) return;
    auto sequence = engine::TweenManager::Current().CreateSequence();
    // Input is switched on only after the fade-in and off only after the fade-out. With the
    // default hold the run takes 0.5 + 5.5 + 0.5 = 6.5 s; when inactive, just the fade-out is
    // built.
    if (active) {
        sequence.Append(engine::UiTweens::Fade(canvasGroup.Get(), 1, kFade))
            .AppendCallback([this] { TakeInput(true); })
            .AppendInterval(activeDuration);
    }
    sequence.Append(engine::UiTweens::Fade(canvasGroup.Get(), 0, kFade)).AppendCallback([this] { TakeInput(false); });
    controlsSeq = sequence;
    controlsSeq.Play();
}

void FilmStripController::SetControlBarUp(bool active) {
    controlsSeq.Kill();
    // A return move still running would pull the strip against the upward tween.
    moveBack_.Kill();
    if (!active || !canvasGroup || !filmStripContainer) return;
    auto sequence = engine::TweenManager::Current().CreateSequence();
    sequence.Append(engine::UiTweens::AnchorPosY(filmStripContainer.Get(), static_cast<float>(showPos), kFade))
        .AppendCallback([this] {
            // The killed sequence may have left the alpha part-way or at 0, so it is set outright.
            canvasGroup->SetAlpha(1);
            TakeInput(true);
        })
        .AppendInterval(activeDuration)
        .Append(engine::UiTweens::Fade(canvasGroup.Get(), 0, kFade))
        .AppendCallback([this] { TakeInput(false); });
    controlsSeq = sequence;
    controlsSeq.Play();
}

void FilmStripController::OnShowFilmStripDrag() {
    // Set before SetControlBarUp, which reads it while building the hold.
    activeDuration = kPulledUpSeconds;
    SetControlBarUp(true);
    // A second pull restarts the 9 s; the earlier timer would otherwise push the strip down too
    // soon.
    CancelInvoke(kHideCall);
    Invoke(kHideCall, kPulledUpSeconds, [this] { OnHideFilmStrip(); });
    if (closeButton) closeButton->SetActive(true);
    if (filmStripScroll) {
        filmStripScroll->SetEnabled(true);
        filmStripScroll->SetRaycastTarget(false);
    }
    if (fimStripContainerContent) {
        auto* fitter = fimStripContainerContent->GetComponent<engine::ContentSizeFitter>();
        // Added on the first pull if absent, then found again by later ones.
        if (!fitter) fitter = fimStripContainerContent->AddComponent<engine::ContentSizeFitter>();
        fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    }
    if (BG_Black_Image) BG_Black_Image->SetRaycastTarget(false);
}

void FilmStripController::OnHideFilmStrip() {
    if (BG_Black_Image) BG_Black_Image->SetRaycastTarget(true);
    if (filmStripScroll) filmStripScroll->SetRaycastTarget(true);
    // The next SetControlBar(true) holds for 2.5 s.
    activeDuration = kPushedDownSeconds;
    if (filmStripContainer) {
        if (auto* own = filmStripContainer->GetGameObject()->GetComponent<engine::Image>()) own->SetEnabled(false);
    }
    if (filmStripScroll) filmStripScroll->SetEnabled(false);
    // Back at once, beside the running fade: appended to that sequence it would wait for its end.
    moveBack_.Kill();
    if (filmStripContainer)
        moveBack_ = engine::TransformTweens::Move(filmStripContainer->GetTransform(), OldPos, kFade);
    if (closeButton && closeButton->ActiveSelf()) closeButton->SetActive(false);
}

void FilmStripController::Update() {
    auto* input = engine::Input::Current();
    if (!input || input->TouchCount() == 0 || !videoPanel || !videoPanel->IsViewActive()) return;
    const auto& touch = input->GetTouch(0);
    // Only touch 0 counts, and the swipe is judged once, on release, against this stored place.
    if (touch.phase == engine::TouchPhase::Began) firstPressPos = touch.position;
    if (touch.phase != engine::TouchPhase::Ended) return;
    secondPressPos = touch.position;
    currentNonNormalizedSwipe = {secondPressPos.x - firstPressPos.x, secondPressPos.y - firstPressPos.y};
    const float length = std::hypot(currentNonNormalizedSwipe.x, currentNonNormalizedSwipe.y);
    currentSwipe = length > 0.00001f
                       ? engine::Vector2{currentNonNormalizedSwipe.x / length, currentNonNormalizedSwipe.y / length}
                       : engine::Vector2{0, 0};
    switch (Classify(currentNonNormalizedSwipe)) {
        case Swipe::ShowStrip:
            OnShowFilmStripDrag();
            break;
        case Swipe::HideStrip:
            OnHideFilmStrip();
            break;
        case Swipe::None:
            break;
    }
}
