#pragma once

#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "ui/hints/HintPulse.h"

namespace engine {
class GameObject;
}

// The hint of a game's bottom item row: 1.5 s after the finger leaves the items, the first item that can
// still be dragged pulses; a press on an item (MerrowinDrag::sp's Clicked) or a sideways scroll stops it.
class BottomMenuItemAnimation : public engine::Component {
public:
    static inline engine::Ref<BottomMenuItemAnimation> instance;

    static constexpr double kRandomizationDelay = 0.2;
    static constexpr double kStartDelay = 1.5;
    static constexpr double kLayoutDelay = 0.2;
    // Games whose row is hinted from its first child and laid out by hand while the hint runs.
    static constexpr std::array<std::string_view, 2> kFirstChildScenes = {"VehicleAssemblyNew", "FarmAnimals"};

    // Set in the scene.
    engine::Ref<engine::GameObject> ContentParentObj;  // the horizontal item row
    int id = 0;
    bool FirstClick = true;    // true: a pulse was started
    bool SecondClick = false;  // true: a pulse is scheduled or running
    engine::Ref<engine::GameObject> randomObject;
    engine::Vector3 StarAnimPos = HintPulse::kDefaultSwing;
    engine::Vector3 EndAnimPos = HintPulse::kDefaultRest;
    engine::Vector3 ResetPos = HintPulse::kDefaultRest;
    float Speed = HintPulse::kDefaultSeconds;

    void RandomizationOfChild();
    void StartAnim();
    void DelayForAnim();
    void StopAnimation();

    static bool IsFirstChildScene();

protected:
    void Start() override;
    void Update() override;

private:
    void SetHorizontalLayout(bool enabled);

    HintPulse pulse_;
};
