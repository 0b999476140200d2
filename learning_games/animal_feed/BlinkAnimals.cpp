#include "learning_games/animal_feed/BlinkAnimals.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"

void BlinkAnimals::OnEnable() {
    StartBlink();
    if (blinkEvery > 0) InvokeRepeating("StartBlink", blinkEvery, blinkEvery, [this] { StartBlink(); });
}

void BlinkAnimals::Start() { sp = this; }

void BlinkAnimals::StartBlink() {
    ClickAction = true;
    for (auto& lid : BlinkControl) {
        if (lid) lid->SetColor(EyeColor);
    }
}

void BlinkAnimals::Update() {
    if (!ClickAction) return;
    const float step = EyeBlinkSpeed * static_cast<float>(engine::Time::DeltaTime());
    if (EyeOpen) {
        totalval += step;
        if (totalval > 1) {
            totalval = 1;
            EyeOpen = false;
        }
    } else {
        totalval -= step;
        if (totalval < 0) {
            totalval = 0;
            EyeOpen = true;
            ClickAction = false;
        }
    }
    for (auto& lid : BlinkControl) {
        if (lid) lid->SetFillAmount(totalval);
    }
}
