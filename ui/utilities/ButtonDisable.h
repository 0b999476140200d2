#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

// Makes a button usable again, for a scene's delayed call or animation event after something disabled it.
class ButtonDisable : public engine::Component {
public:
    engine::Ref<engine::Button> button;

    ButtonDisable() { SetReceivesFrameCalls(false); }

    void EnableButton();
};
