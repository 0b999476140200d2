#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

// The hidden developer switch: five taps, each within ResetDelay seconds of the previous one, switch the
// app's log on and keep that in "LogsEnabled"; a further tap before the count resets switches it off.
// Outside the Merrowin edition it also shows the button that forces ads on ("AdsEnabled").
class LogsButtonClickHandler : public engine::Component {
public:
    static constexpr int kTapsToEnable = 5;
    static constexpr float kDefaultResetDelay = 3.0f;

    int ClickCount = 0;
    engine::Coroutine ResetCoroutine;
    float ResetDelay = kDefaultResetDelay;
    engine::Ref<engine::GameObject> AdsEnableButton;

    void OnClick();
    // Flips the ads switch.
    void OnclickAdsEnable();
    void ChangeAdsStatus(bool Value, bool status);

protected:
    void Start() override;

private:
    engine::Routine ResetAfterDelay();
    void RestartReset();
    void ShowAdsButton(bool shown);
    void SwitchLogsOff();
    static bool IsMerrowinEdition();
};
