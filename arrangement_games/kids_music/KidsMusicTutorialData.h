#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace com::Merrowin::KidsMusic {

// What the tutorial points at on one instrument.
struct KidsMusicTutorialData {
    // The kind of the instrument's buttons: kKeys for keys (CommonKeyButton), anything else for pads
    // (CommonMusicButton).
    static constexpr int kKeys = 0;

    int type = kKeys;
    std::vector<engine::Ref<engine::Transform>> _keyList;
};

}  // namespace com::Merrowin::KidsMusic
