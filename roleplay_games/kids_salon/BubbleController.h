#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// The foam on one kid's hair: all of it shown once the shampoo is done, all of it rinsed by the shower.
// A finished tool also finishes the spots the finger missed, so the kid leaves the cleaning clean.
class BubbleController : public engine::Component {
public:
    // Set in the scene.
    std::vector<engine::Ref<engine::Image>> enableItems;
    std::vector<engine::Ref<engine::GameObject>> dirt;
    std::vector<engine::Ref<engine::Image>> water;
    std::vector<engine::Ref<engine::Image>> frizz;
    std::vector<engine::Ref<engine::Image>> shine;

    static BubbleController* Of(engine::GameObject* root);
    void ShowAllBubbles();
    void HidelAlllBubbles();
    // What the tool leaves on every spot once its countdown ran out.
    void FinishTool(const std::string& tool);
};
