#pragma once

#include <functional>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/HandlerKey.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// A start-up tutorial slideshow: background pictures that change every two seconds under a moving
// loader, until the main menu has loaded.
class Tutorial : public engine::Component {
public:
    static constexpr double kPageSeconds = 2.0;
    static constexpr double kLoaderSeconds = 2.0;

    // Set in the scene.
    engine::Ref<engine::GameObject> tutorialGO;
    float DelayFactor = 0.1f;
    engine::Ref<engine::Image> fgImage;
    std::vector<engine::SpritePtr> bgImages;
    int cImage = 0;  // not used
    int nextImage = 0;
    int randomImageIndex = 0;
    std::function<void()> OnPageChange;
    engine::Ref<engine::GameObject> slider;
    engine::Ref<engine::Image> Loader;
    float moveValue = 0;

    // Wired to the skip button: hides the screen, the pages go on.
    void OnSkipPressed();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine PageLoop();
    void ChangePage();
    void BuildLoader();

    engine::TweenHandle loaderSequence_;
    engine::Coroutine pageLoop_;
    engine::HandlerKey sceneLoadedKey_ = engine::HandlerKey::NewToken();
};
