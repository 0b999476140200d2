/*
 * Plays a tool's animation for as long as its object is enabled. Enabling starts the picture
 * sequence and, if wanted, the game's countdown; disabling stops both. The closing poof and change
 * of look are not part of the sequence: HairCleanPlaceholder calls OnAnimationEnd after
 * animationDuration and then disables this object.
 */
#include "roleplay_games/kids_salon/KidsSaloonAnimHandler.h"

#include "activity_framework/phases/GameController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/particles/ParticleSystem.h"
#include "roleplay_games/kids_salon/KidsSaloonGameController.h"

void KidsSaloonAnimHandler::OnEnable() {
    sequence_ = StartCoroutine(Sequence());
    if (KidsSaloonGameController* game = KidsSaloonGameController::instance.Get(); game && showsCountdown)
        game->CountDownTimer(animationDuration);
}

void KidsSaloonAnimHandler::OnDisable() {
    if (sequence_) StopCoroutine(sequence_);
    sequence_ = {};
    if (KidsSaloonGameController* game = KidsSaloonGameController::instance.Get()) {
        game->StopCountDown();
        if (engine::GameObject* timer = game->timer.Get()) timer->SetActive(false);
        if (engine::AudioSource* tick = game->timerSound.Get()) tick->SetEnabled(false);
    }
}

engine::Routine KidsSaloonAnimHandler::Sequence() {
    // One share more than there are pictures leaves time after the last switch, and keeps the
    // divisor above zero for an empty list. With 2 seconds and 3 pictures the share is 0.5, each
    // wait is 0.475, and the sequence ends at about 1.43 seconds.
    const double interval = static_cast<double>(animationDuration) / static_cast<double>(objList.size() + 1);
    // A copy, so that a change to objList during a wait cannot upset the loop.
    const std::vector<engine::Ref<engine::GameObject>> objects = objList;
    for (const auto& object : objects) {
        if (object) object->SetActive(enableObj);
        co_await engine::Wait::Seconds(interval * 0.95);
    }
    sequence_ = {};
}

void KidsSaloonAnimHandler::OnAnimationEnd() {
    auto* game = com::Merrowin::Core::GameController::Instance();
    engine::ParticleSystem* poof = game ? game->commonPoofEffect.Get() : nullptr;
    if (poof && poofFxPos) {
        // The effect's parent is moved, not the effect itself; without a parent the poof plays
        // where it is.
        if (engine::Transform* holder = poof->GetTransform()->Parent())
            holder->SetPosition(poofFxPos->GetTransform()->Position());
        poof->Play();
    }
    ChangeHairType();
}

void KidsSaloonAnimHandler::ChangeHairType() {
    // Hiding comes before showing, so an object named in both places ends up visible.
    for (const auto& object : disablingObjects) {
        if (object) object->SetActive(false);
    }
    if (engine::GameObject* shown = enablingObject.Get()) shown->SetActive(true);
}
