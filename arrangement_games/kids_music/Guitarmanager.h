#pragma once

#include "arrangement_games/kids_music/BaseMusicManager.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace com::Merrowin::KidsMusic {

// The guitar's panel; every string's note effect rises from one place, the sound hole.
class Guitarmanager : public BaseMusicManager {
public:
    static inline engine::Ref<Guitarmanager> Instance;

    engine::Ref<engine::Transform> keyNotePosition;

protected:
    void Awake() override {
        Instance = this;
        BaseMusicManager::Awake();
    }
    void OnDestroy() override {
        if (Instance.Get() == this) Instance = nullptr;
    }
};

}  // namespace com::Merrowin::KidsMusic
