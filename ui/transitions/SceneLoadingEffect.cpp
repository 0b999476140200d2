/*
 * Puts a scene's layers into a blown-up, transparent state in Awake when DoAnimation is set, then
 * chooses the zoom time and starts the canvas fade in Start. The zoom and layer fade coroutines
 * wait one frame and take the layers from that state to scale 1 and alpha 1. ZoomLayers reads the
 * time Start stored, so it belongs after Start. The banner's sequence is kept in a member so that
 * a new showing, or the end of the component, can stop the running one.
 */
#include "ui/transitions/SceneLoadingEffect.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/utilities/Utilities.h"
#include "ui/dialogs/UIToastNotification.h"

namespace {

constexpr double kBannerMoveSeconds = 0.5;
constexpr float kBannerPulseScale = 1.1f;
constexpr double kBannerPulseSeconds = 0.5;
// 25 times there and back.
constexpr int kBannerPulseLoops = 50;
constexpr double kBannerShownSeconds = 5.0;
constexpr double kBannerHiddenSeconds = 15.0;
constexpr double kBannerRoutineSeconds = 5.0;
constexpr double kReachabilityLogSeconds = 1.0;

// A layer's alpha goes through its canvas group, else its sprite renderer, else its image.
void SetLayerAlpha(engine::GameObject* layer, float alpha) {
    if (auto* group = layer->GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(alpha);
    } else if (auto* sprite = layer->GetComponent<engine::SpriteRenderer>()) {
        sprite->SetAlpha(alpha);
    } else if (auto* image = layer->GetComponent<engine::Image>()) {
        image->SetAlpha(alpha);
    }
}

// The fade in prefers the image to the sprite renderer.
engine::TweenHandle FadeLayerIn(engine::GameObject* layer, double seconds) {
    if (auto* group = layer->GetComponent<engine::CanvasGroup>()) return engine::UiTweens::Fade(group, 1.0f, seconds);
    if (auto* image = layer->GetComponent<engine::Image>()) return engine::UiTweens::Fade(image, 1.0f, seconds);
    if (auto* sprite = layer->GetComponent<engine::SpriteRenderer>())
        return engine::ComponentTweens::Fade(sprite, 1.0f, seconds);
    return {};
}

}  // namespace

void SceneLoadingEffect::Awake() {
    UIToastNotification::KillToast();
    // Without DoAnimation the layers keep the scale and alpha they have in the scene. ZoomLayers
    // and FadeLayers test the same flag.
    if (!DoAnimation) return;
    for (const auto& ref : Layers) {
        engine::GameObject* layer = ref.Get();
        if (!layer) continue;
        layer->GetTransform()->SetLocalScale(engine::Vector3::One() * StartScale);
        SetLayerAlpha(layer, 0.0f);
    }
}

void SceneLoadingEffect::Start() {
    // Reads MenuLaunch before the increment below: the first scene sees 0 and gets AnimationTime,
    // the second sees 1 and gets 0, so its zoom takes no time.
    _animTime = MenuLaunch <= 0 ? AnimationTime : 0.0f;
    CanvasFade();
    ++MenuLaunch;
    // Releasing unused assets and collecting garbage asks nothing of this engine: it keeps no asset
    // cache and has no collector.
}

void SceneLoadingEffect::OnDestroy() { sequence_.Kill(); }

void SceneLoadingEffect::CanvasFade() {
    engine::GameObject* canvas = mainMenuCanvas.Get();
    if (!canvas) return;
    if (!canvas->ActiveInHierarchy()) canvas->SetActive(true);
    auto* sprite = canvas->GetComponent<engine::SpriteRenderer>();
    // A canvas without a sprite renderer stays shown, because the hiding routine is started only
    // after this check.
    if (!sprite) return;
    engine::ComponentTweens::Fade(sprite, 1.0f, kCanvasFadeSeconds).SetEase(EaseType);
    StartCoroutine(HideCanvasAtEndOfFrame(canvas));
}

// The canvas is passed as a Ref by value: the coroutine keeps it across the wait and tests it
// afterwards, as the object may be gone by then.
engine::Routine SceneLoadingEffect::HideCanvasAtEndOfFrame(engine::Ref<engine::GameObject> canvas) {
    co_await engine::Wait::EndOfFrame();
    if (canvas) canvas->SetActive(false);
}

engine::Routine SceneLoadingEffect::ZoomLayers() {
    co_await engine::Wait::NextFrame();
    if (!DoAnimation) co_return;
    const auto count = static_cast<float>(Layers.size());
    for (std::size_t i = 0; i < Layers.size(); ++i) {
        engine::GameObject* layer = Layers[i].Get();
        if (!layer) continue;
        // Later layers take longer. With 4 layers and _animTime 2 the times are 0.5, 1, 1.5 and 2
        // seconds. An unset layer is skipped but still counts in i and count.
        const double seconds = _animTime * (static_cast<float>(i) + 1.0f) / count;
        engine::TransformTweens::Scale(layer->GetTransform(), 1.0f, seconds).SetEase(EaseType);
    }
}

engine::Routine SceneLoadingEffect::FadeLayers() {
    co_await engine::Wait::NextFrame();
    if (!DoAnimation) co_return;
    // A copy of the handles: the list may change between frames.
    const auto layers = Layers;
    for (const auto& ref : layers) {
        if (engine::GameObject* layer = ref.Get()) FadeLayerIn(layer, AnimationTime).SetEase(EaseType);
        // The wait also follows an unset layer, so layer i starts i frames after the first.
        co_await engine::Wait::NextFrame();
    }
}

engine::Routine SceneLoadingEffect::ShowBanner() {
    engine::GameObject* banner = MainGameObj.Get();
    rect_ = banner ? engine::RectTransform::Of(banner) : nullptr;
    if (engine::RectTransform* rect = rect_.Get()) {
        sequence_.Kill();
        const engine::Vector3 size = rect->LocalScale();
        sequence_ = engine::TweenManager::Current().CreateSequence();
        sequence_.Append(engine::UiTweens::AnchorPosY(rect, static_cast<float>(showPos), kBannerMoveSeconds));
        // Each loop is one half-second way: 50 of them take 25 seconds, and the even number ends
        // the pulse at the original size.
        sequence_.Append(engine::TransformTweens::Scale(rect, size * kBannerPulseScale, kBannerPulseSeconds)
                             .SetLoops(kBannerPulseLoops, engine::LoopType::Yoyo));
        sequence_.AppendInterval(kBannerShownSeconds);
        sequence_.Append(engine::UiTweens::AnchorPosY(rect, static_cast<float>(hidePos), kBannerMoveSeconds));
        sequence_.AppendInterval(kBannerHiddenSeconds);
        sequence_.SetTarget(rect);
    }
    // This does not wait for the sequence, which lasts 0.5 + 25 + 5 + 0.5 + 15 = 46 seconds: the
    // routine ends after 5 and the banner goes on by itself.
    co_await engine::Wait::Seconds(kBannerRoutineSeconds);
}

engine::Routine SceneLoadingEffect::LogReachability() {
    for (;;) {
        Utilities::InternetStateChange(
            [](bool online) { engine::Log::AppInfo(std::string("Internet state: ") + (online ? "True" : "False")); });
        co_await engine::Wait::Seconds(kReachabilityLogSeconds);
    }
}
