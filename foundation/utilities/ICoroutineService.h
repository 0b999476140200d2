#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/Routine.h"

// Runs and stops routines for code that is no component.
class ICoroutineService {
public:
    virtual ~ICoroutineService() = default;
    virtual engine::Coroutine StartCoroutine(engine::Routine routine) = 0;
    virtual void StopCoroutine(engine::Coroutine routine) = 0;
};
