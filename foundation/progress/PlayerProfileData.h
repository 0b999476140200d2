#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "foundation/singletons/FabloBehaviourSingleton.h"

// The child's profile: name, avatar index and age in the encrypted preferences, and the avatar pictures.
class PlayerProfileData : public FabloBehaviourSingleton<PlayerProfileData> {
public:
    // The preference keys.
    std::string profileImageKey = "ProfileImageKey";
    std::string profileNameKey = "ProfileNameKey";
    std::string ageKey = "AgeKey";
    // Set in the scene.
    std::vector<engine::SpritePtr> profileSprites;

    std::string ProfileName() const;
    void SetProfileName(std::string_view name);
    int ProfileImage() const;
    void SetProfileImage(int index);
    int Age() const;
    void SetAge(int age);

    // The picture at that index; nullptr (with one log line) when the list has none there.
    engine::SpritePtr GetProfileAvatar(int index) const;
};
