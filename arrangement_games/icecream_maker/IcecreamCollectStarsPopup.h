#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "ui/popups/Popup.h"

namespace engine {
class GameObject;
}

namespace Merrowin::Game::Popups {

// The treat's stars: the chosen treat shows, a bite is taken out of it a second later, and collecting
// adds five stars to the child's count.
class IcecreamCollectStarsPopup : public Popup {
public:
    static constexpr const char* kBite = "BiteImage";

    // Set in the scene.
    std::vector<engine::Ref<engine::GameObject>> stars;
    // One per treat, each with a child "BiteImage".
    std::vector<engine::Ref<engine::GameObject>> itemList;

    void OnClick_Collect();
    // Counts the game as completed and shows the first `number` stars (none below zero).
    void SetStars(int number);

protected:
    void Start() override;
};

}  // namespace Merrowin::Game::Popups
