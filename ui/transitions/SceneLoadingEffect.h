#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/SequenceHandle.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// The entry effect a scene carries: it takes the toast away, and with DoAnimation starts its layers
// blown up (StartScale) and transparent; when it starts it shows `mainMenuCanvas` and fades that
// canvas's sprite in. Only the first such scene of a run gets a non-zero animation time (MenuLaunch).
//
// The zoom, fade, banner and reachability-log routines are there for scenes that start them; nothing
// in the app does.
class SceneLoadingEffect : public engine::Component {
public:
    static constexpr double kCanvasFadeSeconds = 50.0;
    // How many scenes with this component have started in this run.
    static inline int MenuLaunch = 0;

    // Set in the scene.
    bool DoAnimation = false;
    std::vector<engine::Ref<engine::GameObject>> Layers;
    float AnimationTime = 2.0f;
    float StartScale = 10.0f;
    engine::Ease EaseType = engine::kDefaultEase;
    float _animTime = 0.0f;
    engine::Ref<engine::GameObject> mainMenuCanvas;
    // Anchored Y positions of the banner.
    int hidePos = 0;
    int showPos = 0;
    engine::Ref<engine::GameObject> MainGameObj;

    // After one frame, layer i of n scales back to 1 over _animTime * (i + 1) / n seconds.
    engine::Routine ZoomLayers();
    // After one frame, the layers fade in over AnimationTime, one frame apart.
    engine::Routine FadeLayers();
    // MainGameObj's banner: in, a pulse, out.
    engine::Routine ShowBanner();
    // Logs the network state every second, without end.
    engine::Routine LogReachability();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void CanvasFade();
    engine::Routine HideCanvasAtEndOfFrame(engine::Ref<engine::GameObject> canvas);

    engine::SequenceHandle sequence_;
    engine::Ref<engine::RectTransform> rect_;
};
