/*
 * Converts the safe area from pixels to anchor fractions. Awake has to fill in the area and the
 * rectangle before Adjust, which OnEnable calls, can use them.
 */
#include "ui/fitting/SafeAreaController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"

void SafeAreaController::Awake() {
    _safeArea = GetWorld().Service<engine::Screen>().SafeArea();
    if (!_rectTransform) _rectTransform = engine::RectTransform::Of(GetGameObject());
}

void SafeAreaController::Adjust() {
    if (!_rectTransform) {
        engine::Log::Error("SafeAreaController: no rectangle to fit on " + Name());
        return;
    }
    const auto& screen = GetWorld().Service<engine::Screen>();
    const float width = static_cast<float>(screen.Width());
    const float height = static_cast<float>(screen.Height());
    // Anchors run from 0 to 1 across the parent: on a screen 2000 high, a safe area from y 100 to
    // 1900 gives 0.05 and 0.95.
    _rectTransform->SetAnchors({_safeArea.x / width, _safeArea.y / height},
                               {_safeArea.XMax() / width, _safeArea.YMax() / height});
}
