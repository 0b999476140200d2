#include "engine/tween/ComponentTweens.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentProperty.h"

namespace engine {
namespace {

float SpriteAlpha(const SpriteRenderer& sprite) { return sprite.GetColor().a; }

void SetSpriteAlpha(SpriteRenderer& sprite, float alpha) {
    Color color = sprite.GetColor();
    color.a = alpha;
    sprite.SetColor(color);
}

}  // namespace

TweenHandle ComponentTweens::Fade(SpriteRenderer* sprite, float alpha, double duration) {
    return ComponentProperty::Tween(sprite, "sprite fade", &SpriteAlpha, &SetSpriteAlpha, alpha, duration);
}

TweenHandle ComponentTweens::ColorTo(SpriteRenderer* sprite, const Color& color, double duration) {
    return ComponentProperty::Tween(sprite, "sprite colour", &SpriteRenderer::GetColor, &SpriteRenderer::SetColor,
                                    color, duration);
}

TweenHandle ComponentTweens::Fade(AudioSource* source, float volume, double duration) {
    return ComponentProperty::Tween(source, "volume", &AudioSource::Volume, &AudioSource::SetVolume, volume, duration);
}

}  // namespace engine
