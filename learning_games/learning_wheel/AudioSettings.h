#pragma once

#include <string>

// One sound group's place on the Sounds panel's group strip: the strip content's anchored x that shows
// the group, its voice, and the zone parity the strip takes there.
struct AudioSettings {
    bool toggleAudio = false;
    std::string audioName;
    float value = 0;
};
