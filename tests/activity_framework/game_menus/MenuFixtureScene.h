#pragma once

#include <array>
#include <string>
#include <vector>

#include "activity_framework/drag_drop/ItemDragHandler2.h"
#include "activity_framework/placeholders/PlaceHolder.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
namespace com::Merrowin::BakeryArrangement {
class SubMenuController;
}
namespace com::Merrowin::Core {
class GameController;
class GameHUDManager;
}  // namespace com::Merrowin::Core
namespace com::Merrowin::Core {
class LockableMenuController;
}

// A small arrangement game built as a game's scene builder builds one: a column of three categories
// (only the first open), the sub-menu panel whose items the child drags onto the three targets of the
// play area, the overlay with its Done button. The game's own drag handler and targets write what
// happens to a journal the test owns.
class MenuFixtureScene {
public:
    struct Category {
        const char* name;
        std::vector<const char*> items;
    };
    static inline const std::array<Category, 3> kCategories{{
        {"Fruit", {"Apple", "Banana"}},
        {"Toys", {"Ball", "Kite"}},
        {"Pets", {"Cat", "Dog", "Fish", "Bird"}},
    }};
    // Targets are named after their category with a word of their own, as game scenes name them.
    static constexpr std::array<const char*, 3> kTargets{"Fruit Bowl", "Toys Shelf", "Pets Basket"};
    // The game's own acceptance distance, in canvas pixels (the overlay canvas is the world here).
    static constexpr float kSnapDistance = 60.0f;

    using Journal = std::vector<std::string>;

    // The guided order of most games, or the kids room's counting column.
    enum class Menu { Guided, KidsRoom };
    struct Options {
        Menu menu = Menu::Guided;
        // Empty: kCategories, only the first open.
        std::vector<Category> categories;
    };

    // The game's drop rules on the framework's handler: a hit tells the target and the menu, a miss
    // shakes the board; the copy goes either way.
    class DropHandler : public com::Merrowin::Core::Example::ItemDragHandler2 {
    public:
        Journal* journal = nullptr;
        void OnPointerUp(engine::GameObject* carried) override;
    };

    class Target : public com::Merrowin::FlowerArrangement::PlaceHolder {
    public:
        Journal* journal = nullptr;
        void OnItemPlaced(const std::string& itemName) override;
    };

    struct Built {
        engine::Ref<com::Merrowin::Core::LockableMenuController> menu;
        engine::Ref<com::Merrowin::BakeryArrangement::SubMenuController> subMenu;
        engine::Ref<com::Merrowin::Core::GameController> game;
        engine::Ref<com::Merrowin::Core::GameHUDManager> hud;
        engine::Ref<engine::GameObject> board;
        engine::Ref<engine::GameObject> menuColumn;
        std::vector<engine::Ref<engine::GameObject>> targets;
    };

    static Built Build(Journal* journal);
    static Built Build(Journal* journal, const Options& options);
};
