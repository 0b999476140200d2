#pragma once

#include <string>

#include "activity_framework/placeholders/CommonPlaceHolder.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
}

// The kid's hair: one of its hairstyles shows, drawn in the hair colour chosen last, which stays for the
// rest of the scene so a style chosen later takes it too.
class HairstylePlaceholder : public CommonPlaceHolder {
public:
    // Set in the scene.
    engine::Ref<engine::GameObject> CircleEffect;
    engine::Color hairTint = engine::Color::White();

    void OnItemPlaced(const std::string& itemName) override;
    // The style showing now, or nullptr.
    engine::GameObject* CurrentStyle() const;
    void Tint(const engine::Color& color);
};
