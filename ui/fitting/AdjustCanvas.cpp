/*
 * Chooses the canvas scaler's match from the screen shape on Awake. It does not follow later
 * changes in screen size unless AdjustUiAccordingToNativeResolution is called again.
 */
#include "ui/fitting/AdjustCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"

float AdjustCanvas::MatchFor(int screenWidth, int screenHeight) {
    if (screenWidth <= 0) return kOtherMatch;
    // Height over width: 1080 x 2400 gives 2.22 and match 0, 1536 x 2048 gives 1.33 and match 1,
    // and 1080 x 1920 gives 1.78, which falls between the rows and takes 0.75.
    const float ratio = static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
    for (const RatioMatch& row : kMatches) {
        if (ratio >= row.fromRatio && ratio < row.toRatio) return row.match;
    }
    return kOtherMatch;
}

void AdjustCanvas::AdjustUiAccordingToNativeResolution() {
    auto* scaler = GetComponent<engine::CanvasScaler>();
    if (!scaler) {
        engine::Log::Error("AdjustCanvas: no CanvasScaler on " + Name());
        return;
    }
    const auto& screen = GetWorld().Service<engine::Screen>();
    scaler->SetMatchWidthOrHeight(MatchFor(screen.Width(), screen.Height()));
}
