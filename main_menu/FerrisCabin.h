#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Component.h"

namespace engine {
class Image;
}

// A cabin of the main-menu wheel: a tap opens its activity scene, and while that load reports progress
// the tapped cabin's progress picture fills from its own base value. Once a cabin's tap has started a
// load, the menu's cabins take no more taps.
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

private:
    // The cabin whose tap started the load; empty once the menu it belongs to has gone.
    static inline engine::Ref<FerrisCabin> tapped_;
};
