/*
 * Runs one countdown at a time as a coroutine and reports it through two callbacks.
 * StartCountDownTimer gives each count its own number, and CountDown lowers downTimer by frame
 * time or by whole seconds. OnApplicationPause works on the same field, so a running count picks
 * up the shortened value at its next step.
 */
#include "ui/kit/CommonTimer.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/core/World.h"

namespace Toyhouse::Pool {
namespace {

std::string LocalDateTimeText() {
    using namespace std::chrono;
    // Cut to whole seconds first, so the time of day splits up without a fraction.
    const auto now = floor<seconds>(engine::Time::LocalNow());
    const auto day = floor<days>(now);
    const year_month_day date{day};
    const hh_mm_ss time{now - day};
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u %02ld:%02ld:%02ld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long>(time.hours().count()), static_cast<long>(time.minutes().count()),
                  static_cast<long>(time.seconds().count()));
    return buffer;
}

}  // namespace

CommonTimer* CommonTimer::Create() {
    auto* object = engine::GameObject::Create("CommonTimer");
    auto* timer = object->AddComponent<CommonTimer>();
    // _instance refers to the newest timer from here on.
    _instance = engine::Ref<CommonTimer>(timer);
    engine::GameObject::DontDestroyOnLoad(object);
    return timer;
}

void CommonTimer::StartCountDownTimer(float delay, bool isLerp, std::function<void(float)> OnTimerUpdate,
                                      std::function<void()> OnTimeOut) {
    if (running_) StopCoroutine(running_);
    running_ = StartCoroutine(CountDown(++starts_, delay, isLerp, std::move(OnTimerUpdate), std::move(OnTimeOut)));
}

engine::Routine CommonTimer::CountDown(std::uint64_t start, float delay, bool isLerp,
                                       std::function<void(float)> OnTimerUpdate, std::function<void()> OnTimeOut) {
    downTimer = delay;
    while (true) {
        // A delay of 2 with isLerp off reports 2, 1 and 0, a second apart, then times out.
        if (OnTimerUpdate) OnTimerUpdate(downTimer);
        // The update callback may have started another count, which now owns downTimer; the old
        // one leaves without calling its OnTimeOut.
        if (start != starts_) co_return;
        if (!(downTimer > 0)) {
            if (OnTimeOut) OnTimeOut();
            co_return;
        }
        // Frames go on while the app is paused; the resume takes the time away off once, so the count
        // itself stands still meanwhile.
        if (isLerp) {
            co_await engine::Wait::EndOfFrame();
            if (!GetWorld().Paused()) downTimer -= static_cast<float>(engine::Time::DeltaTime());
        } else {
            co_await engine::Wait::Realtime(1);
            if (!GetWorld().Paused()) downTimer -= 1;
        }
    }
}

void CommonTimer::OnApplicationPause(bool paused) {
    double now = engine::Time::RealtimeSinceStartup();
    if (paused) {
        appQuitTimeStr = LocalDateTimeText();
        appminimizeTime = static_cast<float>(now);
        engine::Log::AppInfo("OnApplicationPause Time : " + std::to_string(appminimizeTime));
        return;
    }
    // Without time left there is nothing to shorten.
    if (!(downTimer > 0)) return;
    float away = std::fabs(static_cast<float>(now) - appminimizeTime);
    engine::Log::AppInfo("OnApplicationResume Time : " + std::to_string(now) + " minimize duration " +
                         std::to_string(away));
    // Only whole seconds come off: 7.8 seconds away turn 10 into 3. An absence longer than the
    // rest gives 0, never less.
    downTimer = std::fmax(0.0f, downTimer - std::floor(away));
}

}  // namespace Toyhouse::Pool
