#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Toyhouse::Pool {

// A countdown in float seconds that survives scene loads and takes time spent in the background off.
class CommonTimer : public engine::Component {
public:
    // Every call makes a new timer object.
    static CommonTimer* Create();

    float RemainingTime() const { return downTimer; }
    // A new start replaces a count still running, so two counts never step the same value.
    void StartCountDownTimer(float delay, bool isLerp, std::function<void(float)> OnTimerUpdate,
                             std::function<void()> OnTimeOut);

    void OnApplicationPause(bool paused) override;

    static inline engine::Ref<CommonTimer> _instance;
    float downTimer = 0;
    std::string appQuitTimeStr;
    float appminimizeTime = 0;

private:
    engine::Routine CountDown(std::uint64_t start, float delay, bool isLerp, std::function<void(float)> OnTimerUpdate,
                              std::function<void()> OnTimeOut);

    engine::Coroutine running_;
    std::uint64_t starts_ = 0;  // a count started from inside a callback outdates the one that called it
};

}  // namespace Toyhouse::Pool
