#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class CanvasScaler;
class RectTransform;
}  // namespace engine

// A row (or column) of pages, one reference-resolution apart, the last child at the origin. Bringing a
// page into view slides every page together until that one is at the origin; pages take no input while
// they slide.
class UIPagination : public engine::Component {
public:
    // Set in the scene.
    bool IsHorizontal = true;
    engine::Ref<engine::CanvasScaler> canvasScaler;  // its reference resolution is the page size
    float PageSlideSpeed = 0.2f;                     // seconds

    void OrderPages();
    void BringPageToView(engine::RectTransform* page);

protected:
    void Start() override;

private:
    // The page size along the paging axis; 0 (one log line) without a usable scaler.
    float PageSize() const;
};
