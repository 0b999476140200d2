/*
 * Fades a switch's on and off graphics to match isOn, then has the audio controller update its
 * settings.
 */
#include "main_menu/parent_area/SettingsItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "ui/audio/MerrowinAudioController.h"

void SettingsItem::OnValueChange() {
    const float on = isOn ? 1.0f : 0.0f;
    for (engine::Graphic* graphic :
         {static_cast<engine::Graphic*>(OffImage.Get()), static_cast<engine::Graphic*>(OffBg.Get()),
          static_cast<engine::Graphic*>(OffText.Get())}) {
        // The off face fades to the opposite alpha: isOn true gives 1 - 1 = 0 here and 1 in the
        // loop below.
        if (graphic) engine::UiTweens::Fade(graphic, 1.0f - on, kFadeSeconds);
    }
    for (engine::Graphic* graphic :
         {static_cast<engine::Graphic*>(OnImage.Get()), static_cast<engine::Graphic*>(OnText.Get())}) {
        if (graphic) engine::UiTweens::Fade(graphic, on, kFadeSeconds);
    }
    if (auto* audio = MerrowinAudioController::Instance()) audio->UpdateSettings();
}
