/*
 * Switches the piano's key outlines in one pass over the list, giving each live outline its new
 * state and skipping dead references.
 */
#include "arrangement_games/kids_music/PianoManager.h"

#include "engine/core/GameObject.h"

namespace com::Merrowin::KidsMusic {

void PianoManager::EnableOutline(int index) {
    for (std::size_t i = 0; i < keyOutlines.size(); ++i) {
        if (engine::GameObject* outline = keyOutlines[i].Get()) outline->SetActive(static_cast<int>(i) == index);
    }
}

// No key has index -1, so the pass turns each outline off.
void PianoManager::DisableOutline() { EnableOutline(-1); }

}  // namespace com::Merrowin::KidsMusic
