#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The new-content popup's advert: balloon pop on the first launch, the classify quiz later, and the jump
// into it through the scene loader.
class ContentUpdateFunctionality : public engine::Component {
public:
    static constexpr const char* kBalloonPopText = "Balloon Pop";
    static constexpr const char* kClassifyText = "Classify";
    // The scene table's name of the balloon game.
    static constexpr const char* kBalloonPopScene = "BalloonPop";
    static constexpr const char* kQuizScene = "Quiz";

    // Set in the scene.
    engine::Ref<engine::Image> ActivityImage;
    engine::Ref<engine::Text> ActivityText;
    engine::Ref<engine::GameObject> Loader;
    std::vector<engine::SpritePtr> spites;  // 0 balloon pop, 1 classify

    void JumpScene();
    void OnBackMainMenu();

protected:
    void Start() override;

private:
    static void Load(const char* scene);
};
