#include "learning_games/learning_panels/BlinkForC.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"

void BlinkForC::ClickEventz() {
    ClickAction = true;
    for (const auto& lid : BlinkControl)
        if (lid) lid->SetColor(EyeColor);
}

void BlinkForC::Update() {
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
    for (const auto& lid : BlinkControl)
        if (lid) lid->SetFillAmount(totalval);
}
