#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/utilities/ICoroutineService.h"

// A scene object "CoroutineRunner" whose component runs routines for others. The shared one is made on
// first use and made again once a scene load has taken it away.
class CoroutineService : public engine::Component, public ICoroutineService {
public:
    static constexpr const char* kObjectName = "CoroutineRunner";

    static CoroutineService* GetGenericInstance();
    // Another runner of its own, for routines that must stop apart from the shared ones.
    static CoroutineService* GetNewInstance();

    engine::Coroutine StartCoroutine(engine::Routine routine) override;
    void StopCoroutine(engine::Coroutine routine) override;

private:
    static inline engine::Ref<CoroutineService> instance_;
};
