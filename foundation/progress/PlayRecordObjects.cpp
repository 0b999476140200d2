/*
 * Builds the kept object in a fixed order: it is created inactive, marked to survive scene loads,
 * given its three components and the avatar pictures, and only then activated. It looks for no
 * earlier object, so each call makes another one.
 */
#include "foundation/progress/PlayRecordObjects.h"

#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "foundation/progress/InGameAnalyticsManager.h"
#include "foundation/progress/LevelTrackerManager.h"
#include "foundation/progress/PlayerProfileData.h"

namespace {

// The avatar pictures by index: fox, bear, rabbit, cat, panda, frog.
constexpr const char* kAvatarEmoji[] = {"\xF0\x9F\xA6\x8A", "\xF0\x9F\x90\xBB", "\xF0\x9F\x90\xB0",
                                        "\xF0\x9F\x90\xB1", "\xF0\x9F\x90\xBC", "\xF0\x9F\x90\xB8"};

}  // namespace

engine::GameObject* PlayRecordObjects::Build() {
    engine::GameObject* object = engine::GameObject::Create(kObjectName);
    object->SetActive(false);
    engine::Object::DontDestroyOnLoad(object);
    object->AddComponent<InGameAnalyticsManager>();
    object->AddComponent<LevelTrackerManager>();
    auto* profile = object->AddComponent<PlayerProfileData>();
    auto& art = engine::ArtKit::Current();
    // Push order fixes the avatar index that the profile stores: 0 is the fox, 1 the bear.
    // Reordering the list would change the picture of children who have already chosen.
    for (const char* emoji : kAvatarEmoji) profile->profileSprites.push_back(art.Emoji(emoji));
    object->SetActive(true);
    return object;
}
