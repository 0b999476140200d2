#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Component.h"

namespace engine {
class Image;
}

// A cabin of the main-menu wheel: a tap opens its activity scene, and while a scene load reports
// progress its progress picture fills from its own base value.
class FerrisCabin : public engine::Component {
public:
    static constexpr float kProgressThreshold = 0.1f;

    // Set in the scene.
    std::string sceneName;
    std::string category;  // reported with the load
    engine::Ref<engine::Image> progressImage;
    float baseFillValue = 0.0f;

    // Wired to the cabin's button.
    void OnCabinClicked();

protected:
    void Update() override;
    void LateUpdate() override;
};
