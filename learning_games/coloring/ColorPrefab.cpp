/*
 * Runs one palette bucket through its states: SetColor paints it and prepares a paused bounce, a
 * pick restarts that bounce, and StopPlayColorAnimation puts the bucket back to rest. A pick also
 * publishes the bucket's colour in the static CurrentColor, which the manager hands to the flood
 * fill. SetColor has to come first, because it builds the tween that the other methods restart or
 * pause.
 */
#include "learning_games/coloring/ColorPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "learning_games/coloring/ColoringActivityTable.h"
#include "learning_games/coloring/ColoringActivityManager.h"
#include "ui/audio/AudioController.h"

namespace {

using Data = ColoringActivityTable;

}  // namespace

void ColorPrefab::SetColor(engine::Color32 colour) {
    if (PaletteColor) PaletteColor->SetColor(colour.ToColor());
    _bounceTweener.Kill();
    _bounceTweener = engine::TransformTweens::PunchScale(
                         GetTransform(), {Data::kBouncePunch.x, Data::kBouncePunch.y, 0}, Data::kBounceSeconds, 1, 0.5)
                         .SetLoops(-1, engine::LoopType::Restart)
                         .SetAutoKill(false)
                         .Pause();
    bouncing_ = false;
    if (BucketShadow) BucketShadow->SetColor(BucketShadow->GetColor().WithAlpha(0));
    Aud = engine::GameObject::FindObjectOfType<AudioController>();
}

void ColorPrefab::OnValueChanged(bool /*on*/) {
    ColoringActivityManager* manager = ColoringActivityManager::ColorActivity.Get();
    if (manager) {
        // The reset puts the manager's buckets to rest, this one included, so it must come before
        // the highlight, shadow and bounce are switched on below.
        manager->ResetColorActitiviy();
        manager->PlayPaletteClick();
    }
    if (PaletteColor) CurrentColor = engine::Color32::From(PaletteColor->GetColor());
    if (toggleHighlight) toggleHighlight->SetActive(true);
    FadeShadow(Data::kShadowAlpha);
    _bounceTweener.Restart();
    bouncing_ = true;
}

void ColorPrefab::StopPlayColorAnimation() {
    if (toggleHighlight) toggleHighlight->SetActive(false);
    // A bucket that is no longer picked keeps no shadow, so only the picked one stands out.
    FadeShadow(0);
    _bounceTweener.Pause();
    bouncing_ = false;
    // Pausing can stop the punch halfway, so the scale is put back to 1 by hand.
    GetTransform()->SetLocalScale({1, 1, 1});
}

void ColorPrefab::FadeShadow(float alpha) {
    if (!BucketShadow) return;
    // A pick first starts a fade to 0 through the reset and then one to kShadowAlpha; ending the
    // older fade keeps the two from pulling the alpha in opposite directions.
    engine::TweenManager::Current().KillTarget(BucketShadow.Get());
    engine::UiTweens::Fade(BucketShadow.Get(), alpha, Data::kShadowSeconds);
}

void ColorPrefab::OnDestroy() { _bounceTweener.Kill(); }
