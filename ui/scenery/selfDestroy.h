#pragma once

#include "ui/scenery/AutoDestroyGameObject.h"

// As AutoDestroyGameObject, but a timed destroy removes the whole hierarchy from its root.
class selfDestroy : public AutoDestroyGameObject {
protected:
    engine::GameObject* ObjectToDestroy() const override;
};
