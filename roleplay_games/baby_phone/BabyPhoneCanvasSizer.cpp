/*
 * Chooses by window shape whether the canvas scaler follows height or width, and applies the
 * choice in Awake.
 */
#include "roleplay_games/baby_phone/BabyPhoneCanvasSizer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"

float BabyPhoneCanvasSizer::MatchFor(int width, int height) {
    const int longer = std::max(width, height);
    // At least 1, so a window of zero size does not divide by zero.
    const int shorter = std::max(1, std::min(width, height));
    // The ratio is taken in single precision: 1.7f itself lies just above 1.7.
    const float ratio = static_cast<float>(longer) / static_cast<float>(shorter);
    // 1920x1080 gives about 1.78 and so 1; 1024x768 gives about 1.33 and so 0.
    return static_cast<double>(ratio) > kLongRatio ? 1.0f : 0.0f;
}

void BabyPhoneCanvasSizer::Awake() {
    const engine::Screen* screen = engine::Screen::Current();
    auto* scaler = GetGameObject()->GetComponent<engine::CanvasScaler>();
    if (!screen || !scaler) return;
    scaler->SetMatchWidthOrHeight(MatchFor(screen->Width(), screen->Height()));
}
