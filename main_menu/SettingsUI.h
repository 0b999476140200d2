#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/RunReset.h"

// The parent area's settings panel. So far the notification the audio players follow: raised when the
// panel starts and after each switch click, once the switch is in the state record.
class SettingsUI : public engine::Component {
public:
    static inline engine::Event<> OnBoolValueChanged;
    static inline const engine::RunReset runReset_ = engine::RunReset::Restoring(OnBoolValueChanged);
};
