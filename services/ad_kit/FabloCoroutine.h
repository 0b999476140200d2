#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "services/ad_kit/ICoroutineObjService.h"
#include "services/ad_kit/ICoroutineService.h"

namespace brm::coroutines {

// A routine runner on a scene object of its own, kept across scene loads. The generic one, on an object
// named "GENERIC", is made on first use (and again once it was destroyed).
class FabloCoroutine : public engine::Component, public ICoroutineService, public ICoroutineObjService {
public:
    static constexpr const char* GENERIC = "GENERIC";

    static FabloCoroutine* GenericInsance();
    static FabloCoroutine* GetGenericInstance() { return GenericInsance(); }
    // A new runner on a new kept object of that name.
    static FabloCoroutine* GetInstance(const std::string& name);

    engine::Coroutine StartCoroutine(engine::Routine routine) override;
    void StopCoroutine(engine::Coroutine routine) override;
    void StopAllCoroutines() override;
    // Destroys the runner's object (its routines stop with it).
    void Destroy() override;

private:
    static inline engine::Ref<FabloCoroutine> genericInsance;
};

}  // namespace brm::coroutines
