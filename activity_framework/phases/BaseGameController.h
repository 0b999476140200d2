#pragma once

#include "activity_framework/phases/GameController.h"

namespace com::Merrowin::Core {

// The base of the arrangement, cooking, salon, vehicle and phone game controllers: the chosen variant is
// also told to the app-wide activity tracker, when there is one.
class BaseGameController : public GameController {
public:
    void SetSelectedItemId(int value) override;

protected:
    void AwakeChild() override { GameController::AwakeChild(); }
};

}  // namespace com::Merrowin::Core
