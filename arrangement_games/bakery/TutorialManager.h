#pragma once

#include <string>
#include <vector>

#include "activity_framework/tutorial/MenuTutorialController.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The bakery's hand: while the tutorial runs it shows the next ingredient on the way to the bowl (only that
// one can then be picked up), and in the decoration the spot of the open category. A placed category is
// passed on to the bakery's menu, which opens the next one.
class TutorialManager : public MenuTutorialController {
public:
    struct TutorialFlow {
        int itemId = 0;
        engine::Ref<engine::GameObject> selectionItem;
        // The ingredients in the order the hand shows them.
        std::vector<engine::Ref<engine::GameObject>> ingredients;
    };
    struct TutorialEndPositionAsMenu {
        int menuId = 0;
        std::vector<engine::Ref<engine::Transform>> endPositions;
    };
    struct MainItemForTutorial {
        int gameId = 0;
        std::vector<TutorialEndPositionAsMenu> _placementPositions;
    };

    static inline engine::Ref<TutorialManager> instance;

    // Set in the scene, one per bake.
    std::vector<TutorialFlow> tutorialFlow;
    std::vector<MainItemForTutorial> _items;
    std::vector<engine::Ref<engine::Transform>> _placementPositionsSet;
    std::vector<std::string> TotalMenuItemsString;
    int selectedItemId = 0;
    int index = 0;

    void StartTutorialForBakery();
    void ChangeIngredientForMove() { RemoveUnActiveObjects(); }
    void RemoveUnActiveObjects();
    // The path between two scene objects, whichever canvas they are drawn on: the hand glides on the
    // overlay between their places on the screen.
    void SetPath(engine::Transform* from, engine::Transform* to) override;
    void StartDragAnim() override;
    void ChangeTutorialPath(const std::string& itemName);
    void OnItemPlaced(const std::string& categoryName, engine::GameObject* target);
    void OnClick_Tutotrial();
    void Enable_Tutorial();

protected:
    void AwakeChild() override;
    void OnEnable() override;

private:
    engine::Transform* Proxy(engine::Ref<engine::Transform>& proxy, const char* name, const engine::Transform* at);
    engine::Ref<engine::Transform> from_;
    engine::Ref<engine::Transform> to_;
};
