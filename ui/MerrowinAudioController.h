#pragma once

#include "foundation/singletons/FabloBehaviourSingleton.h"

// The sound controller of the game scenes. So far the flag the scene loader clears when the main menu is
// loaded; the clips and voices come with the app-wide sounds.
class MerrowinAudioController : public FabloBehaviourSingleton<MerrowinAudioController> {
public:
    // A game's title narration has played since the main menu was last loaded.
    static inline bool HopscapeTittleaudioIsPlayed = false;
};
