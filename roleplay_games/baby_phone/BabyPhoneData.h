#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

// One icon of a sound page (or a tune of the music button): its key, its pictures, its sound and the
// words that name it.
struct BabyPhoneSoundDataContainer {
    std::string Id;
    engine::SpritePtr Icon;
    engine::SpritePtr DisplayImage;  // shown big instead of Icon when set
    std::shared_ptr<const engine::AudioClip> SoundClip;
    std::shared_ptr<const engine::AudioClip> Voice;
};

// An animal the phone can call: its name is the key of its sound on the animal page.
struct ContactDetails {
    std::string name;
    engine::SpritePtr image;
    int contactno = 0;
};

// One emoji of the chat keyboard with the sound it makes when sent.
struct EmojiData {
    std::int16_t id = 0;
    engine::SpritePtr sprite;
    std::shared_ptr<const engine::AudioClip> clip;
};

// The checks the phone's lists get when a scene is built: an entry the pages could not play is left out
// with one log line, so thin data never reaches a draw or a lookup that has nothing to give.
class BabyPhoneData {
public:
    // The contacts with a number of their own and a sound among `animals`.
    static std::vector<ContactDetails> CheckedContacts(std::vector<ContactDetails> contacts,
                                                       const std::vector<BabyPhoneSoundDataContainer>& animals);
    // The emoji with a picture, a sound and an id of their own.
    static std::vector<EmojiData> CheckedEmoji(std::vector<EmojiData> emoji);
    // The entries of a page's list with a picture; `list` names it in the log.
    static std::vector<BabyPhoneSoundDataContainer> CheckedSounds(std::vector<BabyPhoneSoundDataContainer> entries,
                                                                  const std::string& list);
    // The first entry of that id, or nullptr.
    static const BabyPhoneSoundDataContainer* Find(const std::vector<BabyPhoneSoundDataContainer>& entries,
                                                   const std::string& id);
};
