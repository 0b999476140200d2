#pragma once

// Per-scene sounds looked up by tag. For now only its layers, which the state record's audio switches are
// keyed by.
class AudioController {
public:
    enum class EAudioLayer { Sound = 0, Music = 1 };
};
