#pragma once

#include <memory>

class AudioComponentData;

// The tagged sounds of the tracing picker and game. Words are the built-in voices (every figure's name,
// the praise, the activity's name); the taps, the chime of a finished stroke and the arrows' whoosh are
// instrument sounds.
class TracingSounds {
public:
    static std::shared_ptr<AudioComponentData> Game();
    static std::shared_ptr<AudioComponentData> Picker();
};
