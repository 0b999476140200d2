#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// The state speech practice's two screens share, and the pulse of the presented picture.
class SpeechMainController : public engine::Component {
public:
    engine::Ref<engine::GameObject> targetObject;
    engine::Ref<engine::GameObject> hi_Obj;
    engine::Ref<engine::GameObject> mainScreen, targetScreen;
    int targetIndex = 0;
    bool isEnteringFirstTime = true;
    bool isCompleted = false;
    bool isFailed = false;
    bool isFromTargetScreen = false;
    bool isTargetOn = false;
    float pulseSpeed = 1, maxScale = 0.8f, minScale = 0.6f;
    bool isPulsing = false;
    engine::Ref<engine::GameObject> ShowMouthObj, ShowStaticMouthObj;

    // The triangle wave of the pulse at `time`: 0 to 1 in the first unit, back to 0 in the second.
    static float Triangle(double time);
    // The showing pose talks or is still.
    void ShowTalking(bool talking);

protected:
    void Start() override;
    void Update() override;
};
