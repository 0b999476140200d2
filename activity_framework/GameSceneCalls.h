#pragma once

#include <functional>

#include "engine/core/Routine.h"

// What the overlay and the hand-pointer tutorial ask of particular games, each chosen by the active
// scene's name. The games' own classes fill these slots as they are built; an empty slot does nothing
// (and reads as false), so the framework's steps around it still run in a scene whose game is not there.
struct GameSceneCalls {
    // Clears the picked variant's name (the tracker's CheckingActivityName).
    std::function<void()> resetActivityName;
    // "FarmAnimals": the farm has had an item dragged; resets the barn count.
    std::function<bool()> farmFirstItemDragged;
    std::function<void()> farmOnclickBack;
    // "KidsMusicMain", "BabyPhoneMain": the game's own back handling.
    std::function<void()> kidsMusicHomeBtnClicked;
    std::function<void()> babyPhoneOnBackButtonClicked;
    // Done press effects: "KidsDressingMain", "KidsSaloon", "PetSaloonMain".
    std::function<void()> dressingDisableAllEffects;
    std::function<void()> kidsSaloonHideAreaStarEffect;
    std::function<void()> petSaloonHideFinalAreaStarEffect;
    // "FlowerShopNew", Done completion: checks the chosen shop's pots, makes the incomplete ones blink and
    // returns false, or finishes the shop and returns true.
    std::function<bool()> flowerShopCheckPots;
    // The games' own tutorials, started when the child asked for the tutorial.
    std::function<void()> bakeryUpdateGameStatus;
    std::function<void()> juicerStartTutorialForJuice;
    std::function<void()> babyPhoneCheckForAllTutorials;
    std::function<engine::Routine(double holdSeconds)> kidsMusicRefreshDataTutorialData;
    std::function<void()> kidsRoomPlayTutorialManually;
    std::function<void()> birthdayPartyPlayAnimation;

    static GameSceneCalls& Current() {
        static GameSceneCalls calls;
        return calls;
    }
};
