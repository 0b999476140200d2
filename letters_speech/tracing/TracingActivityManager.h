#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class AudioController;

// The tracing picker's entry and back key: names the activity when it opens from the activity selection
// screen, and goes back there.
class TracingActivityManager : public engine::Component {
public:
    static constexpr double kLoaderDelay = 0.5;
    static constexpr const char* kActivitySelection = "ActivitySelection";

    engine::Ref<::AudioController> AudioController;

    void OnEscapePress();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Routine StopLoaderLater();
};
