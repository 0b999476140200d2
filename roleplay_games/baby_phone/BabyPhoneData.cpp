/*
 * Filters the phone's lists. Each check takes its list by value, drops entries in place and
 * returns the rest in their original order; CheckedContacts also relies on Find to match a
 * contact's name to an animal's Id.
 */
#include "roleplay_games/baby_phone/BabyPhoneData.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"

std::vector<ContactDetails> BabyPhoneData::CheckedContacts(std::vector<ContactDetails> contacts,
                                                           const std::vector<BabyPhoneSoundDataContainer>& animals) {
    // Captured by reference, so the numbers seen so far persist between entries and the first
    // contact with a number keeps it.
    std::set<int> numbers;
    std::erase_if(contacts, [&](const ContactDetails& contact) {
        const BabyPhoneSoundDataContainer* sound = Find(animals, contact.name);
        // Tested before the number is noted, so a contact dropped here does not claim it: if a
        // soundless contact and a later good one share the number 5, the good one stays.
        if (!sound || !sound->SoundClip) {
            engine::Log::Warning("Baby phone: the contact \"" + contact.name + "\" has no animal sound; left out");
            return true;
        }
        if (!numbers.insert(contact.contactno).second) {
            engine::Log::Warning("Baby phone: the contact \"" + contact.name + "\" repeats the number " +
                                 std::to_string(contact.contactno) + "; left out");
            return true;
        }
        return false;
    });
    return contacts;
}

std::vector<EmojiData> BabyPhoneData::CheckedEmoji(std::vector<EmojiData> emoji) {
    std::set<int> ids;
    std::erase_if(emoji, [&](const EmojiData& entry) {
        // The id is inserted last, after picture and sound have passed, so a dropped entry cannot
        // block a later good one with the same id.
        if (!entry.sprite || !entry.clip || !ids.insert(entry.id).second) {
            engine::Log::Warning("Baby phone: the emoji " + std::to_string(entry.id) +
                                 " has no picture, no sound or a repeated id; left out");
            return true;
        }
        return false;
    });
    return emoji;
}

std::vector<BabyPhoneSoundDataContainer> BabyPhoneData::CheckedSounds(std::vector<BabyPhoneSoundDataContainer> entries,
                                                                      const std::string& list) {
    std::erase_if(entries, [&](const BabyPhoneSoundDataContainer& entry) {
        // Just Icon is required; an entry without a sound or voice is kept.
        if (entry.Icon) return false;
        engine::Log::Warning("Baby phone: \"" + entry.Id + "\" of the " + list + " has no picture; left out");
        return true;
    });
    return entries;
}

// Returns a pointer into entries, so it is valid only while that vector lives unchanged.
const BabyPhoneSoundDataContainer* BabyPhoneData::Find(const std::vector<BabyPhoneSoundDataContainer>& entries,
                                                       const std::string& id) {
    const auto found = std::ranges::find(entries, id, &BabyPhoneSoundDataContainer::Id);
    return found == entries.end() ? nullptr : &*found;
}
