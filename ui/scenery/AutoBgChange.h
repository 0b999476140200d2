#pragma once

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

// In the Merrowin edition, shows the edition's background picture on this object's image (or raw image)
// when it starts; the other edition keeps the picture the scene placed.
class AutoBgChange : public engine::Component {
public:
    static constexpr const char* kMissingLog =
        "Image component, RawImage component, or MerrowinBG sprite is null. Make sure they are assigned properly.";

    engine::SpritePtr MerrowinBG;

protected:
    void Start() override;
};
