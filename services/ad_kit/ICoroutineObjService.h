#pragma once

namespace brm::coroutines {

// A routine runner that lives on a scene object of its own.
class ICoroutineObjService {
public:
    virtual ~ICoroutineObjService() = default;
    virtual void Destroy() = 0;
};

}  // namespace brm::coroutines
