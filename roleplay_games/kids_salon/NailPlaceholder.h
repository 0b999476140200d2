#pragma once

#include <string>

#include "activity_framework/placeholders/CommonPlaceHolder.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// The kid's nails: the nail art dropped last shows, with a sparkle when the camera is not close.
class NailPlaceholder : public CommonPlaceHolder {
public:
    engine::Ref<engine::GameObject> NailEffect;

    void OnItemPlaced(const std::string& itemName) override;
};
