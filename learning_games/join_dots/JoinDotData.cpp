/*
 * Applies the look of a state to a dot's image: sprite, colour, and a scale tween, plus a beat for
 * Current. The new tweens are returned through the caller's handles, so the caller must kill the
 * old ones first.
 */
#include "learning_games/join_dots/JoinDotData.h"

#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "learning_games/join_dots/JoinDotsActivityTable.h"

// The first entry for a state wins; nullptr means that state has no look.
ActivityInfo* JoinDotData::Find(Dot::State state) {
    for (auto& info : DotDetails) {
        if (info.state == state) return &info;
    }
    return nullptr;
}

void JoinDotData::SetImageProperties(Dot& dot, Dot::State state, engine::TweenHandle& scale,
                                     engine::TweenHandle& punch) {
    ActivityInfo* info = Find(state);
    engine::Image* image = dot.Image.Get();
    if (!info || !image) return;
    // An idle dot draws a fresh colour each time, overwriting the one stored in its entry.
    if (state == Dot::State::Idle) {
        info->color = JoinDotsActivityTable::kDotColours[engine::Random::Range(
            0, int(std::size(JoinDotsActivityTable::kDotColours)))];
    }
    // An entry without a sprite keeps the image's present one.
    if (info->sprite) image->SetSprite(info->sprite);
    image->SetColor(info->color);
    engine::Transform* transform = image->GetGameObject()->GetTransform();
    scale = engine::TransformTweens::Scale(transform, info->endValue, info->duration);
    if (state == Dot::State::Next) scale.SetEase(engine::Ease::OutElastic);
    if (state == Dot::State::Current) {
        // The dot to start from keeps beating.
        punch = engine::TransformTweens::PunchScale(transform, {0.3f, 0.3f, 0}, 0.5, 3, 1.0f)
                    .SetDelay(0.2)
                    .SetEase(engine::Ease::InOutSine)
                    .SetLoops(-1, engine::LoopType::Yoyo);
    }
}
