/*
 * Shows once how the game works: the fuse fills as if drawn, waits, then burns back and ends in a
 * blast. Update does the filling, a delayed call starts the burn, and a repeating Drain empties
 * the fuse until it cancels itself. Both directions go through SetFill, which keeps the amount and
 * the image in step.
 */
#include "learning_games/sparkling_lines/TutorialLineMove.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void TutorialLineMove::Start() {
    if (const auto* rect = fillImage ? engine::RectTransform::Of(fillImage->GetGameObject()) : nullptr) {
        originalStartPosition = rect->Position();
        originalEndPosition = originalStartPosition + engine::Vector3{rect->WorldRect().width, 0, 0};
    }
    if (TutHand) TutHand->SetActive(true);
    SetFill(0);
    isFilling = true;
}

void TutorialLineMove::Update() {
    if (!isFilling) return;
    // At a speed of 1 the fuse fills in one second.
    SetFill(fillAmount + fillSpeed * static_cast<float>(engine::Time::DeltaTime()));
    if (fillAmount < 1) return;
    isFilling = false;
    Invoke("StartBurnBack", displayDuration, [this] { StartBurnBack(); });
}

void TutorialLineMove::StartBurnBack() {
    burningBack_ = true;
    if (Bright) Bright->SetActive(true);
    if (engine::AudioSource* source = aSource.Get(); source && drawAudio) {
        source->SetClip(drawAudio);
        source->SetLoop(true);
        source->Play();
    }
    // The step and its interval both follow the frame time of this moment, so the drain takes 1 / speed
    // seconds whatever the frame rate.
    const double step = fillSpeed * engine::Time::DeltaTime();
    // A zero frame time would give a zero interval, so 1/60 second stands in for it.
    InvokeRepeating("Drain", step, step > 0 ? step : 1.0 / 60, [this] { Drain(); });
}

void TutorialLineMove::Drain() {
    SetFill(fillAmount - fillSpeed * static_cast<float>(engine::Time::DeltaTime()));
    if (Bright && fillImage) {
        // The spark rides the burning end of the fuse.
        const auto* rect = engine::RectTransform::Of(fillImage->GetGameObject());
        const float along = rect ? rect->WorldRect().width : 0;
        // Relative to the fuse's stored position, a full fuse puts the spark half a width to the
        // right, 0.5 puts it in the middle and 0 half a width to the left.
        Bright->GetTransform()->SetPosition(originalStartPosition + engine::Vector3{along * (fillAmount - 0.5f), 0, 0});
    }
    if (fillAmount > 0) return;
    CancelInvoke("Drain");
    burningBack_ = false;
    if (Bright) Bright->SetActive(false);
    if (BlastEffect) BlastEffect->SetActive(true);
    if (engine::AudioSource* source = aSource.Get()) {
        // The looping whoosh has to be stopped first, as nothing else here ends it.
        source->Stop();
        source->SetLoop(false);
        if (blastAudio) source->PlayOneShot(blastAudio);
    }
    if (TutHand) TutHand->SetActive(false);
    if (fillImage) fillImage->GetTransform()->SetPosition(originalStartPosition);
}

void TutorialLineMove::SetFill(float amount) {
    // Clamping makes the amount land exactly on 0 or 1, the values that end the drain and the
    // fill: 0.99 + 0.016 becomes 1.
    fillAmount = std::clamp(amount, 0.0f, 1.0f);
    if (fillImage) fillImage->SetFillAmount(fillAmount);
}
