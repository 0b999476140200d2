#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Routine.h"

namespace Kestrelwood::Common {

// A countdown in whole real seconds.
class CountdownTimer : public engine::Component {
public:
    std::uint64_t RemainigTime() const { return downTimer; }
    // A new start replaces a count still running, so two counts never step the same value.
    void StartCountDownTimer(std::uint64_t delay, std::function<void(std::uint64_t)> OnTimerUpdate,
                             std::function<void()> OnTimeOut);
    void Reset();

    void OnApplicationPause(bool paused) override;

    std::string appQuitTimeStr;
    float appminimizeTime = 0;

private:
    engine::Routine CountDown(std::uint64_t delay, std::function<void(std::uint64_t)> OnTimerUpdate,
                              std::function<void()> OnTimeOut);

    std::uint64_t downTimer = 0;
    engine::Coroutine running_;
};

}  // namespace Kestrelwood::Common
