#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class LearningWheelActivity;
class RollerCoasterCabin;

// The strip of cabins both wheels build: a cabin per panel, named by the panel's index, showing its label
// and thumbnail at the panel's place in the strip.
class CabinStrip {
public:
    using Prefab = std::function<RollerCoasterCabin*(engine::Transform* parent)>;

    // The shown cabin of panel `index` under `content`, or nullptr where the prefab or the panel is missing.
    static RollerCoasterCabin* Spawn(const Prefab& prefab, engine::Transform* content, LearningWheelActivity* panel,
                                     std::size_t index);
    // The panel index a cabin's name holds; 0 when it holds none.
    static int IndexOf(const engine::GameObject& cabin);
    // "DomesticAnimals" reads "Domestic Animals".
    static std::string Label(std::string panelName);
};
