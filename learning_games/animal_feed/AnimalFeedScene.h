#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Builds the scene "AnimalFeed": the meadow, the animal's place, three food slots, the back and next
// buttons, the voice source and the scene's tagged sounds.
class AnimalFeedScene {
public:
    static constexpr const char* kName = "AnimalFeed";
    static void Build();
    // One animal of the data table with its rig, under `parent`.
    static engine::GameObject* BuildAnimal(int index, engine::Transform* parent);
};
