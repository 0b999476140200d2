#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Kestrelwood::Common {

// The stand-in avatar and upload images, made from the "DefaultResources" template on first use.
class DefaultResources : public engine::Component {
public:
    static constexpr const char* kResourcePath = "DefaultResources";

    // nullptr (with one log line) when the template is missing or holds no DefaultResources.
    static DefaultResources* Instance();

    const std::shared_ptr<engine::Texture>& DefaultAvtar() const { return upload; }
    const std::shared_ptr<engine::Sprite>& GetDefaultAvtar() const { return defaultAvtar; }

    // Set by the template.
    std::shared_ptr<engine::Sprite> defaultAvtar;
    std::shared_ptr<engine::Texture> upload;

    static inline engine::Ref<DefaultResources> _instance;
};

}  // namespace Kestrelwood::Common
