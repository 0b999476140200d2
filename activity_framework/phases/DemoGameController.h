#pragma once

#include "activity_framework/phases/GameController.h"
#include "engine/core/Ref.h"

namespace com::Merrowin::Core::Example {

// An example game controller. Its SelectedItemId is a plain value of its own, apart from the base's.
class DemoGameController : public GameController {
public:
    static inline engine::Ref<DemoGameController> Instance;

    int SelectedItemId = 0;

protected:
    void Awake() override;
};

}  // namespace com::Merrowin::Core::Example
