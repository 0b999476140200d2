#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/audio/AudioComponentData.h"

// The size sorting's tagged sounds. The spoken tags (the size words, the two intro voices) start as
// instrument stand-ins, a tiny bell for small and a tuba for big, until their voices arrive from the content.
class SizeSortingSounds {
public:
    // Content file names of the spoken tags, in the order of SpokenTags.
    static const std::vector<std::string>& VoiceNames();
    static const std::vector<std::string>& SpokenTags();
    static std::shared_ptr<AudioComponentData> Build();
    // Puts the voices that arrived in their tags' places.
    static void TakeVoices(AudioComponentData& data,
                           const std::vector<std::shared_ptr<const engine::AudioClip>>& voices);
};
