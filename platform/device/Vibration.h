#pragma once

#include "platform/support/RecordedService.h"

namespace engine {
class World;
}

namespace platform {

// The device's vibration. A desktop has no motor, so every call is only recorded.
class Vibration : public RecordedService {
public:
    static constexpr int kDefaultMilliseconds = 400;

    explicit Vibration(engine::World& world);

    void Vibrate();
    void VibrateFor(int milliseconds);
    void Cancel();
};

}  // namespace platform
