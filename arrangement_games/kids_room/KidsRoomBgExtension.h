#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

// The strip that carries the wall on past the room's frame always shows the current wallpaper.
class KidsRoomBgExtension : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Image> bgExtensionImage;

protected:
    void Update() override;
};
