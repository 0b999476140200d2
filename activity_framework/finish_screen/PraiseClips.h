#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

// The clips behind the praise, try-again, fanfare and letter tags: the current language's voice-over of
// that tag when one arrived, else an instrument stand-in (a generated tone without the soundfont), so every
// tag sounds. Nothing here is spoken yet; StandInTags names the tags that play an instrument instead.
class PraiseClips {
public:
    // The tag's clip; never nullptr for a known tag, nullptr for one it does not know.
    static std::shared_ptr<const engine::AudioClip> ForTag(std::string_view tag);
    // The spoken letter (A..Z, any case) or its stand-in note; nullptr for any other character.
    static std::shared_ptr<const engine::AudioClip> ForLetter(char letter);
    // Of the tags asked for so far, those that had no voice-over.
    static const std::vector<std::string>& StandInTags();
};
