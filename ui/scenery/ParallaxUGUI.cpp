/*
 * Measures its own rectangle once at start, gives every layer those bounds, and then advances the
 * layers each frame while StartParallax is set. A later resize of the rectangle does not reach the
 * layers.
 */
#include "ui/scenery/ParallaxUGUI.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

void ParallaxUGUI::Start() {
    engine::RectTransform* own = engine::RectTransform::Of(GetGameObject());
    if (!own) {
        engine::Log::Error("ParallaxUGUI on '" + Name() + "' has no rectangle; its layers stay where they are");
        return;
    }
    const engine::Rect r = own->GetRect();
    ScreenBounds.center = {r.x + r.width / 2.0f, r.y + r.height / 2.0f, 0.0f};
    ScreenBounds.extents = {r.width / 2.0f, r.height / 2.0f, 0.0f};
    for (auto& layer : Layers) layer.Init(ScreenBounds, own);
}

void ParallaxUGUI::Update() {
    if (!StartParallax) return;
    // HasLeft judges the exit side by SpeedRatio alone, which matches the drift only while Speed
    // is positive.
    const auto distance = static_cast<float>(GetWorld().GetClock().DeltaTime()) * Speed;
    for (auto& layer : Layers) {
        // Moving first lets an object that leaves in this frame be brought back in the same frame.
        layer.Move(distance);
        layer.Reposition();
    }
}
