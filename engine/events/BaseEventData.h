#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

// What every UI event carries: the selected object and whether a handler has used the event up.
class BaseEventData {
public:
    virtual ~BaseEventData() = default;

    bool Used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }

    Ref<GameObject> selectedObject;

private:
    bool used_ = false;
};

}  // namespace engine
