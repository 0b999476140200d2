#pragma once

#include <chrono>
#include <memory>

#include "engine/core/Component.h"
#include "engine/scene/Scene.h"
#include "ui/kit/CountdownTimer.h"
#include "ui/pool/FabloPool.h"

namespace Kestrelwood::Common {

// An in-game clock that moves on by whole seconds of physics steps; it drops its timer pool on each scene load.
class TimerManager : public engine::Component {
public:
    using DateTime = std::chrono::sys_time<std::chrono::system_clock::duration>;
    using LocalDateTime = std::chrono::local_time<std::chrono::system_clock::duration>;

    LocalDateTime GetInternalDateTime() const;

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    // Set in the scene.
    CountdownTimer* _countdownTimerPrefab = nullptr;
    bool _runTimer = false;
    std::unique_ptr<Pool::FabloPool> _countdownTimerPool;
    DateTime _internalDateTime{};
    // Kept in double and carried over: single-precision steps of 0.02 fall short of a whole second.
    double _timeval = 0;

private:
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
};

}  // namespace Kestrelwood::Common
