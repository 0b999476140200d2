#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "learning_games/size_sorting/SIZECATEGORY.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

class SizeSortingManager;

// One basket of a size: where copies of its size are dropped and settle, one slot per stage, with a
// look and a hover area per category.
class SizeSoringBoogie : public engine::Component {
public:
    SIZECATEGORY currentObjectCat = SIZECATEGORY::SMALL;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Transform> objectDropPos;
    engine::Ref<engine::Transform> objectPlacedParent;
    std::vector<engine::Ref<engine::Transform>> objectPlacedTransforms;
    std::shared_ptr<const engine::AudioClip> clip;
    engine::Ref<SizeSortingManager> objectDroppingManager;
    std::vector<engine::Ref<engine::GameObject>> categoryTypeObjs;
    float Range = 1.5f;
    std::vector<engine::Ref<engine::GameObject>> targetMouseOverObjects;

    // A tap on the basket: the voices stop and the tag plays.
    void OnClickBasket(const std::string& tag);
    // Shows the category's look and hover area only.
    void ShowCategory(int category);
};
