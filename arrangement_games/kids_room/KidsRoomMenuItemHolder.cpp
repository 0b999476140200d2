/*
 * Connects the scene's tutorial request to the holder that started last, whose animator then plays
 * the tutorial state. A request does nothing while no holder is registered.
 */
#include "arrangement_games/kids_room/KidsRoomMenuItemHolder.h"

#include "activity_framework/SceneHooks.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"

void KidsRoomMenuItemHolder::RegisterSceneHooks() {
    com::Merrowin::Core::SceneHooks::For(kSceneName).tutorialRequested = [] {
        // Instance is read at the time of the request, so the hook can be registered before any
        // holder exists.
        if (KidsRoomMenuItemHolder* room = Instance.Get()) room->PlayTutorialManually();
    };
}

void KidsRoomMenuItemHolder::PlayTutorialManually() {
    if (engine::Animator* animator = tutorialAnimator.Get()) {
        animator->Play(kTutorialState);
    } else {
        engine::Log::Error("KidsRoomMenuItemHolder: no tutorial animation to play");
    }
}
