#pragma once

#include <vector>

namespace engine {
class GameObject;
class ScrollRect;
class Transform;
}  // namespace engine

namespace MainMenuTable {
struct EditionLook;
}

// Builds the landscape of the main menu: the sky with its painter and night stars, the hill layers that
// move with the scroll, and the edition's tap toys between the wheels (under them on a narrow screen).
class MainMenuScenery {
public:
    struct Layers {
        engine::GameObject* backdrop = nullptr;
        std::vector<engine::GameObject*> backgrounds;  // far to near
    };

    static Layers BuildBackdrop(engine::Transform* canvas, const MainMenuTable::EditionLook& look);
    // `anchors`: for each toy slot, the x in the wheels' row it is placed around; `skyShift` moves the sky's toys
    // aside (out from under a button above the wheel).
    static void BuildToys(engine::Transform* row, const std::vector<float>& anchors, bool merrowin,
                          const Layers& layers, engine::ScrollRect* scroll, float skyShift = 0);
};
