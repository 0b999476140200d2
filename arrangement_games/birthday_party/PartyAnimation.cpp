/*
 * Keeps an object's animator disabled until a clip is asked for, then enables it and plays the
 * clip. Start looks the animator up once, and both play methods do nothing when there is none.
 */
#include "arrangement_games/birthday_party/PartyAnimation.h"

#include <string>

#include "arrangement_games/birthday_party/BirthdayPartyTable.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void PartyAnimation::Start() {
    if (started_) return;
    started_ = true;
    animator_ = GetComponent<engine::Animator>();
    if (!animator_) {
        engine::Log::AppInfo(kNoAnimator);
        return;
    }
    animator_->SetEnabled(false);
}

void PartyAnimation::PlayOperation(std::string_view operation) {
    // A play may come before the engine's own Start; that later call then returns at once, so it
    // can't disable the animator mid-clip.
    if (!started_) Start();
    if (!animator_) return;
    const std::string_view clip = BirthdayPartyTable::ClipOf(operation);
    PlayAnimation(clip);
    engine::Log::AppInfo(std::string(clip) + " animation played");
}

void PartyAnimation::PlayAnimation(std::string_view clip) {
    engine::Animator* animator = animator_.Get();
    if (!animator) return;
    animator->SetEnabled(true);
    animator->Play(clip);
}
