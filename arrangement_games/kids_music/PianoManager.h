#pragma once

#include <vector>

#include "arrangement_games/kids_music/BaseMusicManager.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace com::Merrowin::KidsMusic {

// The piano's panel, whose keys each carry an outline a scene animation may light.
class PianoManager : public BaseMusicManager {
public:
    // Set in the scene: each key's outline object, by key.
    std::vector<engine::Ref<engine::GameObject>> keyOutlines;

    // Lights key `index`'s outline and no other; an index off the keyboard lights none.
    void EnableOutline(int index);
    void DisableOutline();
};

}  // namespace com::Merrowin::KidsMusic
