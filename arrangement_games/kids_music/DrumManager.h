#pragma once

#include "arrangement_games/kids_music/BaseMusicManager.h"

namespace com::Merrowin::KidsMusic {

// The drum kit's panel.
class DrumManager : public BaseMusicManager {};

}  // namespace com::Merrowin::KidsMusic
