#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class RollerCoasterCabin;
class LearningWheelActivity;
class AudioController;
struct SoundCategories;

// Builds the scene "LearningWheelActivity": the cabin strip, the seventeen learning panels, the Sounds
// panel's group strip and the back button. The sounds wheel reuses its parts.
class LearningWheelScene {
public:
    static constexpr const char* kName = "LearningWheelActivity";
    static void Build();

    // Parts both wheels use.
    struct Frame {
        engine::GameObject* root = nullptr;
        engine::Transform* canvas = nullptr;
        engine::Vector2 size;
        bool portrait = false;
    };
    static Frame MakeFrame(const char* name, engine::Color sky);
    static RollerCoasterCabin* MakeCabin(engine::Transform* parent);
    static engine::GameObject* RoundButton(const char* name, engine::Transform* parent, const char* emoji,
                                           engine::Vector2 anchor, engine::Vector2 position, engine::Color fill);
    // The strip of cabins: a horizontal scroll view over `parent`, `rows` cabins high, filled down each column.
    struct Strip {
        engine::GameObject* view = nullptr;
        engine::GameObject* content = nullptr;
    };
    static Strip MakeStrip(engine::Transform* parent, engine::Vector2 position, float width, int rows = 1);
    static AudioController* MakeSounds(engine::Transform* root, const std::vector<std::string>& tags);
    // The four sound groups' items, made under `parent` at their group's place (nullptr: not placed).
    static std::vector<SoundCategories> MakeSoundGroups(engine::Transform* parent, bool portrait, float cell);
};
