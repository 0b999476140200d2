/*
 * Plays a basket's spoken tag through the manager's audio controller and switches its look and
 * hover area to one category.
 */
#include "learning_games/size_sorting/SizeSoringBoogie.h"

#include "engine/core/GameObject.h"
#include "learning_games/size_sorting/SizeSortingManager.h"
#include "ui/audio/AudioController.h"

void SizeSoringBoogie::OnClickBasket(const std::string& tag) {
    SizeSortingManager* manager = objectDroppingManager.Get();
    if (!manager) return;
    // Has to come first, because StopAudios also stops the controller that plays the tag next.
    manager->StopAudios();
    if (AudioController* audio = manager->_audioController.Get()) audio->TriggerAudio(tag);
}

void SizeSoringBoogie::ShowCategory(int category) {
    // A category with no entry at its index hides the whole list.
    for (std::size_t i = 0; i < categoryTypeObjs.size(); ++i)
        if (categoryTypeObjs[i]) categoryTypeObjs[i]->SetActive(static_cast<int>(i) == category);
    for (std::size_t i = 0; i < targetMouseOverObjects.size(); ++i)
        if (targetMouseOverObjects[i]) targetMouseOverObjects[i]->SetActive(static_cast<int>(i) == category);
}
