/*
 * Keeps a garnish's animator switched off from Start until a clip is asked for; Play also logs the
 * given line and reports whether there was an animator to use.
 */
#include "arrangement_games/juicer/changefruit.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"

void changefruit::Start() {
    animator_ = GetComponent<engine::Animator>();
    if (!animator_) {
        engine::Log::AppWarning(kNoAnimator);
        return;
    }
    animator_->SetEnabled(false);
}

void changefruit::PlayAnimation(const std::string& clip) {
    engine::Animator* animator = animator_.Get();
    if (!animator) return;
    animator->SetEnabled(true);
    animator->Play(clip);
}

bool changefruit::Play(const std::string& clip, const std::string& logLine) {
    // Also false before Start has run, as animator_ is filled there.
    if (!animator_) return false;
    PlayAnimation(clip);
    engine::Log::AppInfo(logLine);
    return true;
}
