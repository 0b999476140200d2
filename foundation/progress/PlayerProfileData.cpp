/*
 * Reads and writes the profile straight through the encrypted preferences, with no cached copy, so
 * a getter reflects the last value set. The setters store numbers unchecked; the avatar index is
 * checked only when its picture is fetched.
 */
#include "foundation/progress/PlayerProfileData.h"

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"

std::string PlayerProfileData::ProfileName() const { return engine::PlayerPrefs::GetEncryptedString(profileNameKey); }
void PlayerProfileData::SetProfileName(std::string_view name) {
    engine::PlayerPrefs::SetEncryptedString(profileNameKey, name);
}

// A profile that was never saved reads as 0, which is also the index of the first picture.
int PlayerProfileData::ProfileImage() const { return engine::PlayerPrefs::GetEncryptedInt(profileImageKey, 0); }
void PlayerProfileData::SetProfileImage(int index) { engine::PlayerPrefs::SetEncryptedInt(profileImageKey, index); }

int PlayerProfileData::Age() const { return engine::PlayerPrefs::GetEncryptedInt(ageKey, 0); }
void PlayerProfileData::SetAge(int age) { engine::PlayerPrefs::SetEncryptedInt(ageKey, age); }

engine::SpritePtr PlayerProfileData::GetProfileAvatar(int index) const {
    // The negative test must come first: cast to size_t, -1 would become a huge number. With six
    // pictures 0 to 5 pass, and 6 is logged and gives nullptr.
    if (index < 0 || static_cast<std::size_t>(index) >= profileSprites.size()) {
        engine::Log::Error("PlayerProfileData: no avatar picture at index " + std::to_string(index) + " (" +
                           std::to_string(profileSprites.size()) + " pictures)");
        return nullptr;
    }
    return profileSprites[static_cast<std::size_t>(index)];
}
