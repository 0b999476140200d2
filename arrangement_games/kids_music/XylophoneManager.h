#pragma once

#include "arrangement_games/kids_music/BaseMusicManager.h"

namespace com::Merrowin::KidsMusic {

// The xylophone's panel.
class XylophoneManager : public BaseMusicManager {};

}  // namespace com::Merrowin::KidsMusic
