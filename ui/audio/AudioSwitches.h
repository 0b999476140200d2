#pragma once

#include "engine/core/Event.h"
#include "engine/core/RunReset.h"

// Where the audio players hear that the Sound or Music switch may have changed, so they read the state record
// again. The parent area's settings panels raise it (as SettingsUI::OnBoolValueChanged) when they start and after
// each switch click, once the switch is in the record.
class AudioSwitches {
public:
    static inline engine::Event<> Changed;

private:
    static inline const engine::RunReset runReset_ = engine::RunReset::Restoring(Changed);
};
