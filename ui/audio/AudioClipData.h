#pragma once

#include <memory>
#include <vector>

#include "ui/audio/AudioData.h"

// The app-wide clip list of MerrowinAudioController, addressed by position.
class AudioClipData {
public:
    std::vector<AudioData> MyAudioData;

    // The clip at `position`; nullptr beyond the list or where it holds none.
    std::shared_ptr<const engine::AudioClip> ClipAt(int position) const;

    // A list of generated sounds long enough for every position the controller plays, so the app needs
    // no sound files.
    static std::shared_ptr<const AudioClipData> Generated();
};
