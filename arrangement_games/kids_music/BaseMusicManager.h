#pragma once

#include <vector>

#include "arrangement_games/kids_music/KidsMusicData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AudioSourcePool;

namespace com::Merrowin::KidsMusic {

class BaseMusicButton;

// An instrument's panel: it hears its keys and plays each note on a pooled source, which goes back to the
// pool one clip length later.
class BaseMusicManager : public engine::Component {
public:
    // Set in the scene.
    std::vector<engine::Ref<BaseMusicButton>> _keys;
    engine::Ref<AudioSourcePool> _audioSourcePool;

    void OnKeyClicked(const KidsMusicData& data);

protected:
    void Awake() override;
};

}  // namespace com::Merrowin::KidsMusic
