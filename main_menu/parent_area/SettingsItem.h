#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// One switch of the settings panel: its on and off faces cross-fade when the saved value is shown.
class SettingsItem : public engine::Component {
public:
    static constexpr double kFadeSeconds = 0.1;

    bool isOn = true;
    // Set in the scene.
    engine::Ref<engine::Image> OnImage;
    engine::Ref<engine::Image> OffImage;
    engine::Ref<engine::Image> OffBg;
    engine::Ref<engine::Text> OnText;
    engine::Ref<engine::Text> OffText;

    void OnValueChange();

protected:
    void Start() override { OnValueChange(); }
};
