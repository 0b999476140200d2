#pragma once

#include <string>
#include <vector>

#include "activity_framework/tutorial/MenuTutorialController.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace com::Merrowin::Tutorial {

// The flower shop's hand: it drags from the menu to the chosen shop's pots in turn, moving on to the next
// pot with each category used for the first time, and hands every used category on to the menu.
class ArrangementTutorial : public MenuTutorialController {
public:
    struct TutorialEndPosition {
        int id = 0;
        std::vector<engine::Ref<engine::Transform>> endPositions;
    };

    // Set in the scene.
    std::vector<TutorialEndPosition> potPositions;
    int Indexs = 0;
    // The pots still to point at, and the categories used so far.
    std::vector<engine::Ref<engine::Transform>> potPositionsSet;
    std::vector<std::string> TotalMenuItemsString;

    void SetPath(engine::Transform* from, engine::Transform* to) override;
    void OnTutorialButtonCLick() override { MenuTutorialController::OnTutorialButtonCLick(); }
    void StartDragAnim() override;
    // An item of `category` landed on a target under `parent`.
    void OnItemPlaced(const std::string& category, engine::Transform* parent);
    void ChangeTutorialPath(const std::string& category);
    // The hand on the category the menu showed last (the menu places it in the camera's space).
    void PointAtLastShown();
    void PointAtCategory(const std::string& category);
};

}  // namespace com::Merrowin::Tutorial
