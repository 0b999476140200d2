/*
 * Records where the scroll content and each layer stand at the start, then places the layers from
 * those records every frame. Working from fixed starts instead of adding steps keeps rounding
 * errors from building up.
 */
#include "main_menu/scenery/ParallexControllerByScroll.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

void ParallexControllerByScroll::Start() {
    Offsets.clear();
    StartPositions.clear();
    if (ScrollRect) ScrollContentTransform = ScrollRect->Content();
    if (ScrollContentTransform) ScrollContentStartPos = ScrollContentTransform->Position();
    for (const auto& background : backgrounds) {
        auto* rect = background ? engine::RectTransform::Of(background.Get()) : nullptr;
        // A missing layer still gets its entries, because LateUpdate uses one index for all the
        // lists.
        Offsets.push_back({});
        StartPositions.push_back(rect ? rect->AnchoredPosition() : engine::Vector2{});
    }
}

void ParallexControllerByScroll::LateUpdate() {
    if (!ScrollContentTransform) return;
    distance = ScrollContentTransform->Position().x - ScrollContentStartPos.x;
    for (std::size_t i = 0; i < Offsets.size(); ++i) {
        const float speed = i < SpeedForEachBgs.size() ? SpeedForEachBgs[i] : 0.0f;
        // With speed 0.2 and parallexSpeed 1, a is -0.1. Content moved by -100 then gives an
        // offset of 5, so the layer stands 5 units left of its start.
        const float a = speed * parallexSpeed * -0.5f;
        Offsets[i] = {a * distance * 0.5f, 0};
        auto* rect = backgrounds[i] ? engine::RectTransform::Of(backgrounds[i].Get()) : nullptr;
        if (rect) rect->SetAnchoredPosition({StartPositions[i].x - Offsets[i].x, StartPositions[i].y});
    }
}
