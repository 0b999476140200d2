#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class AudioClip;
class Image;
class Transform;
}  // namespace engine

// A wagon of the train, painted in one colour, with a slot for the egg of each stage.
class BoogieObject : public engine::Component {
public:
    static constexpr const char* kDropSuffix = "Wagon";

    engine::Ref<engine::Image> frontPart;
    engine::Ref<engine::Image> topPart;
    engine::Color currentColor;
    engine::Ref<engine::Transform> eggDropTransform;
    engine::Ref<engine::Transform> eggPlacedParent;
    std::vector<engine::Ref<engine::Transform>> eggPlacedTransforms;
    std::shared_ptr<const engine::AudioClip> clip;

    void SetColor(engine::Color color, std::shared_ptr<const engine::AudioClip> name);
    // A tap on the wagon says its colour.
    void OnClicked();
};
