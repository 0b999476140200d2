#pragma once

#include <string>
#include <vector>

#include "activity_framework/placeholders/PlaceHolder.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
}
class HairstylePlaceholder;

struct HairColor {
    std::string colorName;
    engine::Color hairColor;
};

// Where a hair colour lands: it tints the kid's hairstyle placeholder, and with it every later style.
class HairColorPlaceHolder : public com::Merrowin::FlowerArrangement::PlaceHolder {
public:
    // Set in the scene.
    engine::Ref<HairstylePlaceholder> placeholder;
    std::vector<HairColor> hairColors;
    engine::Ref<engine::GameObject> HeartEffect;

    void OnItemPlaced(const std::string& itemName) override;
};
