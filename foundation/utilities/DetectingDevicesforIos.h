#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Shows the phone variant of a layout when it starts; the tablet variant is left as the scene placed it.
class DetectingDevicesforIos : public engine::Component {
public:
    engine::Ref<engine::GameObject> Iphone;
    engine::Ref<engine::GameObject> Ipad;

protected:
    void Start() override {
        if (Iphone) Iphone->SetActive(true);
    }
};
