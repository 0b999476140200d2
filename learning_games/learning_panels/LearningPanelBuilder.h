#pragma once

#include <span>
#include <string>

#include "engine/math/Vector2.h"
#include "learning_games/learning_panels/LearningPanelsTable.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class LearningWheelActivity;

// Makes the learning panels of the sample content: a panel object named after its category, its items as
// art-kit pictures on cards (a grid sized to the area), each with its outline effect and, for animal faces,
// eyelids that blink. The items become buttons when the panel first runs.
class LearningPanelBuilder {
public:
    static constexpr float kMaxCell = 190;
    static constexpr float kSpacing = 18;

    // A panel over `parent`, inactive; its items fill a grid of `area` below the title.
    static LearningWheelActivity* Build(engine::Transform* parent, const LearningPanelsTable::Panel& panel,
                                        engine::Vector2 area);
    // One item card of `cell` size under `parent`, named after the item.
    static engine::GameObject* Item(engine::Transform* parent, const LearningPanelsTable::Item& item, float cell,
                                    engine::Color tint);
    // The largest square cell and its column count that fit `count` items into `area`.
    struct Grid {
        int columns = 1;
        float cell = 0;
    };
    static Grid FitGrid(int count, engine::Vector2 area, float spacing = kSpacing, float maxCell = kMaxCell);
    // The cabin label of a panel name: "DomesticAnimals" reads "Domestic Animals".
    static std::string Label(std::string name);
};
